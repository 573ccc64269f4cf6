/*
 * Runs a fight tutorial as a chain of lessons, with the current one held in lesson_. A start
 * method sets the stage and names the lesson, reports from the fight tick off what the player has
 * done, and the finished lesson starts a sequence that waits, puts everything back and shows the
 * panel for the next one. Reports that pass through inLesson are dropped outside their lesson.
 * Hints stop the game through the global time scale, and the method that closes a hint starts it
 * again, so each freeze needs its matching continue call.
 */
#include "match/TutorialScript.h"

#include "economy/Counters.h"
#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/CornerMiniGame.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/JoyStickShow.h"
#include "fight/LookAtScript.h"
#include "fight/RandomRage.h"
#include "fight/Tackle.h"
#include "fight/TouchScript.h"
#include "fighters/PlaySingleAudio.h"
#include "match/CameraScript.h"
#include "match/MatchUi.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Transform.h"
#include "platform/render/Texture.h"
#include "platform/ui/Input.h"
#include "platform/ui/VirtualJoystick.h"
#include "platform/ui/Widgets.h"

namespace match {

namespace {

using engine::GameObject;
using engine::Handle;
using Lesson = TutorialScript::Lesson;

const engine::Color kGreen(0, 1, 0, 1);

// A handle that is not set is skipped, here and in the helpers below, so a scene without one of
// the panels still runs through its lessons.
void show(const Handle<GameObject>& go, bool on) {
    if (go) go->setActive(on);
}

// Folds two cases into one null result, an object that is not set and an object without the
// component, so callers need a single test.
template <class T>
T* on(const Handle<GameObject>& go) {
    return go ? go->getComponent<T>() : nullptr;
}

template <class T>
void enable(const Handle<GameObject>& go, bool enabled) {
    if (T* c = on<T>(go)) c->setEnabled(enabled);
}

void trace(const std::string& line) { engine::Log::Info(line); }

void rebind(const Handle<GameObject>& go) {
    if (auto* anim = on<engine::Animator>(go)) anim->Rebind();
}

void place(const Handle<GameObject>& go, const engine::Vector3& pos, const engine::Vector3& euler) {
    if (!go) return;
    go->transform()->setPosition(pos);
    go->transform()->setEulerAngles(euler);
}

void setButtonSprite(const Handle<GameObject>& button, engine::Sprite* sprite) {
    if (auto* image = on<engine::Image>(button)) image->setSprite(sprite);
}

// Gives the lesson's name for log lines. The return after the switch covers a value that no case
// lists.
const char* lessonName(Lesson l) {
    switch (l) {
        case Lesson::None: return "none";
        case Lesson::SmallSteps: return "small steps";
        case Lesson::BigSteps: return "big steps";
        case Lesson::Punches: return "punches";
        case Lesson::SuperMoves: return "super moves";
        case Lesson::Blocking: return "blocking";
        case Lesson::Clinch: return "clinch";
        case Lesson::KneeClinch: return "knee clinch";
        case Lesson::GroundTop: return "ground top";
        case Lesson::GroundBottom: return "ground bottom";
        case Lesson::Rage: return "rage";
        case Lesson::Critical: return "critical";
        case Lesson::Ending: return "ending";
    }
    return "?";
}

}  // namespace

// --- start ---------------------------------------------------------------------------------

void TutorialScript::Start() {
    // This pose is where poseReset puts the camera back, so it has to be taken before a lesson
    // moves it. Reset_Rage_Event uses the saved rotation too.
    if (Main_Cam) {
        StartCamPos = Main_Cam->transform()->position();
        StartCamRotation = Main_Cam->transform()->eulerAngles();
    }
    // The stored choice picks the first panel here and the place to stop later: 0 runs everything,
    // 1 ends after the clinch, 2 starts at the takedown and ends with the ground fight, 3 starts
    // at the rage and critical part.
    GetSelected_Tutorial = engine::StoredSettings::GetInt("TutorialChoosen");
    if (GetSelected_Tutorial < 0 || GetSelected_Tutorial > 3) {
        // No panel belongs to another value: the whole tutorial runs instead of none of it.
        engine::Log::Warning("TutorialScript: stored \"TutorialChoosen\" " +
                             std::to_string(GetSelected_Tutorial) +
                             " is not a part of the tutorial; the whole tutorial runs");
        GetSelected_Tutorial = 0;
    }
    auto* input = on<fight::InputScript>(Player1GO);
    // Choices 0 and 1 open on the same welcome panel; only 0 also replaces entries of the
    // fighter's super move lists.
    switch (GetSelected_Tutorial) {
        case 0:
            if (input) {
                // The tutorial fighter's move set gives at least three of each; a shorter list
                // gets its entries replaced and nothing added.
                for (size_t i = 0; i < 3; ++i) {
                    // Each list is checked on its own. With three punches and two kicks, all three
                    // punches and both kicks are replaced, and the warning below is logged.
                    if (i < input->SuperPunchesF.size()) input->SuperPunchesF.at(i) = 100;
                    if (i < input->SuperKicksF.size()) input->SuperKicksF.at(i) = 32;
                }
                if (input->SuperPunchesF.size() < 3 || input->SuperKicksF.size() < 3)
                    engine::Log::Warning(
                        "TutorialScript: the fighter has fewer than three super punches or kicks");
            }
            show(Welcome_Border, true);
            break;
        case 1: show(Welcome_Border, true); break;
        case 2:
            // The same button value that Start_Ground_Tackle_Event sets when the lesson itself
            // begins.
            if (input) input->SuperBtn1Int = 3;
            show(Next_Event_Ground, true);
            break;
        default: show(Start_Specials_GO, true); break;
    }
    for (const auto& p : {Player1GO, Player2GO})
        if (auto* health = on<fight::HealthScript>(p)) health->TutorialBool = true;
    // The fighters' start marks, used by poseReset after the lessons. Reset_Rage_Event also takes
    // the heights and yaws from them, so they must hold the pose from before the first lesson.
    if (Player1GO) {
        StartPosPlayer1 = Player1GO->transform()->position();
        StartRotationPlayer1 = Player1GO->transform()->eulerAngles();
    }
    if (Player2GO) {
        StartPosPlayer2 = Player2GO->transform()->position();
        StartRotationPlayer2 = Player2GO->transform()->eulerAngles();
    }
    // Stored when the tutorial opens, not when it ends, so leaving halfway counts as a visit too.
    engine::StoredSettings::SetInt("TutorialVisited", 1);
}

void TutorialScript::Update() {
    // A development key that finishes the punching lesson from wherever the tutorial stands.
    // lesson_ is set by hand first, and the check starts the reset because all four flags are now
    // true.
    if (engine::DevInput::GetKeyDown(engine::KeyCode::Z)) {
        Jab_Bool = Hook_Bool = UpperCut_Bool = BodyPuncches_Bool = true;
        lesson_ = Lesson::Punches;
        Check_All_Punches_Done();
        trace("ZZ");
    }
    float dt = engine::Time::deltaTime();
    // Only these two lessons need work in each frame. Both wait for something the computer or a
    // random draw has to start, and both help it along when it does not come.
    if (lesson_ == Lesson::Rage) rageFallback(dt);
    if (lesson_ == Lesson::GroundBottom) bottomRetry(dt);
}

// Leaving the scene in the middle of a freeze must not leave the next scene frozen.
void TutorialScript::OnDestroy() {
    if (engine::Time::timeScale() == 0) engine::Time::setTimeScale(1);
}

// --- shared steps ----------------------------------------------------------------------------

bool TutorialScript::inLesson(const char* receiver, Lesson expected) {
    // Logs a stray report only the first time for each receiver: insert returns true in second
    // just when the name is new. A report that arrives in each frame therefore leaves one line in
    // the log and is still refused every time.
    if (lesson_ == expected) return true;
    if (loggedOutOfOrder_.insert(receiver).second)
        trace(std::string("TutorialScript: ") + receiver + " outside its lesson (" +
              lessonName(lesson_) + "), ignored");
    return false;
}

// When neither lesson matches, the call with the first one is sure to fail as well; it is made for
// its log line and its false result.
bool TutorialScript::inLesson(const char* receiver, Lesson a, Lesson b) {
    if (lesson_ == a || lesson_ == b) return true;
    return inLesson(receiver, a);
}

// Only the picture changes here. The progress lives in the flags, so a missing Image does not keep
// a lesson from being completed.
void TutorialScript::tick(const Handle<GameObject>& image) {
    if (auto* img = on<engine::Image>(image)) img->setColor(kGreen);
}

void TutorialScript::success() {
    if (auto* sound = getComponent<modes::PlaySingleAudio>()) sound->SucessSound();
}

// The four sound methods below share the one source on SoundGO, so a new clip takes the place of
// the clip set before it.
void TutorialScript::playClip(const Handle<engine::AudioClip>& clip) {
    auto* source = on<engine::AudioSource>(SoundGO);
    if (!source) return;
    source->setClip(clip.get());
    source->Play();
}

void TutorialScript::YouGotIt_Sound() { playClip(YouGotIt); }
void TutorialScript::Yess_Sound() { playClip(Yess); }
void TutorialScript::YouGotIt_Sound2() { playClip(YouGotI2); }
void TutorialScript::Cash_Sound() { playClip(CashSound); }

// Puts fighters and camera back on the poses saved in Start. The animators are rebound before the
// transforms are written, so the saved marks are what the fighters end up with.
void TutorialScript::poseReset() {
    rebind(Player1GO);
    rebind(Player2GO);
    place(Player1GO, StartPosPlayer1, StartRotationPlayer1);
    place(Player2GO, StartPosPlayer2, StartRotationPlayer2);
    place(Main_Cam, StartCamPos, StartCamRotation);
}

void TutorialScript::relayout() { ui::relayoutJoystick("Movement"); }

// Gives the player the stick and the touch input. The stick is laid out after it has been shown,
// and the touch script gets its tutorial flag before it is enabled, so it is already in tutorial
// mode when it starts to run.
void TutorialScript::controlsOn() {
    show(Joy_Stick_GO, true);
    if (auto* joy = JoyStick_Off_Check_Quit_GO.get()) joy->Playing_Bool = true;
    relayout();
    if (auto* touch = on<fight::TouchScript>(ControllerGO)) {
        touch->TutorialBool = true;
        touch->setEnabled(true);
    }
}

// The counterpart of controlsOn. It leaves the touch script's TutorialBool as it is, since the
// next controlsOn sets it again.
void TutorialScript::controlsOff() {
    enable<fight::TouchScript>(ControllerGO, false);
    show(Joy_Stick_GO, false);
    if (auto* joy = JoyStick_Off_Check_Quit_GO.get()) joy->Playing_Bool = false;
}

// Stops the computer in two ways: both components are disabled, and NoAttacksAIBool2 is set for
// the case that something enables them again. Start_Blocking_Event and Start_Rage_Event undo both.
void TutorialScript::computerOff() {
    enable<fight::AIMovement>(Player2GO, false);
    enable<fight::AICombat>(Player2GO, false);
    if (auto* ai = on<fight::AICombat>(Player2GO)) {
        ai->NoAttacksAIBool2 = true;
        ai->TutorialBool = true;
    }
}

// A freeze waits for its hint's button: without a hint the player can see (a missing or hidden
// panel) the game goes on instead of standing still for good.
void TutorialScript::freeze(const Handle<GameObject>& hint, const char* what) {
    show(hint, true);
    // Asked after the panel has been switched on: a panel can be active itself and still be hidden
    // by an inactive parent, and then its button cannot be pressed. Callers that must know whether
    // the game stopped look at the time scale afterwards.
    if (!hint || !hint->activeInHierarchy()) {
        engine::Log::Warning(std::string("TutorialScript: no hint panel to show for ") + what +
                             "; the game goes on");
        return;
    }
    engine::Time::setTimeScale(0);
}

void TutorialScript::unfreeze() { engine::Time::setTimeScale(1); }

// Switches only the Button component of the tap contest. The object stays visible, but presses no
// longer reach it while a hint is open.
void TutorialScript::tapButton(bool enabled) {
    if (auto* b = on<engine::Button>(MiniBarBtnGO)) b->setEnabled(enabled);
}

// --- tick rule -------------------------------------------------------------------------------

void TutorialScript::act(const char* receiver, const Action& a) {
    // The flag is tested before the lesson, so repeating an action already done is silent and
    // leaves no log line.
    if (this->*a.flag) return;
    if (!inLesson(receiver, a.lesson)) return;
    tick(this->*a.tick);
    // Has to be set before the check, which reads all flags of the lesson. With forward, backward
    // and left done, the report for right sets the fourth flag and the check right after it starts
    // the reset; in the other order the lesson would never complete.
    this->*a.flag = true;
    (this->*a.check)();
    success();
}

// This receiver and the ones down to TutorialBodyPunches only fill in an Action: the flag to set,
// the picture to tint, the lesson it belongs to and the check to run. A new action needs its flag
// added to the check as well, or the lesson ends without waiting for it.
void TutorialScript::RecieveResult_Moevemnt_Forward_1() {
    act("RecieveResult_Moevemnt_Forward_1", {&TutorialScript::ForwardBool,
                                              &TutorialScript::WalkForwardGO, Lesson::SmallSteps,
                                              &TutorialScript::CheckAllMovements_Done});
}
void TutorialScript::RecieveResult_Moevemnt_Backward_1() {
    act("RecieveResult_Moevemnt_Backward_1",
        {&TutorialScript::BackwardBool, &TutorialScript::WalkBackwardGO, Lesson::SmallSteps,
         &TutorialScript::CheckAllMovements_Done});
}
void TutorialScript::RecieveResult_Moevemnt_Left_1() {
    act("RecieveResult_Moevemnt_Left_1", {&TutorialScript::LEftBool, &TutorialScript::WalkLeftGO,
                                           Lesson::SmallSteps,
                                           &TutorialScript::CheckAllMovements_Done});
}
void TutorialScript::RecieveResult_Moevemnt_Right_1() {
    act("RecieveResult_Moevemnt_Right_1", {&TutorialScript::RightBool,
                                            &TutorialScript::WalkRightGO, Lesson::SmallSteps,
                                            &TutorialScript::CheckAllMovements_Done});
}
// The big steps have flags and pictures of their own, so small steps ticked off in the lesson
// before do not count here.
void TutorialScript::RecieveResult_Moevemnt_Forward_1_BIG() {
    act("RecieveResult_Moevemnt_Forward_1_BIG",
        {&TutorialScript::ForwardBool_BIG, &TutorialScript::WalkForwardGO_BIG, Lesson::BigSteps,
         &TutorialScript::CheckAllMovements_Done_BIG});
}
void TutorialScript::RecieveResult_Moevemnt_Backward_1_BIG() {
    act("RecieveResult_Moevemnt_Backward_1_BIG",
        {&TutorialScript::BackwardBool_BIG, &TutorialScript::WalkBackwardGO_BIG, Lesson::BigSteps,
         &TutorialScript::CheckAllMovements_Done_BIG});
}
void TutorialScript::RecieveResult_Moevemnt_Left_1_BIG() {
    act("RecieveResult_Moevemnt_Left_1_BIG",
        {&TutorialScript::LEftBool_BIG, &TutorialScript::WalkLeftGO_BIG, Lesson::BigSteps,
         &TutorialScript::CheckAllMovements_Done_BIG});
}
void TutorialScript::RecieveResult_Moevemnt_Right_1_BIG() {
    act("RecieveResult_Moevemnt_Right_1_BIG",
        {&TutorialScript::RightBool_BIG, &TutorialScript::WalkRightGO_BIG, Lesson::BigSteps,
         &TutorialScript::CheckAllMovements_Done_BIG});
}
void TutorialScript::Tutorial_Jab() {
    act("Tutorial_Jab", {&TutorialScript::Jab_Bool, &TutorialScript::Jabs_GO, Lesson::Punches,
                         &TutorialScript::Check_All_Punches_Done});
}
void TutorialScript::TutorialHooks() {
    act("TutorialHooks", {&TutorialScript::Hook_Bool, &TutorialScript::Hook_GO, Lesson::Punches,
                          &TutorialScript::Check_All_Punches_Done});
}
void TutorialScript::Tutorial_UpperCut() {
    act("Tutorial_UpperCut", {&TutorialScript::UpperCut_Bool, &TutorialScript::Uppercut_GO,
                              Lesson::Punches, &TutorialScript::Check_All_Punches_Done});
}
// Two names close to each other: BodyPuncches_Bool is the flag, while BodyPunches_Bool is the
// handle of the picture that turns green.
void TutorialScript::TutorialBodyPunches() {
    act("TutorialBodyPunches",
        {&TutorialScript::BodyPuncches_Bool, &TutorialScript::BodyPunches_Bool, Lesson::Punches,
         &TutorialScript::Check_All_Punches_Done});
}

// Follows the same order as act, but is written out because it also changes what the first attack
// button does. The flag test comes first, so a second press neither logs nor sets the button
// again.
void TutorialScript::PressedSuperPunch() {
    if (Super_Punch_Bool || !inLesson("PressedSuperPunch", Lesson::SuperMoves)) return;
    if (auto* input = on<fight::InputScript>(Player1GO)) input->SuperBtn1Int = 1;
    tick(Special_Move_GO1);
    Super_Punch_Bool = true;
    Check_ALL_Superpunches();
    success();
}

// The kick's twin of PressedSuperPunch, working on the second button. Either may come first; the
// one that sets the second flag completes the lesson.
void TutorialScript::PressedSuperKick1() {
    if (Super_Kick_Bool || !inLesson("PressedSuperKick1", Lesson::SuperMoves)) return;
    if (auto* input = on<fight::InputScript>(Player1GO)) input->SuperBtn2Int = 2;
    tick(Special_Move_GO2);
    Super_Kick_Bool = true;
    Check_ALL_Superpunches();
    success();
}

// --- completion checks -----------------------------------------------------------------------

void TutorialScript::CheckAllMovements_Done() {
    // Does not look at lesson_ itself but relies on its callers: act has checked the lesson before
    // it gets here. The same holds for the three checks below.
    if (ForwardBool && BackwardBool && LEftBool && RightBool)
        startSequence(Reset_With_Delay_Movment1(), "Reset_With_Delay_Movment1");
}

void TutorialScript::CheckAllMovements_Done_BIG() {
    if (ForwardBool_BIG && BackwardBool_BIG && LEftBool_BIG && RightBool_BIG)
        startSequence(Reset_With_Delay_Movment2(), "Reset_With_Delay_Movment2");
}

// Reached from act, from FakeFuncPunches and from the development key in Update. All of them set
// flags first and leave the decision to this test.
void TutorialScript::Check_All_Punches_Done() {
    if (Jab_Bool && Hook_Bool && UpperCut_Bool && BodyPuncches_Bool)
        startSequence(Reset_With_Delay_Punches(), "Reset_With_Delay_Punches");
}

void TutorialScript::Check_ALL_Superpunches() {
    if (!(Super_Punch_Bool && Super_Kick_Bool)) return;
    // The clip is played here because Reset_Super_Moves plays none. A skip through
    // Super_Moves_Done goes straight to the sequence and so has no clip.
    Yess_Sound();
    startSequence(Reset_Super_Moves(), "Reset_Super_Moves");
}

// --- stand-up lesson starts ------------------------------------------------------------------

void TutorialScript::Session_Movment_1() {
    // Two limits are set on the touch script for this lesson. No_BigSwipeBool is lifted by the
    // reset that follows, while No_Tutorial_Punches stays on through the big steps until
    // Start_Punching_Event clears it. lesson_ is set last, so reports count only once the stage is
    // ready.
    trace("Session_Movment_1");
    show(Welcome_Border, false);
    show(Session1_Border_GO_1, false);
    show(WalkingGrpGO, true);
    controlsOn();
    if (auto* touch = on<fight::TouchScript>(ControllerGO)) {
        touch->No_BigSwipeBool = true;
        touch->No_Tutorial_Punches = true;
    }
    lesson_ = Lesson::SmallSteps;
}

// The reset before this lesson has hidden the stick and disabled the touch input, so controlsOn is
// needed again. Punches are still held back by the flag from the first lesson.
void TutorialScript::Session_Movment_3() {
    show(Session1_Border_GO_2, false);
    show(WalkingGrpGO_BIG, true);
    controlsOn();
    lesson_ = Lesson::BigSteps;
}

void TutorialScript::Start_Punching_Event() {
    show(Session1_Border_GO_3, false);
    show(Players_Border_GO, true);
    show(All_PUnches_GrpGO, true);
    controlsOn();
    // Ends the limit set in Session_Movment_1. The later start methods clear it again because a
    // tutorial that begins at another part never passes through here.
    if (auto* touch = on<fight::TouchScript>(ControllerGO)) touch->No_Tutorial_Punches = false;
    lesson_ = Lesson::Punches;
}

void TutorialScript::Start_Super_Moves() {
    show(Next_Event_Moves_GO, false);
    show(AttackBar_GO, true);
    show(Special_Move_GRP, true);
    controlsOn();
    if (auto* touch = on<fight::TouchScript>(ControllerGO)) touch->No_Tutorial_Punches = false;
    lesson_ = Lesson::SuperMoves;
}

// The first lesson in which the computer fights: its movement and combat are enabled and
// NoAttacksAIBool2 is cleared, since either one alone would leave part of computerOff in force.
void TutorialScript::Start_Blocking_Event() {
    show(Next_Event_Block_GO, false);
    show(Block_GO1, true);
    controlsOn();
    if (auto* touch = on<fight::TouchScript>(ControllerGO)) touch->No_Tutorial_Punches = false;
    if (auto* health = on<fight::HealthScript>(Player1GO)) health->CountBlocking_Tutorial = true;
    enable<fight::AIMovement>(Player2GO, true);
    enable<fight::AICombat>(Player2GO, true);
    if (auto* ai = on<fight::AICombat>(Player2GO)) {
        ai->NoAttacksAIBool2 = false;
        ai->TutorialBool = true;
    }
    lesson_ = Lesson::Blocking;
}

void TutorialScript::clinchLesson(engine::Sprite* picture, int superButton, Lesson lesson,
                                  const Handle<GameObject>& panel) {
    // Hides all three attack buttons and then shows the first alone, with the picture of the move
    // to learn. Stick and touch input are switched off as well, so that the button is what the
    // player is left with.
    for (const auto& b : {ATTACK_Btn1, ATTACK_Btn2, ATTACK_Btn3}) show(b, false);
    show(panel, false);
    setButtonSprite(ATTACK_Btn1, picture);
    show(ATTACK_Btn1, true);
    show(AttackBar_GO, true);
    show(Joy_Stick_GO, false);
    if (auto* joy = JoyStick_Off_Check_Quit_GO.get()) joy->Playing_Bool = false;
    if (auto* touch = on<fight::TouchScript>(ControllerGO)) {
        touch->No_Tutorial_Punches = false;
        touch->TutorialBool = true;
        touch->setEnabled(false);
    }
    // Ties the visible button to the move: 4 for the clinch and 5 for the knee clinch, as passed
    // in by the two methods below.
    if (auto* input = on<fight::InputScript>(Player1GO)) input->SuperBtn1Int = superButton;
    if (auto* health = on<fight::HealthScript>(Player1GO)) health->CountBlocking_Tutorial = true;
    // The contest on MinibarGO is told about the tutorial before the clinch begins. ClinchDelay
    // shows the object later.
    if (auto* contest = on<fight::CornerMiniGame>(MinibarGO)) contest->TutorialBool = true;
    lesson_ = lesson;
}

void TutorialScript::Start_Clinch_Event() {
    clinchLesson(ClinchImage.get(), 4, Lesson::Clinch, NextEvent_ClinchGO);
}

// The second pass through the clinch. It differs in picture, button value, lesson and panel; the
// hint shown on the way is chosen by EndOF_CLinch_COutner, not by the lesson.
void TutorialScript::Start_Clinch_Event_Activ() {
    clinchLesson(ClinchImage_Knee.get(), 5, Lesson::KneeClinch, Knee_Clinch_Border_GO);
}

void TutorialScript::PressedClinchBtn() { trace("PRessed"); }

// --- skips -------------------------------------------------------------------------------------

void TutorialScript::Session_Movment_2() {
    // A skip runs the same sequence as a completed lesson, so both leave the stage in the same
    // state. The flags stay as they were; that does not matter, because reports are refused once
    // the sequence has left the lesson.
    if (inLesson("Session_Movment_2", Lesson::SmallSteps))
        startSequence(Reset_With_Delay_Movment1(), "Reset_With_Delay_Movment1");
}
void TutorialScript::Session_Movment_4() {
    if (inLesson("Session_Movment_4", Lesson::BigSteps))
        startSequence(Reset_With_Delay_Movment2(), "Reset_With_Delay_Movment2");
}
void TutorialScript::Session_Punches_Done() {
    if (inLesson("Session_Punches_Done", Lesson::Punches))
        startSequence(Reset_With_Delay_Punches(), "Reset_With_Delay_Punches");
}
// Unlike Session_Punches_Done, this skip sets the four flags and lets the check start the
// sequence. The pictures are not tinted, as act is not involved.
void TutorialScript::FakeFuncPunches() {
    if (!inLesson("FakeFuncPunches", Lesson::Punches)) return;
    Jab_Bool = Hook_Bool = UpperCut_Bool = BodyPuncches_Bool = true;
    Check_All_Punches_Done();
}
void TutorialScript::Super_Moves_Done() {
    if (inLesson("Super_Moves_Done", Lesson::SuperMoves))
        startSequence(Reset_Super_Moves(), "Reset_Super_Moves");
}

// --- reset sequences -------------------------------------------------------------------------
// Each leaves its lesson at once, so a second report or skip during the wait starts nothing.

engine::Sequence TutorialScript::Reset_With_Delay_Movment1() {
    // Leaving the lesson comes before the first wait. If it came after, a skip pressed during that
    // second would start the sequence again and reset the fighters twice.
    lesson_ = Lesson::None;
    Yess_Sound();
    co_await engine::WaitForSeconds{1.0f};
    // Done after the wait, so the last move can play on for a moment before the fighters jump back
    // to their marks.
    poseReset();
    controlsOff();
    relayout();
    show(WalkingGrpGO, false);
    // Big swipes were held back for the small steps only; the next lesson is about them.
    if (auto* touch = on<fight::TouchScript>(ControllerGO)) touch->No_BigSwipeBool = false;
    show(Session1_Border_GO_2, true);
}

// Same steps as after the small steps, leading to the punching panel. No touch limit is lifted
// here, as punches stay held back until that lesson starts.
engine::Sequence TutorialScript::Reset_With_Delay_Movment2() {
    lesson_ = Lesson::None;
    YouGotIt_Sound();
    co_await engine::WaitForSeconds{1.0f};
    poseReset();
    controlsOff();
    relayout();
    show(WalkingGrpGO_BIG, false);
    show(Session1_Border_GO_3, true);
}

engine::Sequence TutorialScript::Reset_With_Delay_Punches() {
    lesson_ = Lesson::None;
    YouGotIt_Sound2();
    co_await engine::WaitForSeconds{1.0f};
    poseReset();
    controlsOff();
    relayout();
    show(All_PUnches_GrpGO, false);
    show(Next_Event_Moves_GO, true);
}

engine::Sequence TutorialScript::Reset_Super_Moves() {
    lesson_ = Lesson::None;
    // Twice the wait of the movement and punch resets, which gives the super move more time before
    // the fighters are put back.
    co_await engine::WaitForSeconds{2.0f};
    poseReset();
    controlsOff();
    relayout();
    show(Special_Move_GRP, false);
    // The bar was shown by Start_Super_Moves. It is hidden here so that the blocking lesson starts
    // without attack buttons.
    show(AttackBar_GO, false);
    show(Next_Event_Block_GO, true);
}

// --- blocking --------------------------------------------------------------------------------

void TutorialScript::showBlockCount() {
    // Shows the count out of the three blocks that RecievesBlocks asks for. The 3 is part of the
    // text, so it has to change together with the limit there.
    ui::setText(BLock_Text, "你的阻挡   " + std::to_string(BlockCounterInt) + "/3");
}

void TutorialScript::RecievesBlocks() {
    // The first and second block only update the text to 1/3 and 2/3. The third tints the picture
    // and starts the reset, which leaves the lesson, so a fourth report stops at this line.
    if (!inLesson("RecievesBlocks", Lesson::Blocking)) return;
    success();
    ++BlockCounterInt;
    showBlockCount();
    if (BlockCounterInt >= 3 && !Send_Block_Event_Once) {
        tick(Block_GO1);
        Blocking_Done();
        // Keeps the text at 3/3 even when the counter had already passed the limit, and the flag
        // below lets the lesson end from here only once.
        BlockCounterInt = 3;
        showBlockCount();
        Send_Block_Event_Once = true;
    }
}

// Also registered by name, so it can be called without the count. It does not test the lesson;
// that is left to the caller.
void TutorialScript::Blocking_Done() {
    YouGotIt_Sound2();
    startSequence(Reset_Blocking_Event(), "Reset_Blocking_Event");
}

engine::Sequence TutorialScript::Reset_Blocking_Event() {
    lesson_ = Lesson::None;
    co_await engine::WaitForSeconds{0.9f};
    poseReset();
    // The computer has been fighting in this lesson, so it is stopped here as well; the earlier
    // resets had no need for it.
    computerOff();
    controlsOff();
    show(Block_GO1, false);
    show(AttackBar_GO, false);
    show(NextEvent_ClinchGO, true);
}

// --- clinch lessons --------------------------------------------------------------------------
// A clinch that starts outside the two clinch lessons (the computer's, in a later lesson) is
// fought as in any fight: no count, no freeze without a hint, no reset in the middle of
// another lesson.

void TutorialScript::FreezeTutorial_Clinch() {
    if (!inLesson("FreezeTutorial_Clinch", Lesson::Clinch, Lesson::KneeClinch)) return;
    // Counts clinches as they start, in spite of its name. The value picks the hint in
    // ClinchDelay, the panel to close in ContinueWithClinch and the next lesson in
    // Reset_ClinchEvent: 1 stands for the first clinch and 2 for the knee clinch.
    ++EndOF_CLinch_COutner;
    startSequence(ClinchDelay(), "ClinchDelay");
}

engine::Sequence TutorialScript::ClinchDelay() {
    co_await engine::WaitForSeconds{0.6f};
    // Asked again after the wait, because the clinch can be over within those 0.6 seconds. A
    // freeze would then stop the game under a hint that no longer fits.
    if (lesson_ != Lesson::Clinch && lesson_ != Lesson::KneeClinch) co_return;
    show(MinibarGO, true);
    // From the third clinch on, freeze gets an empty handle. That never stops the game; it only
    // leaves a warning in the log.
    if (EndOF_CLinch_COutner == 1)
        freeze(NextEvent_ClinchGO_Hint, "the clinch");
    else if (EndOF_CLinch_COutner == 2)
        freeze(KNee_CLinch_Hints_GO, "the knee clinch");
    else
        freeze({}, "a further clinch");
}

// Closes the hint that ClinchDelay chose by the same count and lets time run again. The tap button
// is enabled whether or not it was off, so the contest can be played in any case.
void TutorialScript::ContinueWithClinch() {
    if (EndOF_CLinch_COutner == 1) show(NextEvent_ClinchGO_Hint, false);
    if (EndOF_CLinch_COutner == 2) show(KNee_CLinch_Hints_GO, false);
    unfreeze();
    tapButton(true);
}

void TutorialScript::EndOf_Clinch_Event_Tutorial() {
    // Accepts both clinch lessons, since one sequence closes either of them and sorts out what
    // comes next.
    if (!inLesson("EndOf_Clinch_Event_Tutorial", Lesson::Clinch, Lesson::KneeClinch)) return;
    trace("END OF CLINCH EVENT");
    startSequence(Reset_ClinchEvent(), "Reset_ClinchEvent");
}

engine::Sequence TutorialScript::Reset_ClinchEvent() {
    lesson_ = Lesson::None;
    co_await engine::WaitForSeconds{1.25f};
    poseReset();
    computerOff();
    controlsOff();
    show(Block_GO1, false);
    show(AttackBar_GO, false);
    // With choice 1 the tutorial stops after the first clinch lesson, whatever the count.
    // Otherwise a count of 1 leads to the knee clinch and 2 to the ground part; any other count is
    // logged and shows no panel.
    if (GetSelected_Tutorial == 1)
        show(End_TutoriaL_GO, true);
    else if (EndOF_CLinch_COutner == 1)
        show(Knee_Clinch_Border_GO, true);
    else if (EndOF_CLinch_COutner == 2)
        show(Next_Event_Ground, true);
    else
        engine::Log::Warning("TutorialScript: clinch count " +
                             std::to_string(EndOF_CLinch_COutner) + " has no next lesson");
}

engine::Sequence TutorialScript::Reset_ClinchEvent_Knee() {
    lesson_ = Lesson::None;
    co_await engine::WaitForSeconds{1.25f};
    poseReset();
    computerOff();
    controlsOff();
    show(Block_GO1, false);
    show(AttackBar_GO, false);
    show(GetSelected_Tutorial == 1 ? End_TutoriaL_GO : Next_Event_Ground, true);
}

// --- takedown and the ground fight on top -----------------------------------------------------

void TutorialScript::groundButtonLesson() {
    // The setup shared by both ground lessons, built like clinchLesson: one attack button left,
    // with no stick and no touch input. It does not set the button's value or lesson_; the two
    // callers do what they need of that themselves.
    for (const auto& b : {ATTACK_Btn1, ATTACK_Btn2, ATTACK_Btn3}) show(b, false);
    setButtonSprite(ATTACK_Btn1, Ground_Tackle_Image.get());
    show(ATTACK_Btn1, true);
    show(AttackBar_GO, true);
    show(Joy_Stick_GO, false);
    if (auto* joy = JoyStick_Off_Check_Quit_GO.get()) joy->Playing_Bool = false;
    show(Next_Event_Ground, false);
    if (auto* touch = on<fight::TouchScript>(ControllerGO)) {
        touch->No_Tutorial_Punches = false;
        touch->TutorialBool = true;
        touch->setEnabled(false);
    }
}

void TutorialScript::Start_Ground_Tackle_Event() {
    groundButtonLesson();
    if (auto* health = on<fight::HealthScript>(Player1GO)) health->CountBlocking_Tutorial = true;
    if (auto* input = on<fight::InputScript>(Player1GO)) input->SuperBtn1Int = 3;
    if (auto* contest = on<fight::CornerMiniGame>(MinibarGO)) contest->TutorialBool = true;
    // The three guards that let the reversal, the submission hint and the ending happen once per
    // lesson. They are cleared before lesson_ is set, so a new run of the lesson gets all three
    // again.
    reversalShown_ = false;
    submissionHintAsked_ = false;
    groundTopEnding_ = false;
    lesson_ = Lesson::GroundTop;
}

void TutorialScript::FreezeTutorial_TakeDown() {
    if (!inLesson("FreezeTutorial_TakeDown", Lesson::GroundTop)) return;
    startSequence(Freeze_Takedown_Hints(), "Freeze_Takedown_Hints");
}

engine::Sequence TutorialScript::Freeze_Takedown_Hints() {
    co_await engine::WaitForSeconds{0.6f};
    // The lesson may have been left during the wait. Without this test the computer would be
    // switched on, and the game frozen, in the middle of something else.
    if (lesson_ != Lesson::GroundTop) co_return;
    if (auto* ai = on<fight::AICombat>(Player2GO)) {
        // closeGround reads this flag later to tell whether the fighters are still on the ground
        // when the lesson ends.
        ai->GroundBool2 = true;
        ai->setEnabled(true);
    }
    // Off while the hint is open, so that taps meant for the panel do not count in the contest.
    // ContinueWithGround enables it again.
    tapButton(false);
    freeze(TakeDownHints_GO, "the takedown");
    // When no hint could be shown the game was not frozen, and nobody will press the button that
    // leads to ContinueWithGround. The tap button is therefore given back here.
    if (engine::Time::timeScale() != 0) tapButton(true);
}

void TutorialScript::ContinueWithGround() {
    show(TakeDownHints_GO, false);
    unfreeze();
    tapButton(true);
}

// Has no lesson test: the counter in the sequence decides which hint appears, and the same report
// serves both ground lessons.
void TutorialScript::FreezeGround() { startSequence(FreezeGroundSequence(), "FreezeGround"); }
void TutorialScript::FreezeTutorial_Ground_PunchesHints() { FreezeGround(); }

engine::Sequence TutorialScript::FreezeGroundSequence() {
    co_await engine::WaitForSeconds{0.65f};
    // before holds the value from before the increment. The first ground phase sees 0 and gets the
    // hint for the top position, the second sees 1 and gets the one for the bottom, as does each
    // later one.
    int before = GroundCounter++;
    if (before == 0)
        freeze(GroundHints_GO, "the ground fight on top");
    else
        freeze(Ground_Bottom_Hints, "the ground fight from the bottom");
}

void TutorialScript::ContinueWithGround_Punches() {
    show(GroundHints_GO, false);
    unfreeze();
    // The group comes up only after the hint has been closed, so the two do not cover the screen
    // together.
    show(GroundGrp, true);
}

void TutorialScript::PressedHammer() {
    if (!inLesson("PressedHammer", Lesson::GroundTop)) return;
    // The reversal attempt and its hint come with the first hammer fist only.
    if (reversalShown_) {
        // Later hammer fists only tint the picture again; the sequence with the reversal is not
        // started a second time.
        tick(Hammer_GO);
        return;
    }
    reversalShown_ = true;
    startSequence(Freeze_Tackle_CLinchAI(), "Freeze_Tackle_CLinchAI");
}

engine::Sequence TutorialScript::Freeze_Tackle_CLinchAI() {
    // Counted from the press, the picture turns green after 1.0 seconds, the computer's reversal
    // begins after 1.2 and its hint freezes the game after 1.5. The lesson can end in each of
    // these gaps, so it is tested again before each step that would change the fight.
    co_await engine::WaitForSeconds{1.0f};
    tick(Hammer_GO);
    success();
    co_await engine::WaitForSeconds{0.2f};
    // A lesson that has ended in the meantime gets no reversal and no freeze.
    if (Submission_Bool || lesson_ != Lesson::GroundTop) co_return;
    tapButton(false);
    if (auto* tackle = on<fight::Tackle>(Player2GO)) tackle->Submission2(0);
    co_await engine::WaitForSeconds{0.3f};
    // Same test as above, but this time the tap button has already been switched off, so it has to
    // be enabled again before the sequence gives up.
    if (Submission_Bool || lesson_ != Lesson::GroundTop) {
        tapButton(true);
        co_return;
    }
    freeze(AI_Tackled_Event_GO, "the reversal");
    // No hint means no freeze and no call of Continue_Ground_After_Tackle, so the button is
    // enabled right here.
    if (engine::Time::timeScale() != 0) tapButton(true);
}

// The button behind the reversal hint: it undoes the three things Freeze_Tackle_CLinchAI did,
// namely the disabled tap button, the open panel and the stopped time.
void TutorialScript::Continue_Ground_After_Tackle() {
    tapButton(true);
    show(AI_Tackled_Event_GO, false);
    unfreeze();
}

void TutorialScript::PressedElbow() {
    if (!inLesson("PressedElbow", Lesson::GroundTop)) return;
    startSequence(Show_Elbow(), "Show_Elbow");
}

// Does not ask for the lesson again after the wait, as it touches only the picture and the sound
// and changes nothing in the fight.
engine::Sequence TutorialScript::Show_Elbow() {
    co_await engine::WaitForSeconds{1.0f};
    tick(Elbow_GO);
    success();
}

void TutorialScript::PressedSubmission() {
    if (!inLesson("PressedSubmission", Lesson::GroundTop)) return;
    // Freeze_Tackle_CLinchAI looks at this flag before each of its steps, so a submission that has
    // begun is not interrupted by the computer's reversal.
    Submission_Bool = true;
    tick(Susbmission_GO);
    success();
}

// The ground-top hint's button asks for the submission hint too: it is the only way the lesson
// goes on to its end.
void TutorialScript::FreezeSubmissionHints_FUNC() {
    if (!inLesson("FreezeSubmissionHints_FUNC", Lesson::GroundTop) || submissionHintAsked_) return;
    // Set before the wait of 3.25 seconds, so pressing the button again in that time does not
    // queue a second hint.
    submissionHintAsked_ = true;
    startSequence(FreezeSubmissionHints(), "FreezeSubmissionHints");
}

engine::Sequence TutorialScript::FreezeSubmissionHints() {
    co_await engine::WaitForSeconds{3.25f};
    if (lesson_ != Lesson::GroundTop) co_return;
    tapButton(false);
    freeze(Submission_Hints_GO, "the submission");
    // Without a panel nobody can press its button, and the lesson would have no way to its end.
    // The method behind the button is therefore called directly.
    if (engine::Time::timeScale() != 0) Continue_WithSubmissions();
}

void TutorialScript::Continue_WithSubmissions() {
    show(Submission_Hints_GO, false);
    tapButton(true);
    unfreeze();
    // The hint's button and the direct call can both lead here. Hint and time are put right on
    // each call, but the ending sequence is started only once.
    if (groundTopEnding_) return;
    groundTopEnding_ = true;
    startSequence(End_Of_GroundEvent_1(), "End_Of_GroundEvent_1");
}

engine::Sequence TutorialScript::End_Of_GroundEvent_1() {
    // lesson_ keeps its value during this wait, unlike in the stand-up resets, so the submission
    // the player has just been shown can still be reported and ticked off.
    co_await engine::WaitForSeconds{6.75f};
    lesson_ = Lesson::None;
    // Must come before GroundBool2 is cleared further down: closeGround reads that flag, and with
    // it already false it could take the fighters for standing and leave them on the ground.
    closeGround();
    YouGotIt_Sound();
    show(GroundGrp, false);
    // Choice 2 covers the ground part alone and ends on this panel; otherwise the fight from the
    // bottom follows.
    show(GetSelected_Tutorial == 2 ? End_TutoriaL_GO : Start_Ground_Bottom_Event, true);
    poseReset();
    enable<fight::AIMovement>(Player2GO, false);
    enable<fight::AICombat>(Player2GO, false);
    if (auto* ai = on<fight::AICombat>(Player2GO)) {
        ai->NoAttacksAIBool2 = true;
        ai->TutorialBool = false;
        ai->GroundBool2 = false;
    }
    controlsOff();
    show(Block_GO1, false);
    show(AttackBar_GO, false);
}

// The ground-top lesson ends on a timer, so the fighters may still be on the ground, or a tap
// contest (the computer's reversal, a submission) still open. As at a round break, both get up
// and the contest closes, and the grapples' delayed steps are dropped: none of it may carry into
// the next lesson (a stale reversal contest would end the next ground phase as it begins).
void TutorialScript::closeGround() {
    auto* ai = on<fight::AICombat>(Player2GO);
    auto* contest = on<fight::CornerMiniGame>(MinibarGO);
    // One of these flags is enough to count the contest as open. When none is set and the computer
    // is not marked as on the ground, there is nothing to close and the method returns without
    // touching the fighters.
    bool contestOpen = contest && (contest->PlayerTackleDown || contest->AI_TackleDownBool ||
                                   contest->PlayerGetTackledContinue ||
                                   contest->PlayerPlayer_On_Ground || contest->Clich_Stay_Event ||
                                   contest->Player1_DMG_MiniGame || contest->Player2_DMG_MiniGame);
    bool onGround = ai && ai->GroundBool2;
    if (!contestOpen && !onGround) return;
    trace("TutorialScript: the lesson ends with the fight on the ground; both fighters get up");
    for (const auto& p : {Player1GO, Player2GO})
        if (auto* tackle = on<fight::Tackle>(p)) tackle->stopAllSequences();
    // The sequences of both fighters are stopped before this call. In the other order a delayed
    // step could still run after the ground state has been cleared and bring part of it back.
    if (auto* tackle = on<fight::Tackle>(Player1GO)) tackle->DeactivateGround();
    if (contest) {
        contest->ResetMiniBarAll();
        contest->Clich_Stay_Event = false;
    }
    show(MinibarGO, false);
    tapButton(true);
    // What the dropped delayed steps would have cleared.
    if (auto* input = on<fight::InputScript>(Player1GO)) input->NoEventBool = false;
    if (ai) ai->NoEventBool = false;
}

// --- the ground fight from the bottom ---------------------------------------------------------

void TutorialScript::StartGroundBottom_Event() {
    show(Start_Ground_Bottom_Event, false);
    groundButtonLesson();
    // The guard and the timer are reset together with the lesson, because bottomRetry starts to
    // run with the next update that sees GroundBottom.
    lesson_ = Lesson::GroundBottom;
    bottomEnding_ = false;
    bottomSeconds_ = 0;
    if (auto* contest = on<fight::CornerMiniGame>(MinibarGO)) contest->TutorialBool = true;
    if (auto* ai = on<fight::AICombat>(Player2GO)) {
        // The first takedown is started at once; bottomRetry repeats the same call later if it
        // leads to nothing.
        ai->GroundFunction();
        ai->setEnabled(true);
    }
}

// The lesson goes on until the player has escaped from below. While the fighters stand with
// no grapple going on (the computer's takedown was defended or never started, or a ground phase
// ended without the escape: a submission, the computer standing up) the computer tries its
// takedown again every few seconds, after putting the fighters back on their start marks when
// they stand out of its range.
void TutorialScript::bottomRetry(float dt) {
    // END_Ground has been accepted but lesson_ is still GroundBottom for another 1.5 seconds.
    // Without this line a new takedown could start while the lesson is closing.
    if (bottomEnding_) return;
    auto* ai = on<fight::AICombat>(Player2GO);
    if (!ai) return;
    bool contest = MinibarGO && MinibarGO->activeSelf();
    // An open contest or a ground phase sets the timer back to 0, so the full waiting time starts
    // over once the fighters stand free again.
    if (contest || ai->GroundBool2) {
        bottomSeconds_ = 0;
        return;
    }
    bottomSeconds_ += dt;
    if (bottomSeconds_ < kBottomRetrySeconds) return;
    bottomSeconds_ = 0;
    auto* look = on<fight::LookAtScript>(Player2GO);
    // At a distance of 1.0 the takedown is tried at once; at 2.0 the fighters go back to their
    // marks and the try waits for another full period. A missing LookAtScript counts as out of
    // range.
    bool inRange = look && look->Distance > 0.35f && look->Distance < 1.5f;
    if (!inRange) {
        // Measured again before the next try.
        poseReset();
        return;
    }
    ai->GroundFunction();
}

// Leaves the tap button alone, since FreezeGroundSequence does not switch it off.
void TutorialScript::Continue_Bottom_Ground() {
    show(Ground_Bottom_Hints, false);
    unfreeze();
}

void TutorialScript::FreezeGround_bottom_Clinch_Hints() {
    startSequence(FreezeGround_Bottom_Clinch(), "FreezeGround_Bottom_Clinch");
}

engine::Sequence TutorialScript::FreezeGround_Bottom_Clinch() {
    co_await engine::WaitForSeconds{0.65f};
    // The button is off only for as long as the hint is open: Continue_Ground_Bootm_Clinch enables
    // it, or the last line does when no panel could be shown.
    tapButton(false);
    freeze(Free_Ground_Bottom_Clinch_Hints_GO, "the escape");
    if (engine::Time::timeScale() != 0) tapButton(true);
}

void TutorialScript::Continue_Ground_Bootm_Clinch() {
    show(Free_Ground_Bottom_Clinch_Hints_GO, false);
    unfreeze();
    tapButton(true);
}

void TutorialScript::END_Ground() {
    if (!inLesson("END_Ground", Lesson::GroundBottom) || bottomEnding_) return;
    // Refuses a second report during the wait in End_Of_GroundEvent and stops the retries of
    // bottomRetry for the same time.
    bottomEnding_ = true;
    startSequence(End_Of_GroundEvent(), "End_Of_GroundEvent");
}

engine::Sequence TutorialScript::End_Of_GroundEvent() {
    // Called after each wait and after each step that may wake the computer, so whatever has
    // enabled its components in between is undone. The lambda is a local of the sequence and stays
    // valid across the waits.
    auto computerStill = [this] {
        enable<fight::AICombat>(Player2GO, false);
        enable<fight::AIMovement>(Player2GO, false);
    };
    if (auto* ai = on<fight::AICombat>(Player2GO)) ai->NoAttacksAIBool2 = true;
    computerStill();
    co_await engine::WaitForSeconds{1.5f};
    lesson_ = Lesson::None;
    // Runs before poseReset, so the fighters are up and the contest is closed when they are put on
    // their marks, and before GroundBool2 is cleared, since it reads that flag.
    closeGround();
    computerStill();
    YouGotIt_Sound();
    show(GroundGrp, false);
    show(GetSelected_Tutorial == 2 ? End_TutoriaL_GO : Start_Specials_GO, true);
    poseReset();
    computerStill();
    if (auto* ai = on<fight::AICombat>(Player2GO)) {
        ai->NoAttacksAIBool2 = true;
        ai->TutorialBool = false;
        ai->GroundBool2 = false;
    }
    controlsOff();
    show(Block_GO1, false);
    show(AttackBar_GO, false);
    // The panel is already visible here; the computer is switched off once more after half a
    // second and again after a full one.
    co_await engine::WaitForSeconds{0.5f};
    computerStill();
    co_await engine::WaitForSeconds{0.5f};
    computerStill();
}

// --- rage ------------------------------------------------------------------------------------

void TutorialScript::Start_Rage_Event() {
    trace("START_RAGE");
    show(Players_Border_GO, true);
    show(Start_Specials_GO, false);
    enable<fight::AIMovement>(Player2GO, true);
    enable<fight::AICombat>(Player2GO, true);
    if (auto* ai = on<fight::AICombat>(Player2GO)) {
        ai->NoAttacksAIBool2 = false;
        ai->TutorialBool = true;
    }
    // The flag is set while the object may still be hidden, so the script already knows about the
    // tutorial when the next line makes it active.
    if (auto* rage = on<fight::RandomRage>(Rage_SoundGO)) rage->TutorialBool = true;
    show(Rage_SoundGO, true);
    enable<fight::TouchScript>(ControllerGO, true);
    show(Joy_Stick_GO, true);
    if (auto* joy = JoyStick_Off_Check_Quit_GO.get()) joy->Playing_Bool = true;
    if (auto* stick = engine::VirtualJoystick::Get("Movement")) {
        stick->Reset();
        stick->Relayout();
    }
    // The fallback counts from the start of this lesson, so the timer is cleared before lesson_
    // lets Update call rageFallback.
    rageSeconds_ = 0;
    lesson_ = Lesson::Rage;
}

// The rage comes by its own draw; when the draw keeps failing, the lesson brings it on itself
// so that the player is never left waiting for good.
void TutorialScript::rageFallback(float dt) {
    auto* rage = on<fight::RandomRage>(Rage_SoundGO);
    // RageBoolOnce ends the waiting in both cases: when the draw has brought the rage, and after
    // this method has done so itself and set the flag at its end.
    if (!rage || rage->RageBoolOnce) return;
    rageSeconds_ += dt;
    if (rageSeconds_ < kRageFallbackSeconds) return;
    trace("TutorialScript: the rage is brought on");
    rage->MoreDamage();
    rage->RageBool = true;
    rage->RageBoolOnce = true;
}

void TutorialScript::Reset_Rage_Event() {
    if (!inLesson("Reset_Rage_Event", Lesson::Rage)) return;
    lesson_ = Lesson::None;
    // Off before the fighters are turned by hand below, so the scripts do not turn them again.
    // Start_Critical enables both once the player goes on.
    enable<fight::LookAtScript>(Player1GO, false);
    enable<fight::LookAtScript>(Player2GO, false);
    trace("END_RAge");
    show(Critical_GO, true);
    show(Rage_SoundGO, false);
    // poseReset is not used here, because the critical lesson has marks of its own. Only the
    // animators are rebound, and the positions follow below.
    rebind(Player1GO);
    rebind(Player2GO);
    if (Main_Cam) Main_Cam->transform()->setEulerAngles(StartCamRotation);
    enable<fight::AIMovement>(Player2GO, false);
    enable<fight::AICombat>(Player2GO, false);
    if (auto* ai = on<fight::AICombat>(Player2GO)) {
        ai->NoAttacksAIBool2 = true;
        ai->TutorialBool = false;
    }
    enable<fight::TouchScript>(ControllerGO, false);
    show(Joy_Stick_GO, false);
    if (auto* joy = JoyStick_Off_Check_Quit_GO.get()) joy->Playing_Bool = false;
    show(Block_GO1, false);
    if (Player1GO && CriticalPos1) {
        engine::Vector3 mark = CriticalPos1->transform()->position();
        // Takes x and z from the mark but keeps the fighter's own height: a mark at (4, 1, 7) and
        // a start height of 0.2 give (4, 0.2, 7). The second fighter is placed in the same way.
        Player1GO->transform()->setPosition({mark.x, StartPosPlayer1.y, mark.z});
    }
    if (Player2GO && CriticalPos2) {
        engine::Vector3 mark = CriticalPos2->transform()->position();
        Player2GO->transform()->setPosition({mark.x, StartPosPlayer2.y, mark.z});
    }
    // Both fighters are turned about half a circle from their start yaw. With start yaws of 90 and
    // 270 the results are 269 and 450.5, the latter being the same direction as 90.5.
    if (Player1GO)
        Player1GO->transform()->setEulerAngles(
            {StartRotationPlayer1.x, StartRotationPlayer1.y + 179, StartRotationPlayer1.z});
    if (Player2GO)
        Player2GO->transform()->setEulerAngles(
            {StartRotationPlayer2.x, StartRotationPlayer2.y + 180.5f, StartRotationPlayer2.z});
    if (Main_Cam && CamPos2) Main_Cam->transform()->setPosition(CamPos2->transform()->position());
}

// --- critical --------------------------------------------------------------------------------

void TutorialScript::Start_Critical() {
    // The fighters are turned towards what they look at in one step before the scripts are
    // enabled, since Reset_Rage_Event has left them with fixed yaws.
    for (const auto& p : {Player1GO, Player2GO})
        if (auto* look = on<fight::LookAtScript>(p)) look->InstantRotation();
    enable<fight::LookAtScript>(Player1GO, true);
    enable<fight::LookAtScript>(Player2GO, true);
    enable<fight::TouchScript>(ControllerGO, true);
    show(Players_Border_GO, true);
    show(AttackBar_GO, true);
    // The bar comes up with its three buttons hidden.
    for (const auto& b : {ATTACK_Btn1, ATTACK_Btn2, ATTACK_Btn3}) show(b, false);
    show(Critical_GO, false);
    show(BodyPlayer1, true);
    show(BodyPlayer2, true);
    for (const auto& p : {Player1GO, Player2GO})
        if (auto* input = on<fight::InputScript>(p)) {
            input->BlockChanceF = 0;
            input->DodgeChance = 0;
        }
    enable<fight::AICombat>(Player2GO, true);
    if (auto* health = on<fight::HealthScript>(Player2GO)) {
        health->TutorialBool_Critical = false;
        // Leaves the counter one short of its limit: with MaxStepsCounter at 10 it starts at 9, so
        // a single further step fills it.
        health->CriticalCounter = health->MaxStepsCounter - 1;
        health->TutorialBool = true;
        health->CriticalInt = 5;
    }
    show(Joy_Stick_GO, true);
    if (auto* joy = JoyStick_Off_Check_Quit_GO.get()) joy->Playing_Bool = false;
    criticalEnding_ = false;
    lesson_ = Lesson::Critical;
}

// A knockout in the critical lesson ends it, once. Anywhere else it would skip the lessons
// still to come (a dazed player knocked out in the ground lesson, say): there the fallen
// fighter gets up and the lesson goes on.
void TutorialScript::CriticalEventEnd() {
    // Every other lesson, the pauses between lessons and the ending take this path, so a knockout
    // there never leads to the final sequence.
    if (lesson_ != Lesson::Critical) {
        // The knockout is reported before it has switched everything off.
        startSequence(getUpNextFrame(), "getUpNextFrame");
        return;
    }
    // lesson_ stays Critical during the 2.5 seconds before the ending, so the lesson test alone
    // would let a second report through.
    if (criticalEnding_) return;
    criticalEnding_ = true;
    startSequence(Critical_Delay_End(), "Critical_Delay_End");
}

engine::Sequence TutorialScript::getUpNextFrame() {
    co_await engine::NextFrame{};
    getUp();
}

void TutorialScript::getUp() {
    bool down = false;
    // Goes by each fighter's own flag, not by who reported, so both get up when both are down.
    for (const auto& p : {Player1GO, Player2GO})
        if (auto* health = on<fight::HealthScript>(p); health && health->DontCalcITonEndBool) {
            health->GetUpInTutorial();
            down = true;
        }
    // The fighter may have got up within the frame of delay, or the report had no knockout behind
    // it. Nothing is moved in that case.
    if (!down) {
        trace(std::string("TutorialScript: CriticalEventEnd with nobody down (") +
              lessonName(lesson_) + "), ignored");
        return;
    }
    // In the ending the fighter still gets up, but positions and controls are left alone, as
    // poseReset would pull the camera out of its closing animation.
    if (lesson_ == Lesson::Ending) return;
    engine::Log::Warning(std::string("TutorialScript: a knockout in the ") + lessonName(lesson_) +
                         " lesson; the fighter gets up and the lesson goes on");
    poseReset();
    // What the knockout switched off, as the lesson had it.
    switch (lesson_) {
        // These lessons are played with stick and touch input, so both are given back. The clinch
        // and ground lessons run on the attack button with the stick hidden, and they keep it that
        // way.
        case Lesson::SmallSteps:
        case Lesson::BigSteps:
        case Lesson::Punches:
        case Lesson::SuperMoves:
        case Lesson::Blocking:
        case Lesson::Rage:
            controlsOn();
            break;
        default:
            break;
    }
    // The two stand-up lessons in which the computer attacks. Its movement and attacks are allowed
    // again, or the player would have nothing to block and no opponent during the rage.
    if (lesson_ == Lesson::Blocking || lesson_ == Lesson::Rage) {
        enable<fight::AIMovement>(Player2GO, true);
        if (auto* ai = on<fight::AICombat>(Player2GO)) ai->NoAttacksAIBool2 = false;
    }
}

engine::Sequence TutorialScript::Critical_Delay_End() {
    co_await engine::WaitForSeconds{2.5f};
    // Changed only after the wait, so knockout reports up to this point meet criticalEnding_, and
    // later ones are handled by getUp as part of the ending.
    lesson_ = Lesson::Ending;
    trace("START_RAGE");
    trace("START_RAGE");
    show(GroundGrp, false);
    if (Main_Cam) {
        if (auto* anim = Main_Cam->getComponent<engine::Animator>()) {
            anim->setEnabled(true);
            anim->setApplyRootMotion(false);
            anim->Play("TutorialEndCam");
        }
        // The camera's own script is switched off, so that it does not work against the animation
        // just started on the same object.
        if (auto* cam = Main_Cam->getComponent<CameraScript>()) cam->setEnabled(false);
    }
    show(Player2GO, false);
    show(Player1GO, false);
    enable<fight::TouchScript>(ControllerGO, false);
    if (auto* joy = JoyStick_Off_Check_Quit_GO.get()) joy->Playing_Bool = false;
    show(Block_GO1, false);
    show(AttackBar_GO, false);
    show(Boost, true);
    // The stick is reset and laid out while it is still shown, and hidden only afterwards.
    if (auto* stick = engine::VirtualJoystick::Get("Movement")) {
        stick->Reset();
        stick->Relayout();
    }
    show(Joy_Stick_GO, false);
    if (auto* joy = JoyStick_Off_Check_Quit_GO.get()) joy->Playing_Bool = false;
}

// --- end panels, reward, exit ------------------------------------------------------------------

void TutorialScript::Start_Coins() {
    enable<fight::TouchScript>(ControllerGO, false);
    trace("Start_Coins");
    show(Boost, false);
    show(CoinsGO, true);
}

void TutorialScript::END_TUTORIAL() {
    enable<fight::TouchScript>(ControllerGO, false);
    trace("Start_Coins");
    show(CoinsGO, false);
    show(End_TutoriaL_GO, true);
    // One payment per panel: a second press in the same run pays nothing either.
    if (rewardChecked_) return;
    rewardChecked_ = true;
    if (engine::StoredSettings::GetInt("CompletedTutorial") != 0) return;
    show(Completed_10K_COins_GO, true);
    Cash_Sound();
    // Stored before the silver is added, so a run broken off between the two lines cannot be paid
    // a second time.
    engine::StoredSettings::SetInt("CompletedTutorial", 1);
    economy::AddToCounter("Silver", kRewardSilver);
}

// The first end of the tutorial leads on to the creator and marks the tutorial as ended, so a
// returning player goes back to the menu.
void TutorialScript::LoadLevel() {
    // The time scale is global. If the player leaves while a hint is open, it has to go back to 1
    // before the next scene loads.
    unfreeze();
    if (engine::StoredSettings::GetInt("FirstTimeTutorialEnded") != 0) {
        engine::SceneManager::LoadScene("MainMenu");
        return;
    }
    // Written before the scene is loaded, so the next end of the tutorial takes the branch to the
    // menu.
    engine::StoredSettings::SetInt("FirstTimeTutorialEnded", 1);
    engine::SceneManager::LoadScene("Customization");
}

// Leaves without marking the tutorial as ended, so a player who quits early is still led to the
// creator after finishing it for the first time.
void TutorialScript::LeaveTutorial() {
    unfreeze();
    engine::SceneManager::LoadScene("MainMenu");
}

// --- registry ----------------------------------------------------------------------------------

void TutorialScript::Reflect(engine::ClassBuilder<TutorialScript>& c) {
    using T = TutorialScript;
    // Calls by name go through these strings, so the spelling is part of the contract, odd as it
    // is. A renamed method keeps working only if its string stays the same, and a new receiver has
    // to be added here before it can be reached by name.
    c.method("RecieveResult_Moevemnt_Forward_1", &T::RecieveResult_Moevemnt_Forward_1)
        .method("RecieveResult_Moevemnt_Backward_1", &T::RecieveResult_Moevemnt_Backward_1)
        .method("RecieveResult_Moevemnt_Left_1", &T::RecieveResult_Moevemnt_Left_1)
        .method("RecieveResult_Moevemnt_Right_1", &T::RecieveResult_Moevemnt_Right_1)
        .method("RecieveResult_Moevemnt_Forward_1_BIG", &T::RecieveResult_Moevemnt_Forward_1_BIG)
        .method("RecieveResult_Moevemnt_Backward_1_BIG",
                &T::RecieveResult_Moevemnt_Backward_1_BIG)
        .method("RecieveResult_Moevemnt_Left_1_BIG", &T::RecieveResult_Moevemnt_Left_1_BIG)
        .method("RecieveResult_Moevemnt_Right_1_BIG", &T::RecieveResult_Moevemnt_Right_1_BIG)
        .method("Tutorial_Jab", &T::Tutorial_Jab)
        .method("TutorialHooks", &T::TutorialHooks)
        .method("Tutorial_UpperCut", &T::Tutorial_UpperCut)
        .method("TutorialBodyPunches", &T::TutorialBodyPunches)
        .method("RecievesBlocks", &T::RecievesBlocks)
        .method("FreezeTutorial_Clinch", &T::FreezeTutorial_Clinch)
        .method("EndOf_Clinch_Event_Tutorial", &T::EndOf_Clinch_Event_Tutorial)
        .method("FreezeTutorial_TakeDown", &T::FreezeTutorial_TakeDown)
        .method("FreezeGround", &T::FreezeGround)
        .method("FreezeGround_bottom_Clinch_Hints", &T::FreezeGround_bottom_Clinch_Hints)
        .method("END_Ground", &T::END_Ground)
        .method("Reset_Rage_Event", &T::Reset_Rage_Event)
        .method("CriticalEventEnd", &T::CriticalEventEnd)
        .method("Session_Movment_1", &T::Session_Movment_1)
        .method("Session_Movment_2", &T::Session_Movment_2)
        .method("Session_Movment_3", &T::Session_Movment_3)
        .method("Session_Movment_4", &T::Session_Movment_4)
        .method("Start_Punching_Event", &T::Start_Punching_Event)
        .method("Session_Punches_Done", &T::Session_Punches_Done)
        .method("FakeFuncPunches", &T::FakeFuncPunches)
        .method("Start_Super_Moves", &T::Start_Super_Moves)
        .method("PressedSuperPunch", &T::PressedSuperPunch)
        .method("PressedSuperKick1", &T::PressedSuperKick1)
        .method("Super_Moves_Done", &T::Super_Moves_Done)
        .method("Start_Blocking_Event", &T::Start_Blocking_Event)
        .method("Start_Clinch_Event", &T::Start_Clinch_Event)
        .method("PressedClinchBtn", &T::PressedClinchBtn)
        .method("ContinueWithClinch", &T::ContinueWithClinch)
        .method("Start_Clinch_Event_Activ", &T::Start_Clinch_Event_Activ)
        .method("Start_Ground_Tackle_Event", &T::Start_Ground_Tackle_Event)
        .method("ContinueWithGround", &T::ContinueWithGround)
        .method("FreezeTutorial_Ground_PunchesHints", &T::FreezeTutorial_Ground_PunchesHints)
        .method("ContinueWithGround_Punches", &T::ContinueWithGround_Punches)
        .method("PressedHammer", &T::PressedHammer)
        .method("PressedElbow", &T::PressedElbow)
        .method("PressedSubmission", &T::PressedSubmission)
        .method("Continue_Ground_After_Tackle", &T::Continue_Ground_After_Tackle)
        .method("FreezeSubmissionHints_FUNC", &T::FreezeSubmissionHints_FUNC)
        .method("Continue_WithSubmissions", &T::Continue_WithSubmissions)
        .method("StartGroundBottom_Event", &T::StartGroundBottom_Event)
        .method("Continue_Bottom_Ground", &T::Continue_Bottom_Ground)
        .method("Continue_Ground_Bootm_Clinch", &T::Continue_Ground_Bootm_Clinch)
        .method("Start_Rage_Event", &T::Start_Rage_Event)
        .method("Start_Critical", &T::Start_Critical)
        .method("Start_Coins", &T::Start_Coins)
        .method("END_TUTORIAL", &T::END_TUTORIAL)
        .method("LoadLevel", &T::LoadLevel)
        .method("LeaveTutorial", &T::LeaveTutorial)
        .method("YouGotIt_Sound", &T::YouGotIt_Sound)
        .method("Yess_Sound", &T::Yess_Sound)
        .method("YouGotIt_Sound2", &T::YouGotIt_Sound2)
        .method("Cash_Sound", &T::Cash_Sound)
        .method("CheckAllMovements_Done", &T::CheckAllMovements_Done)
        .method("CheckAllMovements_Done_BIG", &T::CheckAllMovements_Done_BIG)
        .method("Check_All_Punches_Done", &T::Check_All_Punches_Done)
        .method("Check_ALL_Superpunches", &T::Check_ALL_Superpunches)
        .method("Blocking_Done", &T::Blocking_Done)
        .field("GetSelected_Tutorial", &T::GetSelected_Tutorial)
        .field("BlockCounterInt", &T::BlockCounterInt)
        .field("EndOF_CLinch_COutner", &T::EndOF_CLinch_COutner)
        .field("GroundCounter", &T::GroundCounter)
        .field("Submission_Bool", &T::Submission_Bool)
        .field("Player1GO", &T::Player1GO)
        .field("Player2GO", &T::Player2GO)
        .field("ControllerGO", &T::ControllerGO)
        .field("Main_Cam", &T::Main_Cam);
}

ENGINE_REGISTER(TutorialScript);

}  // namespace match
