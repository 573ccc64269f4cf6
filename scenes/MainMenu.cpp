/*
 * Builds the main menu when its scene is loaded: camera, music and click sound first, then the
 * canvas with the balances, panels and level loader, and the buttons that use them. A button wired
 * here holds a list of persistent calls, each a target, a method name and at most one argument, so
 * a target has to exist before its button is wired. One click sound and one level loader serve the
 * whole menu. The static registration at the end ties the build function to the scene's name and
 * index.
 */
#include "scenes/MainMenu.h"

#include <string>

#include "economy/EconomyUi.h"
#include "economy/GlobalExpScript.h"
#include "economy/GlobalGoldScript.h"
#include "match/Tutorial_Selection.h"
#include "modes/ButtonSound.h"
#include "modes/CheckOnline.h"
#include "modes/EXITgame.h"
#include "modes/GameMode.h"
#include "modes/LoadLevel.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/render/Texture.h"
#include "platform/ui/UI.h"
#include "scenes/CareerStartPanel.h"
#include "scenes/MenuExtras.h"
#include "scenes/MenuParts.h"
#include "scenes/Tutorial.h"

namespace {

using engine::GameObject;

// One row makes one button. QuickFightBtn stores QuickFight and then loads "CharacterScene";
// StoreBtn has a null mode, so it only loads "Store" and leaves the stored mode alone.
struct MenuEntry {
    const char* object;
    const char* label;
    const char* mode;   // stored as the game mode first, or null
    const char* scene;  // what LoadLevelFunc loads
    // Rows are 130 apart: 220, 90, -40, -170. The left column (x = -520) has no entry at -40,
    // because CareerStartBtn is placed there separately.
    engine::Vector2 pos;
};

// Scenes that later screens build are wired now; until they exist a click logs the unknown
// scene and the menu stays as it is.
constexpr MenuEntry kEntries[] = {
    {"QuickFightBtn", "快速比赛", modes::GameMode::QuickFight, "CharacterScene", {-520, 220}},
    {"CareerBtn", "职业生涯", modes::GameMode::Career, "Career", {-520, 90}},
    {"ChallengesBtn", "挑战赛", nullptr, "Ch_Selection", {-520, -170}},
    {"CreatorBtn", "创建拳手", nullptr, "Customization", {0, 220}},
    {"StoreBtn", "商店", nullptr, "Store", {520, 220}},
    {"FighterStoreBtn", "拳手商店", nullptr, "FighterStore", {520, 90}},
    {"TrainingBtn", "训练", nullptr, "Training", {0, 90}},
    {"MovesBtn", "招式与教练", nullptr, "Moves", {0, -40}},
    {"ClubBtn", "俱乐部", nullptr, "Club", {0, -170}},
};

}  // namespace

