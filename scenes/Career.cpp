// The career screen. The object "CareerScreen" carries, in this order, the owned-fighter
// loading, the picker (Career), the board (CareerStageSwiping) and the notices
// (FirstTimeCareer), so their start-ups run in that order. The 3D stage holds the fighter's
// holder with its portrait and picker-view places and the reward box's fixed body.
#include "scenes/Career.h"

#include <string>

#include "economy/Boosts.h"
#include "economy/EconomyUi.h"
#include "economy/GlobalAbillityPoints.h"
#include "economy/GlobalGoldScript.h"
#include "economy/Hints_AbillityShow.h"
#include "fighters/ContentRoster.h"
#include "fighters/FighterStats.h"
#include "fighters/LoadCustomPlayers.h"
#include "fighters/PlaySingleAudio.h"
#include "fighters/Show_PrefabFighterVisual.h"
#include "fighters/TransformDeepChildExtension.h"
#include "modes/ButtonSound.h"
#include "modes/Career.h"
#include "modes/CareerStageSwiping.h"
#include "modes/FirstTimeCareer.h"
#include "modes/LoadLevel.h"
#include "modes/Unboxing.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Audio.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/UI.h"
#include "scenes/MenuParts.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace menu = scenes::menu;

// Tier banners, one per two pages.
constexpr const char* kTiers[] = {"新秀", "业余", "地区赛", "全国赛", "职业新人", "职业选手",
                                  "排名选手", "挑战者", "头号挑战者", "冠军", "卫冕冠军",
                                  "传奇", "名人堂"};

// Takes the bare file name and adds the folder, so "Star" loads "MenuTextures/Star".
engine::Sprite* menuSprite(const std::string& name) {
    return engine::Resources::Load<engine::Sprite>("MenuTextures/" + name);
}

// Makes a text that starts out empty and wraps it in the handle type the picker's fields hold, so
// the result can be assigned to them directly.
engine::Handle<engine::Text> field(GameObject* parent, const std::string& name, Vector2 pos,
                                   Vector2 size = {260, 44}, int fontSize = 30) {
    return engine::Handle<engine::Text>(menu::text(name, parent, "", pos, size, fontSize));
}

// Builds a message panel that starts hidden and closes itself: the button's second call sets the
// panel inactive, so no component has to handle the press. The panel is returned so that the
// caller can store it, or add more texts to it as the ability-points notice does.
GameObject* notice(GameObject* canvas, const std::string& name, const std::string& message,
                   modes::ButtonSound* click) {
    GameObject* panel = menu::ui(name, canvas, {0, 0}, {1000, 460}, false);
    panel->addComponent<engine::Image>()->setColor(engine::Color(0.1f, 0.1f, 0.12f, 0.96f));
    menu::text("Text", panel, message, {0, 80}, {920, 200}, 40);
    engine::Button* close = menu::button("CloseBtn", panel, "好的", {0, -140}, {300, 100});
    // Button calls name their method by a string. Renaming such a method means changing the string
    // here too, and the compiler will not point out a mismatch.
    close->onClick.addPersistentCall(click, "PressedBtnSound");
    close->onClick.addPersistentCall(panel, "SetActive", 0);
    return panel;
}

