#pragma once
// The moves and coaches screen: one owned fighter at a time (by weight class, from the
// owned-fighter loader on the same object) on a stage. A created fighter browses the styles:
// a usable one (hired, or free from the start) becomes its style at once, written to both
// record tags ("fightingStyle" and "fightingStyleInt") together; one not yet owned shows its
// silver price and can be hired. The move buttons list the style's stand-up moves (another
// owned fighter: its super punches, super kicks and its style's clinch); pressing one plays
// it on the body and shows its level, damage and the gold for the next level (L x 10, up to
// 10). The ground tab is GroundMoves beside it; the upgrade button serves the open tab.
//
// A style swiped onto but not owned writes nothing, so the two style tags never disagree and
// the fighter keeps fighting with its own style; a fighter whose style is in no entry of the
// list never has another style written into its record.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sequence.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine
namespace fighters {
class FighterStats;
class Fighting_Styles;
class Moves;
}  // namespace fighters

namespace economy {

class GroundMoves;

class Moves_Custom : public engine::Behaviour {
  public:
    static constexpr float kResetSeconds = 0.65f;
    static constexpr const char* kNotEnoughGoldLog = "钱不够显示提示";

    // Fighter choice.
    std::vector<engine::Handle<engine::GameObject>> AllAvaibleFighters;
    std::vector<engine::Handle<engine::GameObject>> Light_Weight_list;
    std::vector<engine::Handle<engine::GameObject>> Middle_Weight_list;
    std::vector<engine::Handle<engine::GameObject>> Heavy_Weight_list;
    std::vector<engine::Handle<engine::Image>> Weight_Clasees_image;
    int WeightClass_Counter = 0;
    int Player1Counter = 0;
    int Career_Fist_Time_Int = 0;
    engine::Handle<fighters::FighterStats> Script_Prefab_Player1;
    engine::Handle<engine::GameObject> Player1GO;
    engine::Handle<engine::GameObject> PreviousPlayer1GO;
    engine::Handle<engine::Text> Player1Name;
    engine::Handle<engine::Text> Player1SurName;
    engine::Handle<engine::Text> Player1Country;
    engine::Handle<engine::Text> Player1Style;
    engine::Handle<engine::Image> Player1WeightClassImage;
    engine::Handle<engine::Image> Player1FlagImage;
    // Tabs.
    engine::Handle<engine::GameObject> StandupMovesGO;
    engine::Handle<engine::GameObject> GroundMovesGO;
    engine::Handle<engine::GameObject> StandupBtnGO;
    engine::Handle<engine::GameObject> GroundBtnGO;
    bool GroundBool = false;
    // Styles.
    std::vector<engine::Handle<engine::GameObject>> AllStyles;
    std::vector<engine::Handle<engine::Sprite>> ALL_Styles_Images;
    int StyleCounterInt = 0;
    bool MY_OwnFighters_Bool = false;
    engine::Handle<engine::Text> Fighting_Style_Text;
    engine::Handle<engine::GameObject> Swipe_StyleBtnL;
    engine::Handle<engine::GameObject> Swipe_StyleBtnR;
    engine::Handle<engine::Image> ShowUnlockBorderGO;
    engine::Handle<engine::Text> GoldPriceText;
    engine::Handle<engine::GameObject> GOld_Price_GeneralGO;
    engine::Handle<engine::GameObject> Bloacked_BorderGO;
    engine::Handle<engine::GameObject> HiredBtnGO;
    engine::Handle<engine::GameObject> Hired_Sequence;
    engine::Handle<engine::GameObject> SequenceGO;
    engine::Handle<engine::GameObject> GlobalSilverGo;
    // Moves.
    std::vector<engine::Handle<engine::GameObject>> All_Moves;
    std::vector<engine::Handle<engine::Sprite>> All_Move_Images;
    std::vector<int> All_Moves_Level_int;
    std::vector<engine::Handle<engine::Image>> All_StandUp_Btns;
    std::vector<engine::Handle<engine::Text>> All_Moves_LevelText;
    std::vector<engine::Handle<engine::GameObject>> AllBtns_Sequences;
    std::vector<engine::Handle<engine::GameObject>> All_CustomStyles;
    int CounterInt = 0;
    int Selected_StandupBtn = 0;
    int load_Level_Move_Int = 1;
    engine::Handle<engine::Text> Move_Name_Text;
    engine::Handle<engine::Text> Base_Damage_Text;
    engine::Handle<engine::Text> GoldPrice_Move;
    engine::Handle<engine::GameObject> UpgradeBtnGO;
    engine::Handle<engine::GameObject> Max_Upgrade_GO;
    engine::Handle<engine::GameObject> Clinch_Btn_GO;
    engine::Handle<engine::GameObject> GlobalGold_GO;
    engine::Handle<engine::GameObject> BeepSoundGO;
    bool Do_Not_Perform_The_Move = false;

    void Start() override;

    void Player1SwipeL();
    void Player1SwipeR();
    void ChangeWeightClass(int k);
    void ActivateStandup();
    void ActivateGround();
    void SwipeStyleL();
    void SwipeStyleR();
    void Buy_New_Style();
    void Move_StandUp_Btn_Pressed(int ButtonInt);
    void UpgradeMove();

    void CreatePlayer1(engine::GameObject* List_Player, engine::GameObject* Player_GO);
    void Show_Custom_Fighter_Btns();
    void Check_WeightClass_Left(int tab);
    void Check_WeightClass_Right(int tab);
    engine::Sequence Stop_Animation();
    void ChangeTextures(fighters::FighterStats& fighter);

    // A created fighter (its template is the creator's fighter of a class).
    static bool IsCreatedFighter(const fighters::FighterStats& fighter);
    static bool IsClinch(const fighters::Moves& move);
    fighters::Fighting_Styles* StyleAt(int index) const;
    // The move of button i on the open stand-up list, or null.
    const fighters::Moves* SelectedMove(int ButtonInt) const;

    static void Reflect(engine::ClassBuilder<Moves_Custom>& c);

  private:
    void SwipeStyle(int by);
    void SetUnlocked();
    void ReloadLevels();
    GroundMoves* ground() const;
    std::vector<engine::Handle<engine::GameObject>>* ListOfTab(int tab);
    void ShowMoveButtons(const fighters::Fighting_Styles& style);
    void SaveStyle(int index);
    // The fighter's record style matched no style of the list: nothing is written for it.
    bool styleUnmatched_ = false;
};

}  // namespace economy
