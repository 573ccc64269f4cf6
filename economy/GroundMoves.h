#pragma once
// The ground tab of the moves screen: the ground moves (takedowns, submissions, ground
// strikes) of the style on show with their levels, damage and upgrade price (L x 25 + 50
// gold, up to level 10; the gold test comes before the maximum). It works on its own copies of
// "GroundPrefabs", never on the shared move assets. The moves screen beside it hands over the
// fighter on show and calls its swipes, its selection and its upgrade.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine
namespace fighters {
class FighterStats;
class Fighting_Styles;
}  // namespace fighters

namespace economy {

class GroundMoves : public engine::Behaviour {
  public:
    engine::Handle<fighters::FighterStats> Script_Prefab_Player1;
    std::vector<engine::Handle<engine::GameObject>> AllStyles;
    int StyleCounterInt = 0;
    std::vector<engine::Handle<engine::GameObject>> All_Moves;  // copies, named as the sources
    std::vector<engine::Handle<engine::Sprite>> All_Move_Images;
    std::vector<int> All_Moves_Level_int;
    std::vector<engine::Handle<engine::Image>> All_Ground_Btns;
    std::vector<engine::Handle<engine::Text>> All_Moves_LevelText;
    std::vector<engine::Handle<engine::GameObject>> AllBtns_Sequences;
    int Selected_StandupBtn = 0;
    int load_Level_Move_Int = 1;
    engine::Handle<engine::Text> Move_Name_Text;
    engine::Handle<engine::Text> Base_Damage_Text;
    engine::Handle<engine::Text> GoldPrice_Move;
    engine::Handle<engine::GameObject> UpgradeBtnGO;
    engine::Handle<engine::GameObject> Max_Upgrade_GO;
    engine::Handle<engine::GameObject> GlobalGold_GO;
    engine::Handle<engine::GameObject> BeepSoundGO;
    engine::Handle<engine::GameObject> SequenceGO;
    // Declared by the screen's layout; nothing here uses them.
    int Player1Counter = 0;
    engine::Handle<engine::Text> Fighting_Style_Text;
    int CounterInt = 0;
    std::vector<engine::Handle<engine::GameObject>> All_CustomStyles;
    bool MY_OwnFighters_Bool = false;

    void Awake() override;

    void SwipeStyleL();
    void SwipeStyleR();
    void Move_StandUp_Btn_Pressed(int ButtonInt);
    void UpgradeMove();

    // The style whose ground moves are on show: the moves screen's style for a created
    // fighter, else the fighter's own (its asset when the list has no style of that name).
    fighters::Fighting_Styles* StyleOnShow() const;

    static void Reflect(engine::ClassBuilder<GroundMoves>& c);

  private:
    void SwipeStyle();
    void ReloadLevels();
    const fighters::Fighting_Styles* ownStyle_ = nullptr;
};

}  // namespace economy