void scenes::BuildMainMenu() {
    menu::mainCamera();
    menu::menuMusic(true);
    // Created before any button, since the wiring below passes this one component to each of them.
    modes::ButtonSound* click = menu::buttonSound();

    GameObject* canvas = menu::canvas();
    menu::fullScreen("Background", canvas)
        ->addComponent<engine::Image>()
        ->setSprite(engine::Resources::Load<engine::Sprite>("MenuTextures/MenuBackground"));
    menu::text("Title", canvas, "综合格斗", {0, 400}, {900, 120}, 80);
    // The balances, grouped as "1.000".
    GameObject* wallet = menu::ui("Currencies", canvas, {640, 470}, {600, 80});
    menu::text("GoldLabel", wallet, "金币", {-230, 0}, {120, 60}, 32);
    // The label's object is kept because menuLinks needs it later as the gold display of the
    // rewarded link.
    GameObject* gold = menu::text("Gold", wallet, "0", {-80, 0}, {180, 60}, 32)->gameObject();
    gold->addComponent<economy::GlobalGoldScript>();
    menu::text("SilverLabel", wallet, "银币", {70, 0}, {120, 60}, 32);
    // The silver balance is driven by GlobalExpScript, so look there and not for a script named
    // after silver.
    menu::text("Silver", wallet, "0", {220, 0}, {180, 60}, 32)
        ->gameObject()
        ->addComponent<economy::GlobalExpScript>();
    GameObject* buttons = menu::ui("Menu", canvas, {0, 0}, {1920, 1080});
    GameObject* offline = menu::ui("OfflineBadge", canvas, {-760, 480}, {320, 70}, false);
    menu::text("Text", offline, "离线模式", {0, 0}, {320, 70}, 32);
    GameObject* notice = menu::ui("NoInternetBorder", canvas, {0, 0}, {900, 420}, false);
    notice->addComponent<engine::Image>()->setColor(engine::Color(0.1f, 0.1f, 0.1f, 0.95f));
    menu::text("Text", notice, "没有网络连接", {0, 80}, {800, 80}, 48);
    engine::Button* close = menu::button("CloseBtn", notice, "关闭", {0, -110}, {300, 100});
    // Two calls on one button: the sound, then SetActive with 0, which switches the notice off
    // again.
    close->onClick.addPersistentCall(click, "PressedBtnSound");
    close->onClick.addPersistentCall(notice, "SetActive", 0);

    scenes::extras::menuLinks(canvas, click, gold);
    scenes::extras::OptionsParts options;
    // Only the reset is requested. optionsPanel adds the light and round timer parts only when
    // their fields are set, and this menu sets neither.
    options.progressReset = true;
    scenes::extras::optionsPanel(canvas, click, {760, 350}, options);
    scenes::extras::devFrameRate(canvas);
    scenes::extras::devTextureDownload(canvas);

    // Last on the canvas, so the blocker and the loading screen cover everything else.
    modes::LoadLevel* loader = menu::levelLoader(canvas, false);
    // The exit and connection components share the loader's object. CheckOnline is handed its
    // badge, notice and loader through fields, which is why those objects are made above.
    GameObject* loaderGO = loader->gameObject();
    auto* exitGame = loaderGO->addComponent<modes::EXITgame>();
    auto* check = loaderGO->addComponent<modes::CheckOnline>();
    check->OfflineGO.push_back(offline);
    check->NoInternetBorderGO = notice;
    check->LoadLevelGO = loaderGO;
    check->loadlevelscript = loader;

    for (const MenuEntry& e : kEntries) {
        engine::Button* b = menu::button(e.object, buttons, e.label, e.pos);
        b->onClick.addPersistentCall(click, "PressedBtnSound");
        // Added ahead of the load so that the mode is stored before the next scene is requested.
        // The test is required: building a std::string from a null pointer is undefined.
        if (e.mode) b->onClick.addPersistentCall(loader, "SaveGameMode", std::string(e.mode));
        b->onClick.addPersistentCall(loader, "LoadLevelFunc", std::string(e.scene));
    }
    // The career start screen: pick the career fighter, then into "Career".
    GameObject* careerStart = careerstart::BuildPanel(canvas, click);
    // Unlike the table's buttons this one loads nothing itself; it only opens the panel built
    // above.
    engine::Button* pickCareer = menu::button("CareerStartBtn", buttons, "生涯拳手", {-520, -40});
    pickCareer->onClick.addPersistentCall(click, "PressedBtnSound");
    pickCareer->onClick.addPersistentCall(careerStart, "SetActive", 1);
    // The tutorial: a button opens the choice of the part to learn; each choice stores it and
    // loads the tutorial scene.
    GameObject* choice = menu::ui("TutorialPanel", canvas, {0, -40}, {900, 760}, false);
    choice->addComponent<engine::Image>()->setColor(engine::Color(0.08f, 0.08f, 0.12f, 0.96f));
    menu::text("Title", choice, "教程", {0, 300}, {800, 100}, 60);
    auto* selection = choice->addComponent<match::Tutorial_Selection>();
    constexpr const char* kParts[] = {"完整教程", "站立技术", "抱摔与地面", "怒气与暴击"};
    for (int i = 0; i < 4; ++i) {
        // The step of 125 leaves a gap of 20 between buttons 105 high: i = 0 gives y = 170, then
        // 45, -80 and -205.
        engine::Button* b = menu::button("TutorialPart" + std::to_string(i), choice, kParts[i],
                                         {0, 170 - 125.0f * static_cast<float>(i)}, {520, 105});
        b->onClick.addPersistentCall(click, "PressedBtnSound");
        // The loop index is the stored choice, so the order of kParts matters: 0 is the full
        // tutorial and 3 the last part. Reordering the labels would change what each button
        // selects.
        b->onClick.addPersistentCall(selection, "TutorialSelection", i);
        // The panel closes before the load is requested, so if the scene is unknown the player is
        // back at the plain menu.
        b->onClick.addPersistentCall(choice, "SetActive", 0);
        b->onClick.addPersistentCall(loader, "LoadLevelFunc", std::string(scenes::kTutorial));
    }
    engine::Button* closeChoice = menu::button("CloseBtn", choice, "关闭", {0, -320}, {300, 90});
    closeChoice->onClick.addPersistentCall(click, "PressedBtnSound");
    closeChoice->onClick.addPersistentCall(choice, "SetActive", 0);
    engine::Button* tutorial =
        menu::button("TutorialBtn", buttons, "教程", {-760, -460}, {300, 90});
    tutorial->onClick.addPersistentCall(click, "PressedBtnSound");
    tutorial->onClick.addPersistentCall(choice, "SetActive", 1);

    engine::Button* quit = menu::button("QuitBtn", buttons, "退出游戏", {760, -460}, {300, 90});
    quit->onClick.addPersistentCall(click, "PressedBtnSound");
    quit->onClick.addPersistentCall(exitGame, "ExitGame");

    // The stores' not-enough-money popup starts here and survives every later load.
    economy::ui::CreateTipsMgr();
}

namespace {
// Registration happens in this object's constructor, during static initialisation, so no setup
// function has to list the scene.
const engine::SceneRegistration reg(scenes::kMainMenu, scenes::kMainMenuIndex,
                                    scenes::BuildMainMenu);
}  // namespace
