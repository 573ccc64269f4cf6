#pragma once
// The result board: labels the user winner or loser, pays the fight's silver, advances
// the career or challenge ladder, deletes a challenge's picked fighter where due, shows
// the statistics in steps of 0.65 s and offers quit or rematch. Runs when its object is
// first switched on.
#include <vector>

#include "platform/render/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sequence.h"

namespace engine {
class Text;
}

namespace match {

class WinBoard : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> Player1;
    engine::Handle<engine::GameObject> Player2;
    engine::Handle<engine::GameObject> GameLogicGO;
    engine::Handle<engine::AudioClip> CashSound;
    engine::Handle<engine::Text> VictoryLooseText;
    engine::Handle<engine::Text> TotalPunchesPlayer1;
    engine::Handle<engine::Text> TotalPunchesPlayer2;
    engine::Handle<engine::Text> TotalPunchesStartedPlayer1;
    engine::Handle<engine::Text> TotalPunchesStartedPlayer2;
    engine::Handle<engine::Text> PunchPercentagePlayer1;
    engine::Handle<engine::Text> PunchPercentagePlayer2;
    engine::Handle<engine::Text> TotalKicksPlayer1;
    engine::Handle<engine::Text> TotalKicksPlayer2;
    engine::Handle<engine::Text> TotalKicksStartedPlayer1;
    engine::Handle<engine::Text> TotalKicksStartedPlayer2;
    engine::Handle<engine::Text> KicksPercentagePlayer1;
    engine::Handle<engine::Text> KicksPercentagePlayer2;
    engine::Handle<engine::Text> TotalStrikesPlayer1;
    engine::Handle<engine::Text> TotalStrikesPlayer2;
    engine::Handle<engine::Text> TotalStrikesStartedPlayer1;
    engine::Handle<engine::Text> TotalStrikesStartedPlayer2;
    engine::Handle<engine::Text> TotalStrikesPercentagePlayer1;
    engine::Handle<engine::Text> TotalStrikesPercentagePlayer2;
    engine::Handle<engine::Text> TotalPointsText;
    float TotalPointsF = 0;
    engine::Handle<engine::Text> TotalGoldText;
    bool WinningByPointsBool = false;
    int Player1_WinningByPoints = 0;
    int Player2_WinningByPoints = 0;
    engine::Handle<engine::GameObject> RematchGO;
    engine::Handle<engine::GameObject> QuitGO;
    engine::Handle<engine::GameObject> ChallengeBorderGO;
    engine::Handle<engine::Text> GoldText;
    engine::Handle<engine::GameObject> ControllerGO;
    int YourStageInt = 0;
    std::vector<int> Gold;
    float TotalStrengF = 0;
    bool You_Won_Gold = false;
    engine::Handle<engine::GameObject> GoldIcon;

    void Start() override;
    void CheckGameMode();
    void ChallengeHandleLoose();
    void CalcGoldPrice();
    engine::Sequence ShowWinBoard();
    void CashSoundFunc();

    // The board's formulas, shared with the tests.
    // (T2 x 350 / T1 + 200 + 3 K + 10 P) x 0.5, / 5 for a loss, / 2 in a quick fight.
    static float SilverOf(float t1, float t2, int kicks, int punches, bool lost, bool quickFight);
    // The prize row for a total strength: T1 / 384.6154 truncated, kept inside the table.
    static int GoldRow(float t1, int rows);
    // "NN%" of landed over thrown; "0%" when nothing was thrown.
    static std::string Accuracy(int landed, int thrown);

    static void Reflect(engine::ClassBuilder<WinBoard>& c);

  private:
    bool lost_ = false;  // the verdict shown
};

}  // namespace match
