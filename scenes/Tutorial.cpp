/*
 * Turns the ordinary fight scene into a guided course of lessons. BuildTutorial first takes the
 * objects of BuildFightObjects and resets them: no opening, an idle opponent, much of the fight
 * screen hidden. It then creates the TutorialScript object, points the fight components at it so
 * that they can report, and hands it the objects it works on. Last come the lesson panels, whose
 * buttons call script methods by name, so the script has to exist before a button is wired.
 * Panels, hints and tick groups start inactive. The registration at the end ties the builder to
 * the scene's name and index.
 */
#include "scenes/Tutorial.h"

#include <string>
#include <vector>

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/Controller.h"
#include "fight/CornerMiniGame.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/JoyStickShow.h"
#include "fight/LookAtScript.h"
#include "fight/RandomRage.h"
#include "fight/Tackle.h"
#include "fight/TouchScript.h"
#include "fighters/PlaySingleAudio.h"
#include "match/SkipScript.h"
#include "match/SpawnScript.h"
#include "match/StartScript.h"
#include "match/TutorialScript.h"
#include "fight/Tutorial_Send.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Audio.h"
#include "platform/render/Texture.h"
#include "platform/ui/UI.h"
#include "scenes/FightObjects.h"
#include "scenes/MenuParts.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector2;
using engine::Vector3;
using scenes::menu::ui;
namespace menu = scenes::menu;

// Where the tutorial fighters stand: close enough for every grapple (the takedowns need less
// than 1.5 m between them), inside the ring centre.
constexpr float kStartGap = 1.2f;

const engine::Color kPanel(0.05f, 0.05f, 0.08f, 0.92f);
// The start colour of every tick image and also of the block counter, which is built without
// tick().
const engine::Color kTickGrey(0.45f, 0.45f, 0.45f, 1);

// Takes the bare clip name and adds the folder: "Cash" loads "MatchSounds/Cash".
engine::AudioClip* clip(const std::string& name) {
    return engine::Resources::Load<engine::AudioClip>("MatchSounds/" + name);
}

// Unlike clip(), this takes the whole resource path, because the sprites used below come from two
// different folders.
engine::Sprite* sprite(const std::string& path) {
    return engine::Resources::Load<engine::Sprite>(path);
}

// A lesson panel: a dark plate with its title, its text and one button.
struct Panel {
    // Plain pointers without ownership: go is what the script shows and hides, button is what gets
    // wired to a script method.
    GameObject* go;
    engine::Button* button;
};

// The layout follows from the size. At the default height of 560 the title sits at y 200 (560 / 2
// - 80), the button at -190 (-560 / 2 + 90), and the text box is 260 high (560 - 300). A panel
// therefore has to be clearly higher than 300 to leave room for its text. No caller passes active
// as true, so even the welcome panel waits to be switched on.
Panel panel(const std::string& name, GameObject* parent, const std::string& title,
            const std::string& body, const std::string& buttonLabel, bool active = false,
            Vector2 pos = {0, 60}, Vector2 size = {1100, 560}) {
    GameObject* go = ui(name, parent, pos, size, active);
    go->addComponent<engine::Image>()->setColor(kPanel);
    menu::text("Title", go, title, {0, size.y / 2 - 80}, {size.x - 80, 90}, 56);
    menu::text("Text", go, body, {0, 20}, {size.x - 100, size.y - 300}, 34);
    engine::Button* b = menu::button("Button", go, buttonLabel, {0, -size.y / 2 + 90}, {360, 100});
    return {go, b};
}

// A hint: a smaller panel in the upper half, over the frozen fight.
Panel hint(const std::string& name, GameObject* parent, const std::string& body) {
    // At 420 high, panel() puts the title at y 130 and the button at -120 and leaves a text box of
    // 120, so the body of a hint has to stay short.
    return panel(name, parent, "提示", body, "继续", false, {0, 180}, {1000, 420});
}

