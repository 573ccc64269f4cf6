#pragma once
// The career face-off ("CareerShow"), set up when the screen loads: the career fighter with
// its saved record on the left, the stage's opponent from the ladder on the right, its five
// attributes scaled so that their sum is the career's target strength for the stages won
// (not for the stage fought). Both names are stored as "Player1" and "Player2" for the fight.
// A ladder entry naming a fighter the content lacks is a warning and the class's dummy
// stands in.
#include <string>
#include <vector>

#include "economy/PreviewedFighter.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace fighters {
class FighterStats;
}

namespace modes {

class Load_Career_Fighters : public engine::Behaviour, public economy::PreviewedFighter {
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
    engine::Handle<engine::Image> Player1WeightClassImage;
    engine::Handle<engine::Image> Player1_WeightClassImage;
    engine::Handle<engine::Image> Player1FlagImage;
    engine::Handle<engine::GameObject> Player2GO;
    engine::Handle<engine::Text> Player2Name;
    engine::Handle<engine::Text> Player2SurName;
    engine::Handle<engine::Text> Player2Power;
    engine::Handle<engine::Text> Player2Health;
    engine::Handle<engine::Text> Player2Speed;
    engine::Handle<engine::Text> Player2Stamina;
    engine::Handle<engine::Text> Player2Defence;
    engine::Handle<engine::Text> Player2TotalStrength;
    engine::Handle<engine::Text> Player2Country;
    engine::Handle<engine::Text> Player2Style;
    engine::Handle<engine::Image> Player2WeightClassImage;
    engine::Handle<engine::Image> Player2_WeightClassImage;
    engine::Handle<engine::Image> Player2FlagImage;
    engine::Handle<engine::GameObject> UnlockBorder_Challenge;
    std::vector<engine::Handle<engine::Sprite>> Unlock_Challange_Sprites;  // light, middle, heavy, open
    engine::Handle<engine::GameObject> RecalcBoosts;
    engine::Handle<fighters::FighterStats> Script_Prefab_Player1;
    engine::Handle<fighters::FighterStats> Script_Prefab_Player2;
    // The preview bodies shown now (the fight button's ready animation reads them).
    engine::Handle<engine::GameObject> PreviousPlayer1GO;
    engine::Handle<engine::GameObject> PreviousPlayer2GO;

    void Start() override;
    fighters::FighterStats* PreviewedPlayer1() const override;

    void CreatePlayer1(engine::GameObject* List_Player, engine::GameObject* Player_GO);
    void CreatePlayer2(engine::GameObject* List_Player, engine::GameObject* Player_GO);
    // Overlays the fighter's saved record (false, with a warning, when it has none).
    bool Load_Saved_PlayerStats_To_GO(fighters::FighterStats& fighter, const std::string& name);

    static void Reflect(engine::ClassBuilder<Load_Career_Fighters>& c);
};

}  // namespace modes
