#pragma once
// The challenge ladder screen ("Ch_Tree"). When the screen starts it shows the ladder of the
// stored game mode for the fighter stored under MY_Challange_<Class>.txt?tag=Name: the
// ladder's seven opponents (the fighter itself replaced by the class's dummy at the end),
// ordered by whole-number total strength with ties kept in list order, and its stage buttons
// won (star), next (highlight animation) or locked (grey, not clickable). A stage button
// stores the stage's opponent and index and, 1 s later, opens the face-off "Ch_Show_Fighter".
// A class tab opens that class's ladder in place when it has a fighter, else the class
// choice "Ch_Selection".
//
// The editor lists stay as they are set: the ladder is built from a copy. A ladder that
// cannot be fought (no fighter stored, or one the content lacks) shows every stage locked.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sequence.h"

namespace engine {
class Image;
}

namespace modes {

struct ChallengeLadder;

class ChallengeScript : public engine::Behaviour {
  public:
    using FighterList = std::vector<engine::Handle<engine::GameObject>>;

    // Editor values: each ladder's opponents (fighter templates) and its dummy.
    FighterList Challange_Fighters_LW;
    FighterList Challange_Fighters_MW;
    FighterList Challange_Fighters_HW;
    FighterList Challange_Fighters_Rumble;
    engine::Handle<engine::GameObject> DummyFighter_LW;
    engine::Handle<engine::GameObject> DummyFighter_MW;
    engine::Handle<engine::GameObject> DummyFighter_HW;
    engine::Handle<engine::GameObject> DummyFighter_Rumble;
    // The seven stage buttons (each with an Image, a Button and an Animator) and their stars.
    std::vector<engine::Handle<engine::GameObject>> Challenge_Btns_List;
    std::vector<engine::Handle<engine::GameObject>> Stars_List;
    // The four class tabs: light, middle, heavy, open weight.
    std::vector<engine::Handle<engine::Image>> ChallengeImages;
    // The object whose LoadLevel opens "Ch_Selection".
    engine::Handle<engine::GameObject> LoadLevelGO;

    // Runtime values.
    engine::Handle<engine::GameObject> YourFighter;  // the ladder fighter's template
    int YourStageInt = 0;
    FighterList ChallengeSorted_List;

    void Start() override;

    void ChangeGameMode(std::string GameModeString_ToChange);
    void StartChallenge(int StageID);
    void Reset_Challenge();

    void CheckGameMode(const std::string& GameModeString);
    // ChallengeSorted_List := `list` ordered by whole-number total strength, ties in list order.
    void SortFunction(const FighterList& list);
    void ResetIcons();
    engine::Sequence StartDelay(int StageID_Send);

    static void Reflect(engine::ClassBuilder<ChallengeScript>& c);

  private:
    FighterList* opponentsOf(const ChallengeLadder& ladder);
    engine::GameObject* dummyOf(const ChallengeLadder& ladder);
    void showStages(bool fightable);
};

}  // namespace modes