// A tick image with its label, grey until the lesson turns it green.
GameObject* tick(const std::string& name, GameObject* group, const std::string& label, int row) {
    // Rows go down in steps of 70 from y 100: row 0 is at 100, row 3 at -110. A fifth row would
    // land at -180, on the skip button at -185.
    GameObject* go = ui(name, group, {-180, 100 - 70.0f * static_cast<float>(row)}, {50, 50});
    auto* image = go->addComponent<engine::Image>();
    image->setColor(kTickGrey);
    // The punches are taps and swipes on the right of the screen, where the groups stand, so the
    // image must not catch them.
    image->setRaycastTarget(false);
    menu::text("Label", go, label, {190, 0}, {300, 60}, 34);
    return go;
}

GameObject* tickGroup(const std::string& name, GameObject* parent, const std::string& title) {
    // Top right, clear of the special buttons; it never takes a touch.
    GameObject* go = ui(name, parent, {510, 125}, {520, 460}, false);
    // The group starts inactive as a whole, which hides its plate, title, ticks and skip button
    // together; the script needs just the one object to show or hide them.
    auto* plate = go->addComponent<engine::Image>();
    plate->setColor(engine::Color(0.05f, 0.05f, 0.08f, 0.6f));
    plate->setRaycastTarget(false);
    menu::text("Title", go, title, {0, 190}, {480, 60}, 38);
    return go;
}

engine::Button* skip(GameObject* group) {
    return menu::button("SkipBtn", group, "跳过", {0, -185}, {240, 70});
}

void callOnClick(engine::Button* b, engine::Component* target, const char* method) {
    // The method is stored as text and looked up by name, so the compiler does not notice a wrong
    // spelling. When a TutorialScript method is renamed, its string here has to change too.
    b->onClick.addPersistentCall(target, method);
}

// The button leads from one panel to the next without a lesson in between.
void leadsTo(engine::Button* b, GameObject* from, GameObject* to) {
    // The arguments 0 and 1 stand for off and on. The calls are stored in this order, so the old
    // panel goes before the new one appears.
    b->onClick.addPersistentCall(from, "SetActive", 0);
    b->onClick.addPersistentCall(to, "SetActive", 1);
}

}  // namespace