// Builds from the targets outwards. The click sound and the screen's components come first because
// the buttons need them as call targets; the reward box comes late because it is handed the wallet
// texts, the portrait and the boost panel. On the canvas, later siblings lie over earlier ones, so
// moving a block also changes what covers what.
void build() {
    engine::Engine& engine = engine::Engine::current();
    menu::menuMusic(true);
    modes::ButtonSound* click = menu::buttonSound();

    // --- camera, light and the 3D stage ------------------------------------------------
    GameObject* camera = menu::make("Main Camera");
    camera->setTag("MainCamera");
    camera->transform()->setLocalPosition(Vector3(0, 1.1f, -4.2f));
    camera->transform()->setLocalEulerAngles(Vector3(5, 0, 0));
    camera->addComponent<engine::Camera>()->fieldOfView = 45;
    camera->addComponent<engine::AudioListener>();
    GameObject* light = menu::make("Directional Light");
    light->transform()->setLocalEulerAngles(Vector3(50, -30, 0));
    auto* sun = light->addComponent<engine::Light>();
    sun->type = engine::LightType::Directional;
    sun->intensity = 1.1f;
    // A portrait holder of scale 1 with a body of 10 on 16:9 stands 1.8 m tall.
    GameObject* stage = menu::make("Stage");
    // Everything under the stage is placed in tenths of a world unit: the holder's x of -11.5
    // below ends up at -1.15, and a y of -3 at -0.3.
    stage->transform()->setLocalScale(Vector3(0.1f, 0.1f, 0.1f));
    GameObject* holder = menu::make("Player1GO", stage);
    holder->transform()->setLocalPosition(Vector3(-11.5f, 0, 0));
    holder->transform()->setLocalEulerAngles(Vector3(0, 165, 0));
    holder->addComponent<engine::Animator>();
    GameObject* portraitPos = menu::make("PortraitPos", stage);
    GameObject* selectionPos = menu::make("SelectionPos", stage);
    selectionPos->transform()->setLocalPosition(Vector3(0, -3, 0));
    selectionPos->transform()->setLocalEulerAngles(Vector3(0, 180, 0));
    // The reward box's fixed body, dressed as the unlocked fighter.
    GameObject* showFighter = menu::make("ShowFighter", stage, false);
    // The same place and turn as SelectionPos, so the reward body stands where the picker view
    // shows its fighter.
    showFighter->transform()->setLocalPosition(Vector3(0, -3, 0));
    showFighter->transform()->setLocalEulerAngles(Vector3(0, 180, 0));
    showFighter->addComponent<engine::Animator>();
    auto* visual = showFighter->addComponent<fighters::Show_PrefabFighterVisual>();
    // If the prefab does not load, the visual is left without a body and the rest of the screen is
    // still built.
    if (auto* base = engine::Resources::Load<GameObject>("PrefabMeshes/Base")) {
        GameObject* body = engine.instantiate(*base, showFighter->transform());
        body->setName("RewardFighterBody");
        // Multiplied by the stage's 0.1, this gives the body a world scale of 1.5.
        body->transform()->setLocalScale(Vector3(15, 15, 15));
        visual->PlayerGO = body;
        // The search goes through the whole hierarchy under the body, so the mesh need not be a
        // direct child. When no child has this name, PlayerMesh stays unset.
        if (engine::Transform* mesh = fighters::TransformDeepChildExtension::FindDeepChild(
                body->transform(), "Mesh"))
            visual->PlayerMesh = mesh->gameObject()->getComponent<engine::SkinnedMeshRenderer>();
    }

    // --- the screen's components ---------------------------------------------------------
    GameObject* screen = menu::make("CareerScreen");
    screen->addComponent<fighters::LoadCustomPlayers>();
    auto* picker = screen->addComponent<modes::Career>();
    auto* board = screen->addComponent<modes::CareerStageSwiping>();
    auto* notices = screen->addComponent<modes::FirstTimeCareer>();
    screen->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
    screen->addComponent<modes::PlaySingleAudio>()->SoundFile =
        engine::Resources::Load<engine::AudioClip>("SelectionSounds/Unlock");
    picker->Player1GO = holder;
    picker->PortraitPos = portraitPos;
    picker->SelectionPos = selectionPos;
    picker->Main_CamGO = camera;
    // One pass fills two prefab slots for each weight class. Anything that is neither lightweight
    // nor middleweight lands in the heavyweight slots, and a second entry for a class would
    // replace the first.
    for (const fighters::roster::ClassRoles& r : fighters::roster::Classes()) {
        auto* dummy = engine::Resources::Load<GameObject>(std::string("Fighters/") + r.dummy);
        auto* last = engine::Resources::Load<GameObject>(std::string("Fighters/") + r.lastStage);
        using W = fighters::FighterStats::WeightClass;
        if (r.weightClass == W::Lightweight) {
            board->DummyFighter_LW = dummy;
            board->END_Career_Fight_LW = last;
        } else if (r.weightClass == W::Middleweight) {
            board->DummyFighter_MW = dummy;
            board->END_Career_Fight_MW = last;
        } else {
            board->DummyFighter_HW = dummy;
            board->END_Career_Fight_HW = last;
        }
    }

    GameObject* canvas = menu::canvas();
    picker->Canvas_GO = canvas;
    // The tier tint over the 3D stage; see-through, so the portrait's fighter shows.
    auto* overlay = menu::fullScreen("BG_Overlay", canvas)->addComponent<engine::Image>();
    // The tint spans the whole screen and is only decoration, so it is kept from catching presses.
    overlay->setRaycastTarget(false);
    board->BG_OverlayImg = overlay;

    // Gold and ability points at the top right.
    GameObject* wallet = menu::ui("Currencies", canvas, {560, 480}, {760, 80});
    menu::text("GoldLabel", wallet, "金币", {-300, 0}, {120, 60}, 32);
    // The text's object is kept in a variable, as is the one for the points, because the reward
    // box is given both further down.
    auto* gold = menu::text("Gold", wallet, "0", {-160, 0}, {180, 60}, 32)->gameObject();
    gold->addComponent<economy::GlobalGoldScript>();
    menu::text("AbillityLabel", wallet, "能力点", {20, 0}, {140, 60}, 32);
    auto* points = menu::text("AbillityPoints", wallet, "0", {180, 0}, {180, 60}, 32)->gameObject();
    points->addComponent<economy::GlobalAbillityPoints>();

    // --- the board --------------------------------------------------------------------
    GameObject* boardPanel = menu::ui("StageBoard", canvas, {260, 0}, {1300, 700});
    // The banners all share one spot and only the first starts visible, so showing another one
    // means hiding the current one. Their order in Career_Classes is the order of kTiers, and the
    // colours added below use the same index.
    for (size_t i = 0; i < std::size(kTiers); ++i) {
        GameObject* banner = menu::ui("Tier" + std::to_string(i + 1), boardPanel, {0, 300},
                                      {700, 90}, i == 0);
        banner->addComponent<engine::Image>()->setColor(engine::Color(0.2f, 0.2f, 0.25f, 0.9f));
        menu::text("Text", banner, kTiers[i], {0, 0}, {680, 80}, 48);
        board->Career_Classes.emplace_back(banner);
        // Runs from 0 at the first tier to 1 at the last and blends the tint from blue to red.
        // With 13 tiers, index 0 gives (0.2, 0.25, 0.45), index 6 gives (0.5, 0.2, 0.3) and index
        // 12 gives (0.8, 0.15, 0.15). The list needs at least two tiers, or the divisor is zero.
        const float t = static_cast<float>(i) / static_cast<float>(std::size(kTiers) - 1);
        board->Color_Code_List.emplace_back(0.2f + 0.6f * t, 0.25f - 0.1f * t, 0.45f - 0.3f * t,
                                            0.35f);
    }
    // The starting text matches the table: 13 tiers of two pages make 26 pages, and five fights on
    // each make the 130 that the welcome notice mentions.
    board->CareerStage_Text = menu::text("CareerStage_Text", boardPanel, "1/26", {0, 200},
                                         {300, 70}, 44);
    // Places the buttons 220 apart, at x -440, -220, 0, 220 and 440. The label counts from 1 but
    // the call passes the index from 0: the middle button reads as fight 3 and calls StartFight
    // with 2.
    for (int i = 0; i < 5; ++i) {
        const Vector2 pos{-440.0f + 220.0f * static_cast<float>(i), 20};
        engine::Button* b = menu::button("StageBtn" + std::to_string(i), boardPanel,
                                         "第" + std::to_string(i + 1) + "场", pos, {190, 190});
        b->gameObject()->addComponent<engine::Animator>()->setEnabled(false);
        b->onClick.addPersistentCall(click, "PressedBtnSound");
        b->onClick.addPersistentCall(board, "StartFight", i);
        board->ALL_Stage_Btns_LightWeight.emplace_back(b->gameObject());
        // Star i belongs to button i, so both lists must be filled in the same order. It starts
        // hidden, 120 above the button's centre.
        GameObject* star = menu::ui("Star" + std::to_string(i), boardPanel,
                                    {pos.x, pos.y + 120}, {64, 64}, false);
        auto* starImage = star->addComponent<engine::Image>();
        starImage->setSprite(menuSprite("Star"));
        // The star reaches down to y 108 while its button reaches up to 115, so without this it
        // would take presses along the button's top edge.
        starImage->setRaycastTarget(false);
        board->Stars_List.emplace_back(star);
    }
    engine::Button* left = menu::button("SwipeLeft", boardPanel, "<", {-600, 20}, {90, 160});
    left->onClick.addPersistentCall(click, "PressedBtnSound");
    left->onClick.addPersistentCall(board, "SwipeStageLeft");
    // The arrow's object goes to the board as well as its call, which lets the board show or hide
    // it.
    board->SwipeLeft_GO = left->gameObject();
    engine::Button* right = menu::button("SwipeRight", boardPanel, ">", {600, 20}, {90, 160});
    right->onClick.addPersistentCall(click, "PressedBtnSound");
    right->onClick.addPersistentCall(board, "SwipeStageRight");
    board->SwipeRight_GO = right->gameObject();

    GameObject* box = menu::ui("RewardBox", boardPanel, {0, -230}, {200, 200});
    auto* boxImage = box->addComponent<engine::Image>();
    boxImage->setSprite(menuSprite("CareerBox"));
    auto* boxButton = box->addComponent<engine::Button>();
    // The box starts locked: presses do nothing until the button is made interactable.
    boxButton->setInteractable(false);
    boxButton->onClick.addPersistentCall(board, "PressOnBox");
    box->addComponent<engine::Animator>()->setEnabled(false);
    menu::text("Label", box, "奖励箱", {0, -120}, {200, 44}, 30);
    board->BoxGO = box;
    // The board gets the sprite already on show together with the broken one, so it has both at
    // hand without loading them itself.
    board->BoxImage = menuSprite("CareerBox");
    board->BrokenBoxImage = menuSprite("CareerBoxBroken");

    // Outside a dev configuration these two buttons are never created, rather than created and
    // hidden.
    if (engine.config().dev) {
        engine::Button* jump = menu::button("JumpCareer", boardPanel, "跳关", {-440, -300},
                                            {200, 70});
        jump->onClick.addPersistentCall(board, "JumpCareer", 0);
        engine::Button* sim = menu::button("SimulateFight", boardPanel, "模拟胜利", {440, -300},
                                           {200, 70});
        sim->onClick.addPersistentCall(board, "SimulateFight");
    }

    // --- the portrait and the picker view ----------------------------------------------------
    GameObject* portrait = menu::ui("CareerPortrait", canvas, {-780, -60}, {360, 760});
    picker->Player1Name = field(portrait, "Player1Name", {0, 340}, {440, 56}, 44);
    picker->Player1SurName = field(portrait, "Player1SurName", {0, 290}, {440, 44}, 34);
    picker->Player1Country2 = field(portrait, "Player1Country2", {40, 240});
    auto* flag = menu::ui("Player1FlagImage", portrait, {-110, 240}, {72, 44})
                     ->addComponent<engine::Image>();
    flag->setRaycastTarget(false);
    picker->Player1FlagImage = flag;
    picker->Player1Style = field(portrait, "Player1Style", {0, 190});
    const char* labels[] = {"生命", "体力", "力量", "防御", "速度", "总战力"};
    const char* names[] = {"Health", "Stamina", "Power", "Defence", "Speed", "TotalStrength"};
    // Pointers to the picker's own handles, so the loop below writes straight into the component.
    // The three arrays are matched by position: a new attribute needs an entry in each one, in the
    // same place, and a higher loop count.
    engine::Handle<engine::Text>* values[] = {&picker->Player1Health, &picker->Player1Stamina,
                                              &picker->Player1Power, &picker->Player1Defence,
                                              &picker->Player1Speed,
                                              &picker->Player1TotalStrength};
    // Rows go down in steps of 44, from y -180 for the first to -400 for the sixth. The English
    // name becomes part of the object names, so the first row makes "Player1HealthLabel" and
    // "Player1Health".
    for (int i = 0; i < 6; ++i) {
        const float y = -180.0f - 44.0f * static_cast<float>(i);
        menu::text(std::string("Player1") + names[i] + "Label", portrait, labels[i], {-90, y},
                   {180, 40}, 28);
        *values[i] = field(portrait, std::string("Player1") + names[i], {90, y}, {180, 40}, 28);
    }
    engine::Button* change =
        menu::button("ChangeFighter", portrait, "更换拳手", {0, 130}, {300, 80});
    change->onClick.addPersistentCall(click, "PressedBtnSound");
    change->onClick.addPersistentCall(picker, "ShowCurrentFighter");

    // A full-screen panel that starts hidden along with everything added to it below. It comes
    // after the board and the portrait on the canvas, so it covers them when shown, and its dark
    // fill is slightly see-through.
    GameObject* view = menu::ui("CareerSelection", canvas, {0, 0}, {1920, 1080}, false);
    view->addComponent<engine::Image>()->setColor(engine::Color(0.05f, 0.05f, 0.08f, 0.85f));
    picker->CareerSelectionGO = view;
    const char* tabs[] = {"轻量级", "中量级", "重量级"};
    // The loop index is both the argument to ChangeWeightClass and the position in
    // WeightClassImage_list. Changing the order of the tabs therefore changes which number the
    // picker receives for a class.
    for (int c = 0; c < 3; ++c) {
        engine::Button* tab = menu::button(std::string("Tab") + std::to_string(c), view, tabs[c],
                                           {-400.0f + 400.0f * static_cast<float>(c), 440},
                                           {360, 100});
        tab->onClick.addPersistentCall(click, "PressedBtnSound");
        tab->onClick.addPersistentCall(picker, "ChangeWeightClass", c);
        picker->WeightClassImage_list.emplace_back(tab->gameObject()->getComponent<engine::Image>());
    }
    // This view has its own name and total texts with their own handles, apart from those on the
    // portrait, so a change of fighter has to be written to both sets.
    picker->Player1Name2 = field(view, "Player1Name2", {0, 330}, {600, 60}, 48);
    picker->Player1SurName2 = field(view, "Player1SurName2", {0, 275}, {600, 46}, 36);
    menu::text("TotalLabel", view, "总战力", {-100, -330}, {200, 50}, 34);
    picker->Player1TotalStrength2 = field(view, "Player1TotalStrength2", {100, -330}, {200, 50}, 34);
    engine::Button* l = menu::button("BtnLeftSwipe", view, "<", {-600, 0}, {120, 200});
    l->onClick.addPersistentCall(click, "PressedBtnSound");
    l->onClick.addPersistentCall(picker, "Player1SwipeL");
    picker->BtnLeftSwipe = l->gameObject();
    engine::Button* r = menu::button("BtnRightSwipe", view, ">", {600, 0}, {120, 200});
    r->onClick.addPersistentCall(click, "PressedBtnSound");
    r->onClick.addPersistentCall(picker, "Player1SwipeR");
    picker->BtnRightSwipe = r->gameObject();
    engine::Button* pick = menu::button("SelectFighter", view, "选定", {0, -440}, {360, 100});
    pick->onClick.addPersistentCall(click, "PressedBtnSound");
    pick->onClick.addPersistentCall(picker, "Select_New_CareerFighter");

    // The one-fight boosts for the career fighter: the pool and its button. The portrait keeps
    // its permanent-boost read-out, so the panel writes no attribute texts.
    economy::ui::BoostPanel boostPanel = economy::ui::AddBoostPanel(
        canvas->transform(), {1570, 50, 300, 90},
        engine::Resources::Load<engine::AudioClip>("SelectionSounds/Beep"));
    // Fills the boosts' UnlockBorder_GO slot with an object that has neither image nor text, so it
    // draws nothing even when switched on.
    GameObject* locked = menu::ui("LockedNotice", canvas, {-700, 0}, {10, 10}, false);
    boostPanel.boosts->UnlockBorder_GO = locked;
    // The whole screen object is passed, not one component, so the receiver has to find the
    // component it wants on it.
    boostPanel.boosts->SelectionScript = screen;
    picker->RecalcBoosts = boostPanel.boosts->gameObject();

    // --- the reward box -------------------------------------------------------------------
    GameObject* unboxGO = menu::ui("Unboxing", canvas, {0, 0}, {1920, 1080}, false);
    unboxGO->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
    auto* frameImage = unboxGO->addComponent<engine::Image>();
    // The frame image covers the full screen, so it starts disabled to keep a blank sheet from
    // showing before there is a frame to draw.
    frameImage->setEnabled(false);
    auto* unboxing = unboxGO->addComponent<modes::Unboxing>();
    // Two fields with nearly the same name take different components: Career_Script is the board
    // and Career_scrpt is the picker.
    unboxing->Career_Script = board;
    unboxing->Career_scrpt = picker;
    unboxing->SequenceFolder = "CareerBoxFrames";
    // The box stays up after its reveal until the player collects.
    unboxing->Do_Not_Disable_It = true;
    unboxing->LightningBoltSound = engine::Resources::Load<engine::AudioClip>("SelectionSounds/BoostReady");
    // Each entry is dereferenced without a check, so the roster's list must not contain a null.
    for (fighters::FighterStats* f : fighters::roster::RewardBoxFighters())
        unboxing->ALL_TO_Unlock_Fighters.emplace_back(f->gameObject());
    auto* rewardController = engine::Resources::Load<engine::AnimatorController>("CareerReward");
    const char* rewardNames[] = {"能力点", "金币", "增益"};
    engine::Handle<GameObject>* icons[] = {&unboxing->Show_Object1, &unboxing->Show_Object2,
                                           &unboxing->Show_Object3};
    // As with the portrait's values, these point at the component's own handles, and position i
    // has to mean the same reward in the names, the icons and the amounts.
    engine::Handle<GameObject>* amounts[] = {&unboxing->Text_1, &unboxing->Text_2,
                                             &unboxing->Text_3};
    for (int i = 0; i < 3; ++i) {
        // Three columns at x -450, 0 and 450. The name label is a child of the icon and is hidden
        // with it, but the amount hangs on the panel itself, so it is switched off separately and
        // has to be shown separately too.
        const float x = -450.0f + 450.0f * static_cast<float>(i);
        GameObject* icon = menu::ui("Show_Object" + std::to_string(i + 1), unboxGO, {x, 60},
                                    {220, 220}, false);
        icon->addComponent<engine::Image>()->setColor(engine::Color(0.95f, 0.8f, 0.3f, 1));
        icon->addComponent<engine::Animator>()->setRuntimeAnimatorController(rewardController);
        menu::text("Label", icon, rewardNames[i], {0, 0}, {220, 60}, 36);
        *icons[i] = icon;
        *amounts[i] = menu::text("Text_" + std::to_string(i + 1), unboxGO, "0", {x, -120},
                                 {260, 70}, 48)
                          ->gameObject();
        (*amounts[i])->setActive(false);
    }
    engine::Button* collect = menu::button("CollectBtn", unboxGO, "领取", {0, -380}, {360, 110});
    collect->onClick.addPersistentCall(click, "PressedBtnSound");
    collect->onClick.addPersistentCall(unboxing, "CollectItems");
    // From here on the box is given objects made earlier: the stage's reward body, the portrait,
    // the camera, the canvas and the wallet texts. This is why its block must come after theirs.
    unboxing->ShowFighter = showFighter;
    unboxing->MY_Career_Fighter_Portrait = portrait;
    unboxing->Main_CamGO = camera;
    unboxing->Canvas_GO = canvas;
    unboxing->GlobalGold = gold;
    unboxing->GlobalBoost = boostPanel.boosts->gameObject();
    unboxing->GlobalAbillityPoints = points;
    // The hints: the ability-points notice after a won stage (with the fight's silver) and the
    // ability hint after the box of every tenth stage; the box calls CheckHints by name.
    GameObject* hintsGO = menu::fullScreen("Hints", canvas);
    auto* hints = hintsGO->addComponent<economy::Hints_AbillityShow>();
    hints->careerScript = board;
    GameObject* earned = notice(hintsGO, "AbillityEarned", "你赢得了能力点！", click);
    // The coin row is added to the finished notice, at y -20, between the message centred at 80
    // and the close button at -140.
    menu::text("CoinsLabel", earned, "本场银币", {-90, -20}, {220, 60}, 36);
    hints->Coins_Text = menu::text("Coins_Text", earned, "0", {110, -20}, {200, 60}, 36);
    hints->Show_Abillity_earned_Border = earned;
    hints->HintsGO =
        notice(hintsGO, "AbillityHint", "别忘了使用你的能力点！\n在训练中提升拳手的属性。", click);
    // The box receives the object that carries the hints component, not the component itself.
    unboxing->hintsScript = hintsGO;
    // Completes a two-way link: the box already points to the board, and only now is there a box
    // for the board to point to.
    board->unboxing_script = unboxing;

    // --- notices ----------------------------------------------------------------------------
    notices->WelcomeBorderGO = notice(canvas, "WelcomeBorder",
                                      "欢迎来到职业生涯！\n每个拳手有130场比赛，每赢5场可开一个奖励箱。",
                                      click);
    notices->RateBannerGO = notice(canvas, "RateBanner", "喜欢这款游戏吗？请给我们评分！", click);
    notices->FirstTimeChampion_100_GO =
        notice(canvas, "Champion100", "赢下100场！获得皇家短裤。", click);
    notices->FirstTImeChampion_130_GO =
        notice(canvas, "Champion130", "职业生涯全胜！获得王者短裤。", click);

    // An invisible sheet that blocks input while it is active: the fill has zero alpha, but unlike
    // the tint its image is left able to catch presses. The back button and the loader are added
    // later, so they lie above it.
    GameObject* blocking = menu::fullScreen("BlockingLayer", canvas, false);
    blocking->addComponent<engine::Image>()->setColor(engine::Color(0, 0, 0, 0));
    board->BlockingLayer = blocking;

    engine::Button* back = menu::button("BackButton", canvas, "返回", {-860, 480}, {160, 80});
    back->onClick.addPersistentCall(click, "PressedBtnSound");

    // Last on the canvas: the loader's blocker and loading screen cover everything else.
    modes::LoadLevel* loader = menu::levelLoader(canvas, false);
    // Added only now because the loader did not exist when the button was made. Calls are kept in
    // the order they are added, so the click sound comes before the scene change.
    back->onClick.addPersistentCall(loader, "LoadLevelFunc", std::string("MainMenu"));
    board->LoadingScreenGO = loader->gameObject();
}

// A static object, so its constructor hands build to the scene registry at program start, without
// any call from elsewhere.
engine::SceneRegistration reg(kCareer, kCareerIndex, build);

}  // namespace

// build has internal linkage, so this wrapper is the way for other source files to build the
// screen directly.
void BuildCareer() { build(); }

}  // namespace scenes
