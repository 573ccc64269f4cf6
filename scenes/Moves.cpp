// The moves and coaches screen: the stage, the screen object with the owned-fighter loading,
// Moves_Custom and GroundMoves, the read-out, class buttons and fighter arrows, the style
// swipe with the hire panel, the stand-up and ground tabs with their move buttons (level text
// and flash each), the move read-out with the upgrade button and its marks, the gold and
// silver displays and the back button.
#include "scenes/Moves.h"

#include <string>

#include "economy/EconomyUi.h"
#include "economy/GlobalExpScript.h"
#include "economy/GlobalGoldScript.h"
#include "economy/GroundMoves.h"
#include "economy/Moves_Custom.h"
#include "economy/UI_Sequence.h"
#include "fighters/LoadCustomPlayers.h"
#include "modes/ButtonSound.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Audio.h"
#include "platform/render/Texture.h"
#include "platform/ui/UI.h"
#include "scenes/FaceOffParts.h"
#include "scenes/GymParts.h"
#include "scenes/MenuParts.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;
namespace f = faceoff;

// The style list in the screen's order (the style a position gives is in MoveLevels.h).
constexpr const char* kStyles[] = {"BOXING",    "KICKBOXING", "WRESTLING", "BRAWLING",
                                   "BJJ",       "KARATE",     "SAMBO",     "JUDO",
                                   "TAEKWONDO", "MUAY THAI",  "CAPOEIRA",  "JEET KUNE DO"};
// The size of both move rows. The spacing in moveButtons is laid out for this number, so changing
// it shifts the row off centre.
constexpr int kButtons = 10;

// Three parallel lists: the same index in each belongs to the same button, and it is also the
// number that button passes when clicked. Add to all three together.
struct MoveRow {
    std::vector<engine::Handle<engine::Image>> buttons;
    std::vector<engine::Handle<engine::Text>> levels;
    std::vector<engine::Handle<GameObject>> flashes;
};

// kButtons move buttons under `panel`, each calling `method` of `target` with its index.
MoveRow moveButtons(GameObject* panel, engine::Component* target, const char* prefix,
                    modes::ButtonSound* click) {
    MoveRow row;
    for (int i = 0; i < kButtons; ++i) {
        // Centres run from -540 for button 0 to 540 for button 9. At 110 wide, neighbours are 10
        // apart and the row ends at 595 on either side, inside the 1300-wide panels.
        const float x = -540.0f + 120.0f * static_cast<float>(i);
        engine::Button* b = menu::button(prefix + std::to_string(i), panel, "", {x, 0}, {110, 110});
        b->onClick.addPersistentCall(click, "PressedBtnSound");
        // The method name is fixed for both rows, so each target has to answer to it, the ground
        // component included. The index goes along as the argument and must stay equal to the
        // position in the lists below.
        b->onClick.addPersistentCall(target, "Move_StandUp_Btn_Pressed", i);
        row.buttons.emplace_back(b->gameObject()->getComponent<engine::Image>());
        // At -75 with a height of 40 the text spans -55 to -95, starting right at the button's
        // lower edge.
        row.levels.emplace_back(menu::text("Level", b->gameObject(), "", {0, -75}, {110, 40}, 28));
        row.flashes.emplace_back(
            gym::flash("Flash", b->gameObject(), {0, 0}, {110, 110})->gameObject());
        // Each button starts hidden, and its level text and flash with it as children, until
        // something switches it on.
        b->gameObject()->setActive(false);
    }
    return row;
}

