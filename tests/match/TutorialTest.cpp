// The tutorial scene: the start by the stored selection, the tick rule and the lessons driven
// through the controls and the panels' buttons, the resets back to the start poses, the
// freezes and their buttons, the soft-locks the lessons must not fall into, the reward paid
// once and the exit.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include "platform/animation/Animator.h"
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "app/TutorialRoad.h"
#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/Controller.h"
#include "fight/CornerMiniGame.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/RandomRage.h"
#include "fight/Tackle.h"
#include "fight/TouchScript.h"
#include "match/Ending.h"
#include "match/TutorialScript.h"
#include "fight/Tutorial_Send.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Transform.h"
#include "platform/device/Screen.h"
#include "platform/render/Audio.h"
#include "platform/ui/Input.h"
#include "platform/ui/VirtualJoystick.h"
#include "platform/ui/Widgets.h"
#include "scenes/Tutorial.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using match::TutorialScript;
using Lesson = TutorialScript::Lesson;
namespace S = engine::StoredSettings;

class Tutorial : public testing_support::EngineTest {
  protected:
    void open(std::optional<int> selection = 0) {
        if (selection) S::SetInt("TutorialChoosen", *selection);
        engine().loadSceneNow(scenes::TutorialSceneName());
        step();
        t = GameObject::Find("Tutorial")->getComponent<TutorialScript>();
    }
    GameObject* panel(const std::string& name) {
        engine::Transform* tr = GameObject::Find("TutorialCanvas")->transform()->find(name);
        if (!tr) throw std::runtime_error("no panel " + name);
        return tr->gameObject();
    }
    bool shown(const std::string& name) { return panel(name)->activeInHierarchy(); }
    // Clicks the live button that calls the tutorial's method, as a finger would.
    void press(const char* method, const char* cls = "TutorialScript") {
        engine::Button* b = engine::UiQuery::findButton(cls, method);
        ASSERT_NE(b, nullptr) << "no live button for " << method;
        engine::UiQuery::clickWidget(*b);
        step(2);
    }
    void pressPanel(const std::string& name) {
        engine::UiQuery::clickObject("TutorialCanvas/" + name + "/Button");
        step(2);
    }
    // Game seconds; a frozen game ends the wait after the frames those seconds would take.
    void runSeconds(double s) {
        double end = engine().time() + s;
        for (int frames = static_cast<int>(s * 60) + 2; frames > 0 && engine().time() < end - 1e-6;
             --frames)
            step();
    }
    bool runUntil(const std::function<bool()>& done, double maxSeconds) {
        for (int frames = static_cast<int>(maxSeconds * 60) + 2; frames > 0; --frames) {
            if (done()) return true;
            step();
        }
        return done();
    }
    GameObject& fighter(int n) { return *GameObject::Find(n == 1 ? "Player1" : "Player2"); }
    bool green(const engine::Handle<GameObject>& tick) {
        engine::Color c = tick->getComponent<engine::Image>()->color();
        return c.r == 0 && c.g == 1 && c.b == 0 && c.a == 1;
    }
    engine::AudioSource* successSource() {
        return GameObject::Find("Tutorial")->getComponent<engine::AudioSource>();
    }
    // A far push of the joystick for a moment.
    void push(float dx, float dy, int frames = 20) {
        auto& q = engine::Input::queue();
        engine::VirtualJoystick* stick = engine::VirtualJoystick::Get("Movement");
        ASSERT_NE(stick, nullptr);
        engine::Vector2 c = stick->area().center();
        q.touchDown(1, c.x, c.y);
        step();
        q.touchMove(1, c.x + dx * stick->radius(), c.y + dy * stick->radius());
        step(frames);
        q.touchUp(1);
        step(40);
    }
    TutorialScript* t = nullptr;
};

// --- the start --------------------------------------------------------------------------------

struct StartCase {
    const char* name;
    std::optional<int> stored;
    const char* firstPanel;
    bool superMovesReplaced;
    int superButton1;
    bool logged;  // a value that is no part of the tutorial is named in a warning
};

class TutorialStart : public Tutorial, public ::testing::WithParamInterface<StartCase> {};

