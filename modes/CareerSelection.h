#pragma once
// The career start screen's fighter pick: one owned fighter at a time by weight class, with
// its attributes (with its permanent boosts) and its career stage ("1" before its career
// starts). StartCareer starts or resumes the shown fighter's career. The component stays
// disabled in its scene until LoadCustomPlayers has filled the class lists and enabled it;
// its Start is the screen's set-up.
#include <string>
#include <vector>

#include "economy/PreviewedFighter.h"
#include "fighters/OwnedFightersScreen.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace fighters {
class FighterStats;
}

namespace modes {

class CareerSelection : public engine::Behaviour,
                        public fighters::OwnedFightersScreen,
                        public economy::PreviewedFighter {
  public:
    engine::Handle<engine::GameObject> Player1GO;
    engine::Handle<engine::Text> Player1Name;
    engine::Handle<engine::Text> Player1SurName;
    engine::Handle<engine::Text> Player1Power;
    engine::Handle<engine::Text> Player1Health;
    engine::Handle<engine::Text> Player1Speed;
    engine::Handle<engine::Text> Player1Stamina;
    engine::Handle<engine::Text> Player1Defence;
    engine::Handle<engine::Text> Player1TotalStrength;
    engine::Handle<engine::Text> Player1Country;
    engine::Handle<engine::Text> Player1Style;
    engine::Handle<engine::Text> CareerStage;
    engine::Handle<engine::Image> Player1WeightClassImage;
    engine::Handle<engine::Image> Player1_WeightClassImage;
    engine::Handle<engine::Image> Player1FlagImage;
    engine::Handle<engine::GameObject> RecalcBoosts;
    engine::Handle<fighters::FighterStats> Script_Prefab_Player1;
    engine::Handle<engine::GameObject> PreviousPlayer1GO;
    std::vector<engine::Handle<engine::GameObject>> Light_Weight_list;
    std::vector<engine::Handle<engine::GameObject>> Middle_Weight_list;
    std::vector<engine::Handle<engine::GameObject>> Heavy_Weight_list;
    int Player1Counter = 0;

    // From LoadCustomPlayers on this object.
    void AddOwnedFighter(engine::GameObject* fighter, fighters::FighterStats& stats) override;
    void OwnedFightersLoaded() override;
    fighters::FighterStats* PreviewedPlayer1() const override;

    void Start() override;
    void Player1SwipeL();
    void Player1SwipeR();
    void SwipeL_WeightClass_player1();
    void SwipeR_WeightClass_player1();
    void CheckGameMode(std::string GameModeString);
    void CreatePlayer1(engine::GameObject* List_Player, engine::GameObject* Player_GO);
    void Check_WeightClass_Left(int c);
    void Check_WeightClass_Right(int c);

    int weightClassCounter() const { return WeightClass_Counter; }

    static void Reflect(engine::ClassBuilder<CareerSelection>& c);

  private:
    std::vector<engine::Handle<engine::GameObject>>& list(int c);
    void refreshBoosts();
    int WeightClass_Counter = 0;
};

}  // namespace modes
