#pragma once
// The career reward box: hidden until the stage board opens it. Opening pays every box
// earned since the last opening (ability points, gold and one-fight boosts from a 27-row
// table by box number, box k being earned at 5k stages won) and unlocks the fighters whose
// stage and class the box matches: owned at once, with a saved record, and offered in the
// picker. The reveal then plays frame by frame (ability points at frame 19, gold at 35,
// the boosts or the unlocked fighter at 44); the collect button closes it and refreshes the
// counter displays. Payment happens at the opening, in the same frame as the count of opened
// boxes, so a box left before collecting loses nothing.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

namespace modes {

class Career;
class CareerStageSwiping;

class Unboxing : public engine::Behaviour {
  public:
    engine::Handle<CareerStageSwiping> Career_Script;
    engine::Handle<Career> Career_scrpt;
    std::string SequenceFolder;
    std::vector<engine::Handle<engine::Sprite>> Sprite_List;
    engine::Handle<engine::AudioClip> LightningBoltSound;
    bool LoopBool = false;
    bool Do_Not_Disable_It = false;
    // The reward table, built at the first showing.
    std::vector<int> Boost;
    std::vector<int> Gold;
    std::vector<int> AbillityPoints;
    std::vector<engine::Handle<engine::GameObject>> ALL_TO_Unlock_Fighters;
    engine::Handle<engine::GameObject> Text_1;  // ability points
    engine::Handle<engine::GameObject> Text_2;  // gold
    engine::Handle<engine::GameObject> Text_3;  // boosts
    engine::Handle<engine::GameObject> Show_Object1;
    engine::Handle<engine::GameObject> Show_Object2;
    engine::Handle<engine::GameObject> Show_Object3;
    engine::Handle<engine::GameObject> ShowFighter;
    engine::Handle<engine::GameObject> MY_Career_Fighter_Portrait;
    engine::Handle<engine::GameObject> Main_CamGO;
    engine::Handle<engine::GameObject> Canvas_GO;
    int AbillityesInt = 0;
    int Gold_Int = 0;
    int Boost_Int = 0;
    engine::Handle<engine::GameObject> GlobalGold;
    engine::Handle<engine::GameObject> GlobalBoost;
    engine::Handle<engine::GameObject> GlobalAbillityPoints;
    // The object of the hint display; its CheckHints runs after collecting.
    engine::Handle<engine::GameObject> hintsScript;

    // One row of the reward table (k from 0 to 26).
    struct Reward {
        int gold = 0;
        int boosts = 0;
        int abilityPoints = 0;
    };
    static Reward RewardOfBox(int k);

    // The board's opening: pays boxes first..last and unlocks their fighters.
    void OpenBoxes(int firstBox, int lastBox);
    // Shows the box and restarts the reveal.
    void BlizzardFunc();
    void Start() override;
    void Update() override;
    void CollectItems();
    void PlayLightingBoltSound();

    bool fighterUnlocked() const { return Get_Fighter_Bool; }
    int frame() const { return CounterInt; }

    static void Reflect(engine::ClassBuilder<Unboxing>& c);

  private:
    void unlockFor(int stagesWon);
    void showFrame(int index);

    int CounterInt = 0;
    float Timer = 0;
    bool Get_Fighter_Bool = false;
    engine::Handle<engine::GameObject> TO_Get_Fighter;
};

}  // namespace modes