TEST_P(TutorialStart, TheStoredSelectionPicksTheFirstPanel) {
    const StartCase& c = GetParam();
    open(c.stored);
    auto& input = *fighter(1).getComponent<fight::InputScript>();
    EXPECT_EQ(t->GetSelected_Tutorial, c.stored && *c.stored >= 0 && *c.stored <= 3 ? *c.stored : 0);
    for (const char* p : {"Welcome_Border", "Next_Event_Ground", "Start_Specials_GO"})
        EXPECT_EQ(shown(p), std::string(p) == c.firstPanel) << p;
    ASSERT_GE(input.SuperPunchesF.size(), 3u);
    ASSERT_GE(input.SuperKicksF.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(input.SuperPunchesF.at(i) == 100, c.superMovesReplaced);
        EXPECT_EQ(input.SuperKicksF.at(i) == 32, c.superMovesReplaced);
    }
    EXPECT_EQ(input.SuperBtn1Int, c.superButton1);
    EXPECT_EQ(S::GetInt("TutorialVisited"), 1);
    EXPECT_TRUE(fighter(1).getComponent<fight::HealthScript>()->TutorialBool);
    EXPECT_TRUE(fighter(2).getComponent<fight::HealthScript>()->TutorialBool);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(log.contains(engine::LogLevel::Warning, "\"TutorialChoosen\""), c.logged);
    // The computer waits as the scene has it, whichever part starts: still, without strikes or
    // grapples of its own, and with its critical meter (like the player's) not counting.
    auto* ai = fighter(2).getComponent<fight::AICombat>();
    EXPECT_FALSE(ai->enabled());
    EXPECT_FALSE(fighter(2).getComponent<fight::AIMovement>()->enabled());
    EXPECT_TRUE(ai->NoAttacksAIBool2);
    EXPECT_TRUE(ai->TutorialBool);
    for (int n : {1, 2})
        EXPECT_TRUE(fighter(n).getComponent<fight::HealthScript>()->TutorialBool_Critical) << n;
}