void scenes::BuildTutorial() {
    FightObjects f = BuildFightObjects();
    fight::FighterRig& p1 = f.player;
    fight::FighterRig& p2 = f.computer;

    // --- the fight in tutorial mode: no intro, no rounds, no ending ---------------------
    f.spawn->TutorialBool = true;
    // The flag is set and the component is disabled as well; the steps that a normal fight start
    // would bring about are done by hand in the lines below.
    f.start->TutorialBool = true;
    f.start->setEnabled(false);
    f.skip->setEnabled(false);
    f.skipButton->setActive(false);
    f.openingCam->setActive(false);
    f.mainCam->setActive(true);
    // The fighters stand on the z axis at -0.6 and 0.6, which gives the gap of 1.2 and keeps them
    // under the 1.5 m that the takedowns ask for.
    p1.fighter->transform()->setPosition({0, 1.01f, -kStartGap / 2});
    p2.fighter->transform()->setPosition({0, 1.01f, kStartGap / 2});
    // Both rigs get the same treatment, the computer's too: its input, health and tackle have to
    // work when a lesson uses them, although its own decisions are switched off below. With
    // isKinematic off, physics moves the bodies.
    for (fight::FighterRig* rig : {&p1, &p2}) {
        rig->input->setEnabled(true);
        rig->health->setEnabled(true);
        rig->tackle->setEnabled(true);
        rig->lookAt->setEnabled(true);
        rig->body->isKinematic = false;
        // The critical meter counts only in the critical lesson (for the computer): the
        // tutorial's daze never ends by itself, so a meter that filled in an earlier lesson
        // would leave a fighter dazed for good and knock it out a few hits later.
        rig->health->TutorialBool_Critical = true;
    }
    f.controls.controller->setEnabled(true);
    // Touch input starts disabled, and nothing in this function enables it again; the same holds
    // for the opponent's combat and footwork.
    f.controls.touch->setEnabled(false);
    p2.combat->setEnabled(false);
    p2.footwork->setEnabled(false);
    // Set while the component is disabled, so both flags already hold if it is enabled later.
    p2.combat->NoAttacksAIBool2 = true;
    p2.combat->TutorialBool = true;
    // The player's rage comes soon after the rage lesson begins; the computer's never.
    GameObject* rageGO = f.grapple.playerRage->gameObject();
    f.grapple.playerRage->Interval = 3.0f;
    f.grapple.playerRage->RandomRangePercentage = 100.0f;
    f.grapple.computerRage->RandomRangePercentage = 0.0f;
    // An inactive object keeps the rage timer from running during earlier lessons. The script
    // receives this same object as Rage_SoundGO.
    rageGO->setActive(false);
    // The fight screen the lessons switch on one by one.
    f.controls.joystick->setActive(false);
    f.controls.attackButtons->setActive(true);
    f.controls.comboBar->setActive(false);
    // The loop switches on every special button and the next line takes back the one at index 2;
    // in the reverse order it would end up active. The script gets that button as ATTACK_Btn3.
    for (GameObject* b : f.controls.specialButtons) b->setActive(true);
    f.controls.specialButtons.at(2)->setActive(false);
    // The border is hidden as a whole, and its clock and round texts are hidden one by one as
    // well. When the border is switched on again, those two stay hidden, as the tutorial has no
    // rounds. A border without these children is accepted.
    f.bigBorder->setActive(false);
    if (engine::Transform* clock = f.bigBorder->transform()->find("RoundTimerText"))
        clock->gameObject()->setActive(false);
    if (engine::Transform* rounds = f.bigBorder->transform()->find("RoundsText"))
        rounds->gameObject()->setActive(false);
    // The script needs the objects that carry the body images, to switch them as a whole, so they
    // are kept here for BodyPlayer1 and BodyPlayer2 below.
    GameObject* body1 = f.controls.player.bodyImage->gameObject();
    GameObject* body2 = f.controls.computer.bodyImage->gameObject();
    body1->setActive(false);
    body2->setActive(false);

    // --- marks of the critical lesson -------------------------------------------------------
    GameObject* marks = menu::make("TutorialMarks");
    GameObject* critical1 = menu::make("CriticalPos1", marks);
    // The two marks keep the starting gap of 1.2 but lie along x, from -0.6 to 0.6, whereas the
    // fighters start along z.
    critical1->transform()->setLocalPosition({-kStartGap / 2, 0, 0});
    GameObject* critical2 = menu::make("CriticalPos2", marks);
    critical2->transform()->setLocalPosition({kStartGap / 2, 0, 0});
    GameObject* camPos2 = menu::make("CamPos2", marks);
    // Set back 3.2 along z, at right angles to the line between the marks and level with its
    // middle, so both fighters are equally far from this point.
    camPos2->transform()->setLocalPosition({0, 1.4f, -3.2f});

    // --- the tutorial object -----------------------------------------------------------------
    GameObject* tutorialGO = menu::make("Tutorial");
    tutorialGO->addComponent<engine::AudioSource>();
    tutorialGO->addComponent<modes::PlaySingleAudio>()->SoundFile = clip("TutorialTick");
    // A child with its own audio source, so the script's clips do not have to share the source on
    // the tutorial object. The script gets it as SoundGO.
    GameObject* voice = menu::make("TutorialVoice", tutorialGO);
    voice->addComponent<engine::AudioSource>();
    auto* t = tutorialGO->addComponent<match::TutorialScript>();

    // The fight's reports reach it.
    f.controls.touch->TutorialGO = tutorialGO;
    // Each reporter holds the tutorial object, not the script component. One left out here would
    // have no target for its reports.
    f.grapple.contest->TutorialGO = tutorialGO;
    f.grapple.playerRage->TutorialGO = tutorialGO;
    for (fight::FighterRig* rig : {&p1, &p2}) {
        rig->health->Tutorial_GO = tutorialGO;
        rig->tackle->TutorialGO = tutorialGO;
        rig->tackle->TutorialBool = true;
        // Both fighters must already carry a Tutorial_Send, since this loop configures the
        // component and does not add it. Both relays know the tutorial object, but the flag is
        // true for the player alone.
        auto* relay = rig->fighter->getComponent<fight::Tutorial_Send>();
        relay->TutorialGO = tutorialGO;
        relay->TutorialBool = rig == &p1;
    }

    t->JoyStick_Off_Check_Quit_GO = f.controls.joystickShow;
    t->Player1GO = p1.fighter;
    t->Player2GO = p2.fighter;
    t->ControllerGO = f.logic;
    t->Main_Cam = f.mainCam;
    t->Joy_Stick_GO = f.controls.joystick;
    t->SoundGO = voice;
    t->YouGotIt = clip("YouGotIt");
    t->Yess = clip("Yess");
    // The field is spelled YouGotI2 and the clip YouGotIt2. The string decides what gets loaded,
    // so the two need not match.
    t->YouGotI2 = clip("YouGotIt2");
    t->CashSound = clip("Cash");
    t->Players_Border_GO = f.bigBorder;
    t->AttackBar_GO = f.controls.comboBar;
    t->MinibarGO = f.grapple.miniGame;
    // The script takes objects rather than components, hence gameObject() on the tap button;
    // MinibarGO is already one.
    t->MiniBarBtnGO = f.grapple.tapButton->gameObject();
    t->ATTACK_Btn1 = f.controls.specialButtons.at(0);
    t->ATTACK_Btn2 = f.controls.specialButtons.at(1);
    t->ATTACK_Btn3 = f.controls.specialButtons.at(2);
    t->ClinchImage = sprite("TutorialSprites/Clinch");
    t->ClinchImage_Knee = sprite("TutorialSprites/KneeClinch");
    t->Ground_Tackle_Image = sprite("GroundSprites/SlamTakedown");
    t->Rage_SoundGO = rageGO;
    t->BodyPlayer1 = body1;
    t->BodyPlayer2 = body2;
    t->CriticalPos1 = critical1;
    t->CriticalPos2 = critical2;
    t->CamPos2 = camPos2;

    // --- the lessons' screen -------------------------------------------------------------
    GameObject* canvasGO = menu::make("TutorialCanvas");
    auto* canvas = canvasGO->addComponent<engine::Canvas>();
    canvas->setScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
    // All positions and sizes below are in units of a 1920 by 1080 screen and scale with the real
    // one.
    canvas->setReferenceResolution({1920, 1080}, 0.5f);

    Panel welcome = panel("Welcome_Border", canvasGO, "欢迎来到教程",
                          "在真实的比赛中学会移动、出拳、防守、缠抱和地面技术。", "继续");
    Panel small = panel("Session1_Border_GO_1", canvasGO, "小步移动",
                        "轻推左下方的摇杆，向前、向后、向左、向右各走一小步。", "开始");
    // This step alone bypasses the script: welcome switches straight to the small-steps panel.
    // From there on each button calls a script method.
    leadsTo(welcome.button, welcome.go, small.go);
    callOnClick(small.button, t, "Session_Movment_1");
    GameObject* walks = tickGroup("WalkingGrpGO", canvasGO, "小步移动");
    t->WalkForwardGO = tick("WalkForwardGO", walks, "向前", 0);
    t->WalkBackwardGO = tick("WalkBackwardGO", walks, "向后", 1);
    t->WalkLeftGO = tick("WalkLeftGO", walks, "向左", 2);
    t->WalkRightGO = tick("WalkRightGO", walks, "向右", 3);
    // Skipping calls the method with the next number. The odd ones, 1 and 3, start a movement
    // lesson from its panel; the even ones, 2 and 4, are called by the skip buttons.
    callOnClick(skip(walks), t, "Session_Movment_2");

    Panel big = panel("Session1_Border_GO_2", canvasGO, "大步移动",
                      "把摇杆推到底，向四个方向各迈出一大步。", "开始");
    callOnClick(big.button, t, "Session_Movment_3");
    // The same four labels as before but separate objects, so small and big steps are ticked off
    // independently.
    GameObject* bigWalks = tickGroup("WalkingGrpGO_BIG", canvasGO, "大步移动");
    t->WalkForwardGO_BIG = tick("WalkForwardGO_BIG", bigWalks, "向前", 0);
    t->WalkBackwardGO_BIG = tick("WalkBackwardGO_BIG", bigWalks, "向后", 1);
    t->WalkLeftGO_BIG = tick("WalkLeftGO_BIG", bigWalks, "向左", 2);
    t->WalkRightGO_BIG = tick("WalkRightGO_BIG", bigWalks, "向右", 3);
    callOnClick(skip(bigWalks), t, "Session_Movment_4");

    Panel punches = panel("Session1_Border_GO_3", canvasGO, "出拳",
                          "在屏幕右侧点击出刺拳，向右滑动出摆拳，向上滑动出上勾拳，"
                          "向下滑动击打身体。",
                          "开始");
    callOnClick(punches.button, t, "Start_Punching_Event");
    GameObject* punchTicks = tickGroup("All_PUnches_GrpGO", canvasGO, "出拳");
    t->Jabs_GO = tick("Jabs_GO", punchTicks, "刺拳", 0);
    t->Hook_GO = tick("Hook_GO", punchTicks, "摆拳", 1);
    t->Uppercut_GO = tick("Uppercut_GO", punchTicks, "上勾拳", 2);
    // Despite its name, this field holds the tick object of the body punches.
    t->BodyPunches_Bool = tick("BodyPunches_Bool", punchTicks, "身体拳", 3);
    callOnClick(skip(punchTicks), t, "Session_Punches_Done");
    // The setting is read while the scene is built, so outside dev mode the button does not exist
    // at all. It lies 80 units below the skip button, and as both are 70 high they do not overlap.
    if (engine::Engine::current().config().dev)
        callOnClick(menu::button("FakePunchesBtn", punchTicks, "全部完成", {0, -265}, {240, 70}), t,
             "FakeFuncPunches");

    Panel supers = panel("Next_Event_Moves_GO", canvasGO, "必杀技",
                         "按下右侧的特殊按钮，使出一次超级拳和一次超级踢。", "开始");
    callOnClick(supers.button, t, "Start_Super_Moves");
    GameObject* superTicks = tickGroup("Special_Move_GRP", canvasGO, "必杀技");
    t->Special_Move_GO1 = tick("Special_Move_GO1", superTicks, "超级拳", 0);
    t->Special_Move_GO2 = tick("Special_Move_GO2", superTicks, "超级踢", 1);
    callOnClick(skip(superTicks), t, "Super_Moves_Done");
    // Beside the fight's own action, the special buttons tell the lesson (first, so that the
    // button's strike is the one the lesson sets).
    for (int k = 0; k < 2; ++k) {
        engine::Button* b = f.grapple.specialButtons.at(static_cast<size_t>(k));
        // A copy is needed, because the next line empties the button's own list.
        std::vector<engine::PersistentCall> calls = b->onClick.persistentCalls();
        b->onClick.removePersistentCalls();
        callOnClick(b, t, k == 0 ? "PressedSuperPunch" : "PressedSuperKick1");
        // Puts the earlier calls back behind the new one with their arguments: a list of A, B
        // becomes PressedSuperPunch, A, B. The call target has to be a Component; one that is null
        // or of another kind is left out.
        for (const engine::PersistentCall& c : calls)
            if (auto* target = dynamic_cast<engine::Component*>(c.target.get()))
                b->onClick.addPersistentCall(target, c.method, c.argument);
    }

    Panel block = panel("Next_Event_Block_GO", canvasGO, "防守",
                        "按住摇杆，同时用另一根手指按住屏幕右侧，挡住对手的三次攻击。", "开始");
    callOnClick(block.button, t, "Start_Blocking_Event");
    // A single bar instead of a tick group, as this lesson counts to three rather than ticking off
    // moves. The script gets the bar and its text separately, the text to update the count. There
    // is no skip button here.
    GameObject* blockTick = ui("Block_GO1", canvasGO, {510, 300}, {520, 90}, false);
    auto* blockImage = blockTick->addComponent<engine::Image>();
    blockImage->setColor(kTickGrey);
    blockImage->setRaycastTarget(false);
    t->Block_GO1 = blockTick;
    t->BLock_Text = menu::text("BLock_Text", blockTick, "你的阻挡   0/3", {0, 0}, {500, 80}, 40);

    Panel clinch = panel("NextEvent_ClinchGO", canvasGO, "缠抱",
                         "按下缠抱按钮抓住对手，然后快速点击能量条。", "开始");
    callOnClick(clinch.button, t, "Start_Clinch_Event");
    Panel clinchHint = hint("NextEvent_ClinchGO_Hint", canvasGO,
                            "快速点击能量条，在时间结束前把它填满！");
    // The knee hint below calls this same method, without an argument, so the call itself does not
    // say which of the two clinch lessons is running.
    callOnClick(clinchHint.button, t, "ContinueWithClinch");
    Panel knee = panel("Knee_Clinch_Border_GO", canvasGO, "膝撞缠抱",
                       "按下按钮抓住对手，在缠抱中用膝盖攻击他。", "开始");
    callOnClick(knee.button, t, "Start_Clinch_Event_Activ");
    Panel kneeHint = hint("KNee_CLinch_Hints_GO", canvasGO, "快速点击能量条，用膝撞攻击对手！");
    callOnClick(kneeHint.button, t, "ContinueWithClinch");

    Panel ground = panel("Next_Event_Ground", canvasGO, "抱摔",
                         "按下抱摔按钮把对手摔倒，在地面上压制他。", "开始");
    callOnClick(ground.button, t, "Start_Ground_Tackle_Event");
    Panel takedownHint = hint("TakeDownHints_GO", canvasGO, "快速点击能量条，完成抱摔！");
    callOnClick(takedownHint.button, t, "ContinueWithGround");
    Panel groundHint = hint("GroundHints_GO", canvasGO,
                            "你在上位！用地面按钮击打对手：锤拳、肘击，最后试试降服。");
    // One press makes two calls, in this order: first the ground lesson goes on, then
    // FreezeSubmissionHints_FUNC runs.
    callOnClick(groundHint.button, t, "ContinueWithGround_Punches");
    callOnClick(groundHint.button, t, "FreezeSubmissionHints_FUNC");
    GameObject* groundTicks = tickGroup("GroundGrp", canvasGO, "地面技术");
    t->Hammer_GO = tick("Hammer_GO", groundTicks, "锤拳", 0);
    t->Elbow_GO = tick("Elbow_GO", groundTicks, "肘击", 1);
    t->Susbmission_GO = tick("Susbmission_GO", groundTicks, "降服", 2);
    // The ground buttons tell the lesson beside their fight action: elbow, hammer, submission.
    callOnClick(f.grapple.topButtons.at(0), t, "PressedElbow");
    // These calls are appended, so the button's fight action comes first and the lesson hears of
    // it afterwards, the reverse of the special buttons. The button order also differs from the
    // tick rows, where hammer stands above elbow.
    callOnClick(f.grapple.topButtons.at(1), t, "PressedHammer");
    callOnClick(f.grapple.topButtons.at(2), t, "PressedSubmission");
    Panel reversal = hint("AI_Tackled_Event_GO", canvasGO,
                          "对手想要翻身！快速点击能量条把他压住。");
    callOnClick(reversal.button, t, "Continue_Ground_After_Tackle");
    Panel submission = hint("Submission_Hints_GO", canvasGO,
                            "按下降服按钮，再快速点击能量条，让对手认输。");
    callOnClick(submission.button, t, "Continue_WithSubmissions");

    Panel bottom = panel("Start_Ground_Bottom_Event", canvasGO, "下位逃脱",
                         "对手会把你摔倒在地。学会从下位逃脱。", "开始");
    callOnClick(bottom.button, t, "StartGroundBottom_Event");
    Panel bottomHint = hint("Ground_Bottom_Hints", canvasGO,
                            "你在下位！按下逃脱按钮，然后快速点击能量条。");
    callOnClick(bottomHint.button, t, "Continue_Bottom_Ground");
    Panel escapeHint = hint("Free_Ground_Bottom_Clinch_Hints_GO", canvasGO,
                            "快速点击能量条，从对手身下逃脱！");
    callOnClick(escapeHint.button, t, "Continue_Ground_Bootm_Clinch");

    Panel rage = panel("Start_Specials_GO", canvasGO, "怒气",
                       "战斗中你的拳手会进入怒气状态：速度更快，体力更足。继续战斗，直到怒气结束。",
                       "开始");
    callOnClick(rage.button, t, "Start_Rage_Event");
    Panel critical = panel("Critical_GO", canvasGO, "暴击",
                           "连续击中对手，让他进入暴击状态，然后把他击倒！", "开始");
    callOnClick(critical.button, t, "Start_Critical");

    Panel boost = panel("Boost", canvasGO, "增益",
                        "比赛前使用增益道具，让拳手在一场比赛中所有属性都更强。", "继续");
    // The closing panels form a chain through the script: boost leads to Start_Coins, coins to
    // END_TUTORIAL and the end panel to LoadLevel.
    callOnClick(boost.button, t, "Start_Coins");
    Panel coins = panel("CoinsGO", canvasGO, "金币和银币",
                        "赢得比赛获得金币和银币，用来升级拳手、学习招式和购买装备。", "继续");
    callOnClick(coins.button, t, "END_TUTORIAL");
    Panel end = panel("End_TutoriaL_GO", canvasGO, "教程完成", "你已经掌握了基本技巧。", "继续");
    callOnClick(end.button, t, "LoadLevel");
    // A child of the end panel with its own inactive state: showing the panel does not show the
    // reward, which the script has to switch on separately.
    GameObject* reward = ui("Completed_10K_COins_GO", end.go, {0, -60}, {700, 90}, false);
    reward->addComponent<engine::Image>()->setColor(engine::Color(0.7f, 0.55f, 0.1f, 0.9f));
    menu::text("Text", reward, "奖励：2500 银币", {0, 0}, {680, 80}, 40);

    // Leaving is always possible, whatever the lesson.
    callOnClick(menu::button("LeaveTutorialBtn", canvasGO, "退出教程", {830, 395}, {220, 70}), t,
         "LeaveTutorial");

    // The buttons carry method names only, so these pointers are what lets the script show and
    // hide the panels. Every panel built above is stored here; a new one needs a field and a line
    // in this list as well.
    t->Welcome_Border = welcome.go;
    t->Session1_Border_GO_1 = small.go;
    t->WalkingGrpGO = walks;
    t->Session1_Border_GO_2 = big.go;
    t->WalkingGrpGO_BIG = bigWalks;
    t->Session1_Border_GO_3 = punches.go;
    t->All_PUnches_GrpGO = punchTicks;
    t->Next_Event_Moves_GO = supers.go;
    t->Special_Move_GRP = superTicks;
    t->Next_Event_Block_GO = block.go;
    t->NextEvent_ClinchGO = clinch.go;
    t->NextEvent_ClinchGO_Hint = clinchHint.go;
    t->Next_Event_Ground = ground.go;
    t->Knee_Clinch_Border_GO = knee.go;
    t->KNee_CLinch_Hints_GO = kneeHint.go;
    t->Start_Specials_GO = rage.go;
    t->End_TutoriaL_GO = end.go;
    t->TakeDownHints_GO = takedownHint.go;
    t->Ground_Bottom_Hints = bottomHint.go;
    t->Free_Ground_Bottom_Clinch_Hints_GO = escapeHint.go;
    t->GroundHints_GO = groundHint.go;
    t->Submission_Hints_GO = submission.go;
    t->GroundGrp = groundTicks;
    t->AI_Tackled_Event_GO = reversal.go;
    t->Start_Ground_Bottom_Event = bottom.go;
    t->Critical_GO = critical.go;
    t->Boost = boost.go;
    t->CoinsGO = coins.go;
    t->Completed_10K_COins_GO = reward;
}

// A linker may leave out a library object that nobody refers to, and the registration below with
// it. A call to this function is such a reference.
const char* scenes::TutorialSceneName() { return kTutorial; }

namespace {
// The constructor runs during static initialisation, so the scene is known by name and index
// without anyone calling into this source.
const engine::SceneRegistration reg(scenes::kTutorial, scenes::kTutorialIndex,
                                    scenes::BuildTutorial);
}  // namespace