// Widgets are wired into two components on one object: `screen` for the fighter, the styles and
// the stand-up moves, `ground` for the ground moves. They share the style text, the move read-out,
// the reward flash and the gold display, but each has its own button row. Many fields of `ground`
// are copied from `screen`, so the order of the steps matters.
void build() {
    f::Stage stage = f::stage();
    // This screen's stage and body scales make a fighter about 0.15 of the face-off's size:
    // the stage is enlarged to match, the holder kept where it stands.
    {
        // 6.5 times about 0.15 gives about 0.98, close to the face-off's size.
        constexpr float kEnlarge = 6.5f;
        engine::Transform* root = stage.player1->transform()->parent();
        const engine::Vector3 scale = root->localScale();
        root->setLocalScale(scale * kEnlarge);
        // Enlarging the root would also push its child outward, so the holder's local position is
        // divided by the same factor: a local x of 1.3 becomes 0.2, and 0.2 times 6.5 is 1.3
        // again. This relies on the holder being a direct child of the scaled root.
        const engine::Vector3 p = stage.player1->transform()->localPosition();
        stage.player1->transform()->setLocalPosition(p / kEnlarge);
    }
    menu::menuMusic(true);
    modes::ButtonSound* click = menu::buttonSound();
    gym::devFunds();

    GameObject* screenObject = menu::make("MovesScreen");
    screenObject->addComponent<fighters::LoadCustomPlayers>();
    auto* screen = screenObject->addComponent<economy::Moves_Custom>();
    auto* ground = screenObject->addComponent<economy::GroundMoves>();
    screenObject->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
    economy::ui::AddSoundPlayer(*screenObject, menu::menuSound("Success"));
    screen->Player1GO = stage.player1;
    // One beep object serves both components.
    GameObject* beep = gym::soundPlayer("BeepSound", f::sound("Beep"));
    screen->BeepSoundGO = beep;
    ground->BeepSoundGO = beep;
    // One turn adds one entry to each of the three lists, so a style has the same index
    // everywhere: "KARATE" is at position 5 and lands at index 5 in all of them. The name is also
    // the end of both resource paths, so its spelling and spaces must match the resources.
    for (const char* name : kStyles) {
        auto* style = engine::Resources::Load<GameObject>(std::string("Styles/") + name);
        screen->AllStyles.emplace_back(style);
        ground->AllStyles.emplace_back(style);
        screen->ALL_Styles_Images.emplace_back(
            engine::Resources::Load<engine::Sprite>(std::string("StyleSprites/") + name));
    }

    GameObject* canvas = f::canvas();
    menu::text("Title", canvas, "招式与教练", {0, 480}, {700, 90}, 60);
    gym::Readout r = gym::readout(canvas);
    // Only `screen` receives the fighter read-out; `ground` is given none of these fields.
    screen->Player1Name = r.name;
    screen->Player1SurName = r.surname;
    screen->Player1Country = r.country;
    screen->Player1Style = r.style;
    screen->Player1FlagImage = r.flag;
    screen->Player1WeightClassImage = r.weightClass;

    // The class tabs and the fighter arrows.
    gym::classTabsAndArrows(canvas, click, screen, screen->Weight_Clasees_image, -120);

    // The style (coach) panel.
    GameObject* styles = menu::ui("StylePanel", canvas, {560, 250}, {760, 380});
    styles->addComponent<engine::Image>()->setColor(engine::Color(0, 0, 0, 0.45f));
    screen->Fighting_Style_Text = menu::text("FightingStyle", styles, "", {0, 140}, {500, 60}, 40);
    // Both components write the style name into this one text.
    ground->Fighting_Style_Text = screen->Fighting_Style_Text;
    engine::Button* styleL = menu::button("SwipeStyleL", styles, "<", {-320, 140}, {90, 80});
    styleL->onClick.addPersistentCall(click, "PressedBtnSound");
    // The arrows call only `screen` here; `ground` gets no click from them.
    styleL->onClick.addPersistentCall(screen, "SwipeStyleL");
    engine::Button* styleR = menu::button("SwipeStyleR", styles, ">", {320, 140}, {90, 80});
    styleR->onClick.addPersistentCall(click, "PressedBtnSound");
    styleR->onClick.addPersistentCall(screen, "SwipeStyleR");
    screen->Swipe_StyleBtnL = styleL->gameObject();
    screen->Swipe_StyleBtnR = styleR->gameObject();
    auto* unlockImage = menu::ui("ShowUnlockBorder", styles, {-220, -20}, {200, 200}, false)
                            ->addComponent<engine::Image>();
    screen->ShowUnlockBorderGO = unlockImage;
    // Same place and size as the unlock image above. Being made second, this cover draws over the
    // image when both are on.
    GameObject* blocked = menu::ui("BlockedBorder", styles, {-220, -20}, {200, 200}, false);
    blocked->addComponent<engine::Image>()->setColor(engine::Color(0, 0, 0, 0.5f));
    menu::text("Text", blocked, "未拥有", {0, 0}, {200, 50}, 32);
    screen->Bloacked_BorderGO = blocked;
    // A price in silver, whatever the names of the two fields that hold it say: the label reads
    // silver.
    GameObject* price = menu::ui("SilverPrice", styles, {100, 40}, {320, 70}, false);
    menu::text("Label", price, "银币", {-100, 0}, {120, 60}, 30);
    screen->GoldPriceText = menu::text("Price", price, "", {60, 0}, {180, 60}, 34);
    screen->GOld_Price_GeneralGO = price;
    engine::Button* hire = menu::button("HireCoach", styles, "雇佣教练", {100, -60}, {300, 90});
    hire->onClick.addPersistentCall(click, "PressedBtnSound");
    hire->onClick.addPersistentCall(screen, "Buy_New_Style");
    hire->gameObject()->setActive(false);
    screen->HiredBtnGO = hire->gameObject();
    // Takes the exact spot of the hire button. Both start off, so neither shows until the style's
    // state is known, and they are meant to replace each other.
    GameObject* stamp = menu::ui("HiredStamp", styles, {100, -60}, {300, 90}, false);
    menu::text("Text", stamp, "已雇佣", {0, 0}, {300, 60}, 40);
    stamp->addComponent<engine::Animator>()->setRuntimeAnimatorController(
        engine::Resources::Load<engine::AnimatorController>("MenuAnimators/HiredStamp"));
    screen->Hired_Sequence = stamp;
    // A child of the canvas rather than of the style panel, with the panel's position and size
    // repeated by hand. If the panel moves or grows, change these numbers too.
    auto* flash = gym::flash("RewardFlash", canvas, {560, 250}, {760, 380});
    screen->SequenceGO = flash->gameObject();
    ground->SequenceGO = flash->gameObject();

    // The tabs and their move rows.
    engine::Button* standupTab =
        menu::button("StandupTab", canvas, "站立技", {-200, -260}, {260, 80});
    standupTab->onClick.addPersistentCall(click, "PressedBtnSound");
    standupTab->onClick.addPersistentCall(screen, "ActivateStandup");
    // The screen opens on the stand-up tab. Three settings express that and must agree: this tab
    // cannot be pressed, the ground tab is dimmed, and the ground panel starts switched off.
    standupTab->setInteractable(false);
    engine::Button* groundTab = menu::button("GroundTab", canvas, "地面技", {100, -260}, {260, 80});
    groundTab->onClick.addPersistentCall(click, "PressedBtnSound");
    groundTab->onClick.addPersistentCall(screen, "ActivateGround");
    groundTab->gameObject()->getComponent<engine::Image>()->setColor(
        engine::Color(0.5f, 0.5f, 0.5f, 1));
    screen->StandupBtnGO = standupTab->gameObject();
    screen->GroundBtnGO = groundTab->gameObject();
    // Both panels occupy the same rectangle, so only one should be on at a time.
    GameObject* standupPanel = menu::ui("StandupMoves", canvas, {-100, -380}, {1300, 140});
    GameObject* groundPanel = menu::ui("GroundMoves", canvas, {-100, -380}, {1300, 140}, false);
    screen->StandupMovesGO = standupPanel;
    screen->GroundMovesGO = groundPanel;
    // Each row reports to the component that receives its lists, so a clicked index is looked up
    // in the matching row.
    MoveRow standup = moveButtons(standupPanel, screen, "Move", click);
    screen->All_StandUp_Btns = standup.buttons;
    screen->All_Moves_LevelText = standup.levels;
    screen->AllBtns_Sequences = standup.flashes;
    MoveRow groundRow = moveButtons(groundPanel, ground, "GroundMove", click);
    ground->All_Ground_Btns = groundRow.buttons;
    ground->All_Moves_LevelText = groundRow.levels;
    ground->AllBtns_Sequences = groundRow.flashes;

    // The selected move.
    GameObject* info = menu::ui("MovePanel", canvas, {560, -60}, {760, 220});
    info->addComponent<engine::Image>()->setColor(engine::Color(0, 0, 0, 0.45f));
    screen->Move_Name_Text = menu::text("MoveName", info, "", {-120, 60}, {480, 60}, 38);
    menu::text("DamageLabel", info, "伤害", {-300, -10}, {120, 50}, 30);
    screen->Base_Damage_Text = menu::text("Damage", info, "", {-180, -10}, {140, 50}, 32);
    menu::text("PriceLabel", info, "金币", {-300, -70}, {120, 50}, 30);
    screen->GoldPrice_Move = menu::text("Price", info, "", {-180, -70}, {140, 50}, 32);
    engine::Button* upgrade = menu::button("UpgradeMove", info, "升级", {240, -30}, {220, 90});
    upgrade->onClick.addPersistentCall(click, "PressedBtnSound");
    // The upgrade click is bound to `screen` alone, whichever tab is showing. `ground` shares the
    // button object below but gets no call from this click.
    upgrade->onClick.addPersistentCall(screen, "UpgradeMove");
    screen->UpgradeBtnGO = upgrade->gameObject();
    // This mark and the clinch mark sit exactly on the upgrade button and start off, while the
    // button starts on. Whoever shows a mark has to hide the button.
    GameObject* maxMark = menu::ui("MaxUpgrade", info, {240, -30}, {220, 90}, false);
    menu::text("Text", maxMark, "已满级", {0, 0}, {220, 60}, 36);
    screen->Max_Upgrade_GO = maxMark;
    GameObject* clinchMark = menu::ui("ClinchMark", info, {240, -30}, {220, 90}, false);
    menu::text("Text", clinchMark, "缠抱技", {0, 0}, {220, 60}, 36);
    screen->Clinch_Btn_GO = clinchMark;
    // These copy what `screen` holds at this moment, so they must stay after the assignments
    // above; moved earlier, they would copy unset fields. The clinch mark is not passed on.
    ground->Move_Name_Text = screen->Move_Name_Text;
    ground->Base_Damage_Text = screen->Base_Damage_Text;
    ground->GoldPrice_Move = screen->GoldPrice_Move;
    ground->UpgradeBtnGO = screen->UpgradeBtnGO;
    ground->Max_Upgrade_GO = screen->Max_Upgrade_GO;

    GameObject* wallet = menu::ui("Balances", canvas, {560, 480}, {760, 70});
    menu::text("GoldLabel", wallet, "金币", {-280, 0}, {120, 60}, 30);
    auto* gold = menu::text("Gold", wallet, "0", {-130, 0}, {180, 60}, 30)
                     ->gameObject()
                     ->addComponent<economy::GlobalGoldScript>();
    menu::text("SilverLabel", wallet, "银币", {60, 0}, {120, 60}, 30);
    // The silver display is driven by GlobalExpScript, despite that name. The "0" is only the text
    // it starts with.
    auto* silver = menu::text("Silver", wallet, "0", {210, 0}, {180, 60}, 30)
                       ->gameObject()
                       ->addComponent<economy::GlobalExpScript>();
    // Gold goes to both components, silver only to `screen`, which handles hiring.
    screen->GlobalGold_GO = gold->gameObject();
    ground->GlobalGold_GO = gold->gameObject();
    screen->GlobalSilverGo = silver->gameObject();

    // Kept at the end: later children of the canvas draw over earlier ones, so whatever these two
    // calls add to it lies above the widgets.
    modes::LoadLevel* back = f::backButton(canvas, click, true, "MainMenu");
    f::loaderCovers(canvas, {back});
}

// Constructing this static object registers the builder under the scene's name and index, with no
// explicit call needed.
engine::SceneRegistration reg(kMoves, kMovesIndex, build);

}  // namespace

// Gives other files a way to run the builder, which is itself private to this one.
void BuildMoves() { build(); }

}  // namespace scenes