INSTANTIATE_TEST_SUITE_P(
    Selections, TutorialStart,
    ::testing::Values(StartCase{"Missing", std::nullopt, "Welcome_Border", true, 0, false},
                      StartCase{"All", 0, "Welcome_Border", true, 0, false},
                      StartCase{"StandUp", 1, "Welcome_Border", false, 0, false},
                      StartCase{"Ground", 2, "Next_Event_Ground", false, 3, false},
                      StartCase{"RageCritical", 3, "Start_Specials_GO", false, 0, false},
                      StartCase{"TooLarge", 7, "Welcome_Border", true, 0, true},
                      StartCase{"Negative", -1, "Welcome_Border", true, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tutorial, OpensWithoutAStoredPlayerOrGameMode) {
    open(std::nullopt);
    step(30);
    EXPECT_EQ(errors(), "");
    for (auto* picture : {t->ClinchImage.get(), t->ClinchImage_Knee.get(), t->Ground_Tackle_Image.get()})
        EXPECT_NE(picture, nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Tutorial");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 18);
}

// --- stand-up lessons through the controls ------------------------------------------------------

TEST_F(Tutorial, StepLessonsTickEachDirectionOnceAndResetThePoses) {
    open(0);
    pressPanel("Welcome_Border");
    ASSERT_TRUE(shown("Session1_Border_GO_1"));
    press("Session_Movment_1");
    ASSERT_EQ(t->lesson(), Lesson::SmallSteps);
    EXPECT_TRUE(shown("WalkingGrpGO"));
    // The stick's x runs along the fighters' line (forward to the right), its y sideways. The
    // success sound sets its clip on the tutorial's source when it plays.
    successSource()->setClip(nullptr);
    push(1, 0);
    EXPECT_TRUE(t->ForwardBool) << "the forward step's clip reports through the relay";
    EXPECT_TRUE(green(t->WalkForwardGO));
    EXPECT_NE(successSource()->clip(), nullptr);
    successSource()->setClip(nullptr);
    push(1, 0);
    EXPECT_EQ(successSource()->clip(), nullptr) << "a second report of a done step plays nothing";
    push(-1, 0);
    EXPECT_TRUE(t->BackwardBool) << "a full push still gives a small step";
    EXPECT_FALSE(t->BackwardBool_BIG);
    push(0, 1);
    push(0, -1);
    EXPECT_TRUE(t->LEftBool && t->RightBool);
    EXPECT_EQ(t->lesson(), Lesson::None);
    ASSERT_TRUE(runUntil([&] { return shown("Session1_Border_GO_2"); }, 1.1));
    EXPECT_FALSE(shown("WalkingGrpGO"));
    EXPECT_FALSE(fighter(1).getComponent<fight::TouchScript>() &&
                 GameObject::Find("GameLogic")->getComponent<fight::TouchScript>()->enabled());
    EXPECT_EQ(fighter(1).transform()->position(), t->StartPosPlayer1);
    EXPECT_EQ(fighter(2).transform()->position(), t->StartPosPlayer2);
    EXPECT_EQ(fighter(1).transform()->eulerAngles(), t->StartRotationPlayer1);
    press("Session_Movment_3");
    push(-1, 0);
    EXPECT_TRUE(t->BackwardBool_BIG) << "the same push is a big step in the big-step lesson";
}

TEST_F(Tutorial, ReportsOutsideTheirLessonChangeNothing) {
    open(0);
    t->RecieveResult_Moevemnt_Forward_1();
    t->Tutorial_Jab();
    t->RecievesBlocks();
    t->EndOf_Clinch_Event_Tutorial();
    t->FreezeTutorial_Clinch();
    t->END_Ground();
    t->Reset_Rage_Event();
    t->CriticalEventEnd();
    runSeconds(2);
    EXPECT_FALSE(t->ForwardBool || t->Jab_Bool);
    EXPECT_EQ(t->BlockCounterInt, 0);
    EXPECT_EQ(t->EndOF_CLinch_COutner, 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(shown("Welcome_Border"));
    for (const char* p : {"Knee_Clinch_Border_GO", "Critical_GO", "Boost", "Start_Specials_GO"})
        EXPECT_FALSE(shown(p)) << p;
}

TEST_F(Tutorial, PunchSuperAndBlockLessonsLeadOnToTheClinch) {
    open(0);
    t->Session_Movment_1();
    t->Session_Movment_2();  // the skip button
    runSeconds(1.1);
    t->Session_Movment_3();
    t->Session_Movment_4();
    runSeconds(1.1);
    ASSERT_TRUE(shown("Session1_Border_GO_3"));
    press("Start_Punching_Event");
    for (const char* r : {"Tutorial_Jab", "TutorialHooks", "Tutorial_UpperCut"})
        engine().callMethod(*t, r, {});
    EXPECT_EQ(t->lesson(), Lesson::Punches);
    engine().callMethod(*t, "TutorialBodyPunches", {});
    EXPECT_TRUE(green(t->BodyPunches_Bool));
    runSeconds(1.1);
    ASSERT_TRUE(shown("Next_Event_Moves_GO"));
    press("Start_Super_Moves");
    press("PressedSuperPunch");
    EXPECT_TRUE(t->Super_Punch_Bool);
    press("PressedSuperKick1");
    EXPECT_TRUE(t->Super_Kick_Bool);
    runSeconds(2.1);
    ASSERT_TRUE(shown("Next_Event_Block_GO"));
    press("Start_Blocking_Event");
    auto* ai = fighter(2).getComponent<fight::AICombat>();
    EXPECT_TRUE(ai->enabled());
    EXPECT_FALSE(ai->NoAttacksAIBool2);
    for (int i = 0; i < 4; ++i) t->RecievesBlocks();
    EXPECT_EQ(t->BLock_Text->text(), "你的阻挡   3/3");
    EXPECT_EQ(t->BlockCounterInt, 3);
    runSeconds(1.0);
    EXPECT_TRUE(shown("NextEvent_ClinchGO"));
    EXPECT_FALSE(ai->enabled());
}

// A clinch freezes the fight with its hint; the hint's button lets it go on, and the end of the
// clinch (won or lost) leads to the knee clinch, or to the end with selection 1.
struct ClinchCase {
    const char* name;
    int selection;
    const char* next;
};
class TutorialClinch : public Tutorial, public ::testing::WithParamInterface<ClinchCase> {};

TEST_P(TutorialClinch, FreezesUntilTheHintsButtonAndEndsWithTheClinch) {
    open(GetParam().selection);
    t->Start_Clinch_Event();
    EXPECT_EQ(fighter(1).getComponent<fight::InputScript>()->SuperBtn1Int, 4);
    press("SuperBtn1", "InputScript");
    ASSERT_TRUE(runUntil([&] { return engine::Time::timeScale() == 0; }, 3)) << errors();
    EXPECT_TRUE(shown("NextEvent_ClinchGO_Hint"));
    EXPECT_EQ(t->EndOF_CLinch_COutner, 1);
    step(30);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "only the hint's button ends the freeze";
    press("ContinueWithClinch");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(shown("NextEvent_ClinchGO_Hint"));
    // Nobody taps: the clinch time runs out, and the lesson passes all the same.
    ASSERT_TRUE(runUntil([&] { return shown(GetParam().next); }, 30)) << errors();
}

INSTANTIATE_TEST_SUITE_P(Selections, TutorialClinch,
                         ::testing::Values(ClinchCase{"All", 0, "Knee_Clinch_Border_GO"},
                                           ClinchCase{"StandUp", 1, "End_TutoriaL_GO"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- soft-locks -----------------------------------------------------------------------------

// The computer's own clinch in the critical lesson, with the tap contest still reporting to the
// tutorial from the clinch lessons: a third clinch start, which has no hint to show.
TEST_F(Tutorial, AComputersClinchInTheCriticalLessonNeverFreezes) {
    open(3);
    t->Start_Rage_Event();
    t->Reset_Rage_Event();
    press("Start_Critical");
    step(10);
    t->EndOF_CLinch_COutner = 2;
    auto* contest = t->MinibarGO->getComponent<fight::CornerMiniGame>();
    contest->TutorialBool = true;
    fighter(2).getComponent<fight::AICombat>()->ClinchFunction();
    ASSERT_TRUE(contest->Clich_Stay_Event) << "the computer's clinch has begun";
    runSeconds(1.5);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(t->EndOF_CLinch_COutner, 2);
    // Nobody taps: the clinch ends by itself, and the critical lesson goes on.
    ASSERT_TRUE(runUntil([&] { return !contest->Clich_Stay_Event; }, 10)) << errors();
    runSeconds(1.5);
    EXPECT_EQ(t->lesson(), Lesson::Critical) << "no clinch reset in the middle of the lesson";
    for (const char* p : {"NextEvent_ClinchGO_Hint", "KNee_CLinch_Hints_GO", "Next_Event_Ground",
                          "Knee_Clinch_Border_GO"})
        EXPECT_FALSE(shown(p)) << p;
}

TEST_F(Tutorial, AFreezeWithoutAHintToShowLetsTheGameGoOn) {
    open(2);
    t->TakeDownHints_GO = nullptr;
    t->Start_Ground_Tackle_Event();
    t->FreezeTutorial_TakeDown();
    runSeconds(1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(t->MiniBarBtnGO->getComponent<engine::Button>()->enabled());
}

TEST_F(Tutorial, ARageThatDoesNotComeIsBroughtOn) {
    open(3);
    GameObject::Find("Tutorial")->getComponent<TutorialScript>();
    auto* rage = t->Rage_SoundGO->getComponent<fight::RandomRage>();
    ASSERT_FALSE(rage->AIBool);
    rage->RandomRangePercentage = 0;  // its own draw never succeeds
    press("Start_Rage_Event");
    ASSERT_TRUE(runUntil([&] { return shown("Critical_GO"); }, 30)) << errors();
    // The fighters stand on the critical marks at their start heights, turned round.
    engine::Vector3 p1 = fighter(1).transform()->position();
    engine::Vector3 mark = t->CriticalPos1->transform()->position();
    EXPECT_FLOAT_EQ(p1.x, mark.x);
    EXPECT_FLOAT_EQ(p1.z, mark.z);
    EXPECT_FLOAT_EQ(p1.y, t->StartPosPlayer1.y);
    EXPECT_NEAR(fighter(1).transform()->eulerAngles().y,
                std::fmod(t->StartRotationPlayer1.y + 179, 360.0f), 1e-3);
    EXPECT_NEAR(fighter(2).transform()->eulerAngles().y,
                std::fmod(t->StartRotationPlayer2.y + 180.5f, 360.0f), 1e-3);
}

TEST_F(Tutorial, LifeAtZeroOnTheGroundStartsNoEnding) {
    open(2);
    auto* health = fighter(2).getComponent<fight::HealthScript>();
    health->LifeFloat = -1e6f;
    health->GetLifeGround(1);
    EXPECT_GT(health->life, 0);
    step(30);
    auto* ending = GameObject::Find("GameLogic")->getComponent<match::Ending>();
    EXPECT_FALSE(ending->EndingOnGroundBool);
    EXPECT_FALSE(GameObject::Find("Canvas")->transform()->find("WinBoard")->gameObject()->activeSelf());
}

// A stand-up knockout outside the critical lesson (the fighters' life is refilled every 0.5 s,
// so only a burst of hits gets there) must not run the critical lesson's end: the fallen
// fighter gets up and its lesson goes on as before.
struct KnockoutCase {
    const char* name;
    int selection;
    int fallen;
    Lesson lesson;
};
class TutorialKnockout : public Tutorial, public ::testing::WithParamInterface<KnockoutCase> {};

TEST_P(TutorialKnockout, TheFallenFighterGetsUpAndTheLessonGoesOn) {
    const KnockoutCase& c = GetParam();
    open(c.selection);
    if (c.lesson == Lesson::Blocking)
        t->Start_Blocking_Event();
    else
        t->Start_Rage_Event();
    step(30);
    auto* health = fighter(c.fallen).getComponent<fight::HealthScript>();
    health->LifeFloat = -1e6f;
    health->GetLife2();
    step(2);
    ASSERT_EQ(t->lesson(), c.lesson);
    EXPECT_FALSE(health->DontCalcITonEndBool);
    EXPECT_EQ(health->life, health->StartLife);
    EXPECT_TRUE(GameObject::Find("GameLogic")->getComponent<fight::Controller>()->enabled());
    EXPECT_TRUE(GameObject::Find("GameLogic")->getComponent<fight::TouchScript>()->enabled());
    EXPECT_TRUE(fighter(2).getComponent<fight::AIMovement>()->enabled());
    EXPECT_FALSE(fighter(2).getComponent<fight::AICombat>()->NoAttacksAIBool2);
    // Back on the start marks (the bodies settle on the floor after the reset).
    for (int n : {1, 2}) {
        engine::Vector3 at = fighter(n).transform()->position();
        engine::Vector3 mark = n == 1 ? t->StartPosPlayer1 : t->StartPosPlayer2;
        EXPECT_NEAR(at.x, mark.x, 1e-3f) << n;
        EXPECT_NEAR(at.z, mark.z, 1e-3f) << n;
    }
    runSeconds(3);
    EXPECT_EQ(t->lesson(), c.lesson);
    EXPECT_FALSE(shown("Boost"));
    EXPECT_TRUE(t->Player1GO->activeSelf() && t->Player2GO->activeSelf());
    EXPECT_FALSE(GameObject::Find("Canvas")->transform()->find("WinBoard")->gameObject()->activeSelf());
    // Hits count again.
    health->LifeFloat = -100;
    health->GetLife2();
    EXPECT_LT(health->life, health->StartLife);
}

INSTANTIATE_TEST_SUITE_P(Lessons, TutorialKnockout,
                         ::testing::Values(KnockoutCase{"PlayerInBlocking", 0, 1, Lesson::Blocking},
                                           KnockoutCase{"ComputerInRage", 3, 2, Lesson::Rage}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tutorial's daze never ends by itself, so a meter that filled in an early lesson would
// leave the player dazed for good and knocked out a few hits later: the meters count only in
// the critical lesson, and only the computer's.
TEST_F(Tutorial, OnlyTheComputersCriticalMeterCountsAndOnlyInTheCriticalLesson) {
    open(0);
    t->Start_Blocking_Event();
    auto* player = fighter(1).getComponent<fight::HealthScript>();
    auto* computer = fighter(2).getComponent<fight::HealthScript>();
    for (int i = 0; i < 3 * player->MaxStepsCounter + 10; ++i) {
        for (auto* h : {player, computer}) {
            h->LifeFloat = -5;
            h->GetLife2();
        }
        step();
    }
    EXPECT_EQ(player->CriticalCounter, 0);
    EXPECT_FALSE(player->CriticalDamageBool || computer->CriticalDamageBool);
    EXPECT_EQ(t->lesson(), Lesson::Blocking);
    t->Start_Critical();
    EXPECT_FALSE(computer->TutorialBool_Critical);
    EXPECT_TRUE(player->TutorialBool_Critical);
}

// The ground-top lesson ends on its timer; a reversal contest the computer opened then must not
// decide the next lesson's takedown: the fighters get up, the contest closes, and in the lesson
// from below the computer's takedown holds the player on the ground.
TEST_F(Tutorial, TheGroundTopLessonsEndClosesItsContest) {
    open(0);
    t->Start_Ground_Tackle_Event();
    t->GroundCounter = 1;  // the lesson's own ground phase
    auto* contest = t->MinibarGO->getComponent<fight::CornerMiniGame>();
    fighter(2).getComponent<fight::Tackle>()->Submission2(0);  // the computer's reversal
    ASSERT_TRUE(contest->PlayerGetTackledContinue);
    t->FreezeSubmissionHints_FUNC();
    ASSERT_TRUE(runUntil([&] { return shown("Submission_Hints_GO"); }, 4)) << errors();
    press("Continue_WithSubmissions");
    ASSERT_TRUE(runUntil([&] { return shown("Start_Ground_Bottom_Event"); }, 8)) << errors();
    auto* ai = fighter(2).getComponent<fight::AICombat>();
    EXPECT_FALSE(contest->PlayerGetTackledContinue || contest->AI_TackleDownBool ||
                 contest->PlayerPlayer_On_Ground || contest->Player1_DMG_MiniGame);
    EXPECT_FALSE(t->MinibarGO->activeSelf());
    EXPECT_FALSE(ai->GroundBool2);
    EXPECT_EQ(fighter(1).transform()->position(), t->StartPosPlayer1);

    press("StartGroundBottom_Event");
    ASSERT_TRUE(runUntil([&] { return shown("Ground_Bottom_Hints"); }, 10)) << errors();
    press("Continue_Bottom_Ground");
    runSeconds(3);
    EXPECT_TRUE(ai->GroundBool2) << "the player still lies underneath";
    EXPECT_EQ(t->lesson(), Lesson::GroundBottom);
}

// The lesson from below ends only with a won escape: a ground phase that ends some other way
// (here the computer stands up) brings the computer's takedown again.
TEST_F(Tutorial, TheLessonFromBelowGoesOnUntilTheEscape) {
    open(0);
    t->GroundCounter = 1;  // the ground-top lesson's phase
    t->StartGroundBottom_Event();
    ASSERT_TRUE(runUntil([&] { return shown("Ground_Bottom_Hints"); }, 10)) << errors();
    press("Continue_Bottom_Ground");
    EXPECT_EQ(t->GroundCounter, 2);
    auto* ai = fighter(2).getComponent<fight::AICombat>();
    fighter(1).getComponent<fight::Tackle>()->EndGround();
    ASSERT_FALSE(ai->GroundBool2);
    ASSERT_TRUE(runUntil([&] { return shown("Ground_Bottom_Hints"); }, 12)) << errors();
    EXPECT_EQ(t->GroundCounter, 3) << "a second ground phase, with the bottom hint again";
    EXPECT_EQ(t->lesson(), Lesson::GroundBottom);
    EXPECT_FALSE(shown("Start_Specials_GO"));
}

TEST_F(Tutorial, TheHammersReversalComesOnce) {
    open(2);
    t->Start_Ground_Tackle_Event();
    for (int i = 0; i < 3; ++i) t->PressedHammer();
    step(100);  // frames: a frozen game's time stands still
    EXPECT_TRUE(green(t->Hammer_GO));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    press("Continue_Ground_After_Tackle");
    step(180);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "no second reversal freeze";
}

TEST_F(Tutorial, TheBottomLessonWaitsForTheFightersToBeInRange) {
    open(2);
    GameObject::Find("Tutorial")->getComponent<TutorialScript>();
    fighter(2).transform()->setPosition({3, 1.01f, 3});
    step(5);
    t->StartGroundBottom_Event();
    EXPECT_FALSE(fighter(2).getComponent<fight::AICombat>()->GroundBool2);
    ASSERT_TRUE(runUntil([&] { return fighter(2).getComponent<fight::AICombat>()->GroundBool2; },
                         10))
        << errors();
}

TEST_F(Tutorial, LeavingDuringAFreezeLeavesTheNextSceneRunning) {
    open(0);
    t->Start_Clinch_Event();
    t->FreezeTutorial_Clinch();
    step(45);
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    t->EndOf_Clinch_Event_Tutorial();  // its reset sequence waits in the frozen game
    press("LeaveTutorial");
    step(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "MainMenu");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// --- critical, end panels, reward and exit --------------------------------------------------------

TEST_F(Tutorial, CriticalKnockoutLeadsToTheRewardOnceAndTheExit) {
    S::SetInt("Silver", 100);
    for (int run = 0; run < 2; ++run) {
        open(3);
        t->Start_Rage_Event();
        t->Reset_Rage_Event();
        press("Start_Critical");
        auto* health = fighter(2).getComponent<fight::HealthScript>();
        EXPECT_EQ(health->CriticalInt, 5);
        EXPECT_EQ(health->CriticalCounter, health->MaxStepsCounter - 1);
        t->CriticalEventEnd();
        t->CriticalEventEnd();
        runSeconds(2.6);
        ASSERT_TRUE(shown("Boost"));
        EXPECT_FALSE(t->Player1GO->activeSelf());
        press("Start_Coins");
        press("END_TUTORIAL");
        EXPECT_TRUE(shown("End_TutoriaL_GO"));
        EXPECT_EQ(shown("End_TutoriaL_GO/Completed_10K_COins_GO"), run == 0);
        EXPECT_EQ(S::GetInt("Silver"), 2600) << "2500 silver on the first completion only";
        EXPECT_EQ(S::GetInt("CompletedTutorial"), 1);
        press("LoadLevel");
        step(2);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name,
                  run == 0 ? "Customization" : "MainMenu");
        EXPECT_EQ(S::GetInt("FirstTimeTutorialEnded"), 1);
    }
}

// The takedown lesson through the controls: the takedown button, its hint, the tap bar, the
// ground hint, the hammer fist's reversal hint, the submission hint, and the end of the lesson.
TEST_F(Tutorial, TakedownAndGroundTopThroughTheControls) {
    open(2);
    press("Start_Ground_Tackle_Event");
    press("SuperBtn1", "InputScript");
    ASSERT_TRUE(runUntil([&] { return shown("TakeDownHints_GO"); }, 3)) << errors();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    press("ContinueWithGround");
    auto tapUntil = [&](const char* hintName) {
        return runUntil(
            [&] {
                if (shown(hintName)) return true;
                if (engine::Button* tap =
                        engine::UiQuery::findButton("CornerMiniGame", "ButtonPushEnergy"))
                    if (tap->IsInteractable() && tap->enabled() &&
                        engine().frameCount() % 6 == 0)
                        engine::UiQuery::clickWidget(*tap);
                return false;
            },
            20);
    };
    ASSERT_TRUE(tapUntil("GroundHints_GO")) << errors();
    EXPECT_EQ(t->GroundCounter, 1);
    press("ContinueWithGround_Punches");
    EXPECT_TRUE(shown("GroundGrp"));
    t->PressedHammer();
    ASSERT_TRUE(runUntil([&] { return shown("AI_Tackled_Event_GO"); }, 3)) << errors();
    press("Continue_Ground_After_Tackle");
    EXPECT_FALSE(shown("AI_Tackled_Event_GO"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(runUntil([&] { return shown("Submission_Hints_GO"); }, 6)) << errors();
    press("Continue_WithSubmissions");
    ASSERT_TRUE(runUntil([&] { return shown("End_TutoriaL_GO"); }, 8)) << errors();
    EXPECT_EQ(S::GetInt("Silver"), 0) << "selection 2 pays no reward";
}

// The road's scripted player takes each part of the tutorial from its first panel through the
// controls to the end panel and out: the lessons in their order, the end panels, the reward for
// the parts that end through the coins panel, and the exit to the creator on a first end.
struct PartCase {
    const char* name;
    int selection;
    const char* printed;
    int silver;
};
class TutorialPart : public Tutorial, public ::testing::WithParamInterface<PartCase> {};

TEST_P(TutorialPart, TheScriptedPlayerTakesItToTheEnd) {
    const PartCase& c = GetParam();
    open(c.selection);
    std::ostringstream out;
    GameObject::Create("TutorialPlayer")->addComponent<app::TutorialPlayer>()->configure(&out, 1);
    ASSERT_TRUE(runUntil([] { return engine::SceneManager::GetActiveScene().name != "Tutorial"; },
                         600))
        << out.str() << "\n" << errors() << "\nlesson " << static_cast<int>(t->lesson())
        << " scale " << engine::Time::timeScale();
    EXPECT_EQ(out.str(), c.printed);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Customization");
    EXPECT_EQ(S::GetInt("Silver"), c.silver);
    EXPECT_EQ(S::GetInt("CompletedTutorial"), c.silver > 0 ? 1 : 0);
    EXPECT_EQ(S::GetInt("FirstTimeTutorialEnded"), 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(errors(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Selections, TutorialPart,
    ::testing::Values(
        PartCase{"All", 0,
                 "panel: welcome\n"
                 "lesson done: small steps\n"
                 "lesson done: big steps\n"
                 "lesson done: punches\n"
                 "lesson done: super moves\n"
                 "lesson done: blocking\n"
                 "lesson done: clinch\n"
                 "lesson done: knee clinch\n"
                 "lesson done: takedown and ground top\n"
                 "lesson done: ground bottom\n"
                 "lesson done: rage\n"
                 "lesson done: critical\n"
                 "panel: boost\n"
                 "panel: coins\n"
                 "reward: 2500 silver\n"
                 "panel: end\n",
                 2500},
        PartCase{"StandUp", 1,
                 "panel: welcome\n"
                 "lesson done: small steps\n"
                 "lesson done: big steps\n"
                 "lesson done: punches\n"
                 "lesson done: super moves\n"
                 "lesson done: blocking\n"
                 "lesson done: clinch\n"
                 "panel: end\n",
                 0},
        PartCase{"Ground", 2,
                 "lesson done: takedown and ground top\n"
                 "panel: end\n",
                 0},
        PartCase{"RageCritical", 3,
                 "lesson done: rage\n"
                 "lesson done: critical\n"
                 "panel: boost\n"
                 "panel: coins\n"
                 "reward: 2500 silver\n"
                 "panel: end\n",
                 2500}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the relay ----------------------------------------------------------------------------------

TEST_F(Tutorial, TheRelayPassesOnlyKnownStringsWhileOn) {
    open(0);
    auto* relay = fighter(1).getComponent<fight::Tutorial_Send>();
    auto* computerRelay = fighter(2).getComponent<fight::Tutorial_Send>();
    EXPECT_FALSE(computerRelay->TutorialBool);
    t->Session_Movment_1();
    computerRelay->Tutorial_Send_MoveString("Forward");
    relay->Tutorial_Send_MoveString("forward");
    relay->Tutorial_Send_MoveString("Jab");
    EXPECT_FALSE(t->ForwardBool);
    relay->TutorialBool = false;
    relay->Tutorial_Send_MoveString("Left");
    EXPECT_FALSE(t->LEftBool);
    relay->TutorialBool = true;
    relay->Tutorial_Send_MoveString("Left");
    relay->Tutorial_Send_MoveString("Right");
    EXPECT_TRUE(t->LEftBool && t->RightBool);
    t->Session_Movment_2();
    runSeconds(1.1);
    t->Session_Movment_3();
    for (const char* s : {"ForwardBig", "BackwardBig", "LeftBig", "RightBig"})
        relay->Tutorial_Send_MoveString(s);
    EXPECT_TRUE(t->ForwardBool_BIG && t->BackwardBool_BIG && t->LEftBool_BIG && t->RightBool_BIG);
    runSeconds(1.1);
    t->Start_Punching_Event();
    for (const char* s : {"Jab", "Hook", "Uppercut", "BodyPunch"})
        relay->Tutorial_Send_PunchString(s);
    EXPECT_TRUE(t->Jab_Bool && t->Hook_Bool && t->UpperCut_Bool && t->BodyPuncches_Bool);
}

// --- the main menu --------------------------------------------------------------------------

TEST_F(Tutorial, TheMenuStoresTheChoiceAndOpensTheTutorial) {
    engine().loadSceneNow("MainMenu");
    step(2);
    engine::UiQuery::clickObject("Canvas/Menu/TutorialBtn");
    step(2);
    engine::Button* b = engine::UiQuery::findButton("Tutorial_Selection", "TutorialSelection", "2");
    ASSERT_NE(b, nullptr);
    engine::UiQuery::clickWidget(*b);
    ASSERT_TRUE(runUntil([] { return engine::SceneManager::GetActiveScene().name == "Tutorial"; },
                         10))
        << errors();
    EXPECT_EQ(S::GetInt("TutorialChoosen"), 2);
}

}  // namespace
