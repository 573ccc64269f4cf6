// The player's controls, driven through the input queue: swipe classification and its gates,
// the hand rule, the punch buttons, joystick steps and big steps, the still-joystick dodge, the
// two-finger block, the forward-step stop, the grapple buttons' availability, the direction
// buttons, the tutorial's double pass and the development shortcuts.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/Controller.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/JoyStickShow.h"
#include "fight/LookAtScript.h"
#include "fight/MidPosition.h"
#include "fight/SendInput.h"
#include "fight/TouchScript.h"
#include "match/TutorialScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/Fields.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Resources.h"
#include "platform/physics/Rigidbody.h"
#include "platform/device/Screen.h"
#include "platform/ui/TouchControls.h"
#include "platform/ui/Widgets.h"
#include "tests/fight/FightScene.h"
#include "tests/support/CaseNames.h"

using namespace engine;
using fight_test::FightScene;
using fight_test::SceneOptions;


namespace {

// The swipe area: the right half above the lowest 27.5 % of a 1920 x 1080 screen.
const Vector2 kSwipeStart{1400, 600};

class Controls : public FightScene {
  protected:
    // Keeps the player's stamina where a test puts it.
    void freezeStamina(float energy) {
        p1.health->StaminaRegenerationCruve = AnimationCurve::Constant(0, 1, 0);
        p1.health->energy = energy;
    }
    // The computer stands still, and the first frame has started every component.
    void quiet() {
        p2.combat->setEnabled(false);
        p2.footwork->setEnabled(false);
        step();
    }
    int swipeAttack(Vector2 delta) {
        p2.health->life = 1000;  // no knockout (and no ending) in the middle of a test
        p1.animator->SetInteger("Attack", 0);
        swipe(kSwipeStart, kSwipeStart + delta);
        return attack(p1);
    }
    Vector2 buttonCentre(int i) {
        return controls.punchButtons.at(static_cast<size_t>(i))
            ->getComponent<RectTransform>()
            ->screenRect()
            .center();
    }
    // The strike clip ends (layer 1 back in "NoAttack", "Attack" cleared).
    void finishStrike() {
        stepSeconds(1.5f);
        ASSERT_TRUE(inState(p1, 1, "NoAttack"))
            << p1.animator->GetCurrentAnimatorStateInfo(1).stateName;
        p1.animator->SetInteger("Attack", 0);
    }
};

}  // namespace

TEST_F(Controls, TapsInTheSwipeAreaThrowJabsLeftThenRight) {
    build();
    quiet();
    EXPECT_FLOAT_EQ(controls.touch->minDistanceY, 1080 / 20.0f);
    EXPECT_FLOAT_EQ(controls.touch->minDistanceX, 1080 / 20.0f);
    tap(kSwipeStart);
    EXPECT_EQ(attack(p1), 1);
    finishStrike();
    tap(kSwipeStart + Vector2(20, -30));  // moved less than H / 20 each way: still a tap
    EXPECT_EQ(attack(p1), 4);
    finishStrike();
    // Outside the area nothing is thrown: the lowest 27.5 %, the left half.
    for (Vector2 at : {Vector2(1400, 296), Vector2(959, 600), Vector2(300, 600)}) {
        tap(at);
        EXPECT_EQ(attack(p1), 0) << at.x << ", " << at.y;
    }
    // The lower and left edges belong to the area.
    tap(Vector2(960, 297));
    EXPECT_EQ(attack(p1), 1);
}

struct SwipeCase {
    const char* name;
    Vector2 delta;
    int attack;  // -1: a body punch (drawn), 0: nothing
};
// Printed as the case's name in test listings and failures.
void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

class SwipeKinds : public Controls, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeKinds, ClassifiedByDirectionAndLength) {
    const SwipeCase c = GetParam();
    build();
    quiet();
    int got = swipeAttack(c.delta);
    if (c.attack >= 0)
        EXPECT_EQ(got, c.attack) << c.name;
    else
        EXPECT_TRUE(got == 0 || got == 7 || got == 8 || got == 9) << c.name << " " << got;
}

INSTANTIATE_TEST_SUITE_P(
    Swipes, SwipeKinds,
    ::testing::Values(SwipeCase{"hook", {300, 20}, 2}, SwipeCase{"uppercut", {-20, 300}, 3},
                      SwipeCase{"body", {10, -300}, -1}, SwipeCase{"left", {-300, 0}, 0},
                      SwipeCase{"diagonal", {200, 200}, 0},
                      // Just inside and just outside the direction bands.
                      SwipeCase{"hook, y just below 0.64", {0.7694f * 300, 0.6388f * 300}, 2},
                      SwipeCase{"y just above 0.64", {0.7676f * 300, 0.6409f * 300}, 0},
                      SwipeCase{"up, x just below 0.64", {0.6395f * 300, 0.7688f * 300}, 3},
                      SwipeCase{"x between the bands", {0.645f * 300, 0.7642f * 300}, 0},
                      // Shorter than H / 20 both ways: a tap, whatever the direction.
                      SwipeCase{"short hook", {50, 0}, 1}, SwipeCase{"short up", {0, 53}, 1},
                      SwipeCase{"just long enough", {55, 0}, 2}),
                         testing_support::PrintedCaseName());

TEST_F(Controls, DownSwipeDrawsOneOfThreeBodyPunches) {
    build();
    quiet();
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        freezeStamina(80);
        seen.insert(swipeAttack({0, -300}));
        finishStrike();
    }
    // Left hands while the hand rule alternates: 7 or 10, 8 or 11, 9 or 12.
    for (int a : seen) EXPECT_TRUE(a >= 7 && a <= 12) << a;
    EXPECT_GE(seen.size(), 3u);
}

TEST_F(Controls, StaminaGatesSwipesAt20AndButtonsAt30) {
    build();
    quiet();
    freezeStamina(20);
    EXPECT_EQ(swipeAttack({300, 0}), 0) << "dropped at 20";
    freezeStamina(20.5f);
    EXPECT_EQ(swipeAttack({300, 0}), 2);
    finishStrike();

    freezeStamina(29.9f);
    tap(buttonCentre(0));
    EXPECT_EQ(attack(p1), 0);
    freezeStamina(30);
    tap(buttonCentre(0));
    EXPECT_EQ(attack(p1), 4) << "the button follows the hand rule";
    finishStrike();
    // The five buttons throw the five commands.
    const int codes[] = {1, 5, 3, 10, 8};  // after the right jab: left, right, left...
    for (int i = 0; i < 5; ++i) {
        freezeStamina(80);
        tap(buttonCentre(i));
        EXPECT_EQ(attack(p1), codes[i]) << "button " << i + 1;
        finishStrike();
    }
}

// The hand rule: one flag for every kind; the tested state forces the right hand.
TEST_F(Controls, HandRuleAlternatesAndTheTestedStateForcesTheRightHand) {
    build();
    quiet();
    fight::Controller* c = controls.controller;
    c->SwipeR();
    EXPECT_EQ(attack(p1), 2);
    step(6);
    ASSERT_TRUE(inState(p1, 1, "LeftHook"));
    c->LastPunchLeftBool = false;
    c->SwipeR();
    EXPECT_EQ(attack(p1), 5) << "the left hook still plays";
    EXPECT_FALSE(c->LastPunchLeftBool);
    finishStrike();
    c->TapJabHead();
    EXPECT_EQ(attack(p1), 1);
    c->SwipeUP();
    EXPECT_EQ(attack(p1), 6) << "one flag for all kinds";
    finishStrike();
    c->LastPunchLeftBool = true;
    c->SwipeRLow();
    EXPECT_EQ(attack(p1), 11);
    step(6);
    ASSERT_TRUE(inState(p1, 1, "RightUppercutBody"));
    c->SwipeRLow();
    EXPECT_EQ(attack(p1), 11) << "the right body uppercut playing forces the right hand";
    // Dazed, nothing is thrown.
    c->NoPunchesKnockedOn = true;
    p1.animator->SetInteger("Attack", 0);
    for (void (fight::Controller::*cmd)() :
         {&fight::Controller::TapJabHead, &fight::Controller::SwipeR, &fight::Controller::SwipeUP,
          &fight::Controller::TapJabBody, &fight::Controller::SwipeRLow,
          &fight::Controller::SwipeDown2})
        (c->*cmd)();
    EXPECT_EQ(attack(p1), 0);
}

// Swipes are gated on the block layer and on layer 2 (not while injured or walking in).
TEST_F(Controls, SwipesNeedNoBlockAndTheFreeOverlay) {
    build();
    quiet();
    // Blocking: the stick and the swiping finger are the two fingers.
    holdStick({0, 0});
    InputQueue& q = Input::queue();
    q.touchDown(2, kSwipeStart.x, kSwipeStart.y);
    step(8);
    ASSERT_TRUE(inState(p1, 5, "Block"));
    q.touchMove(2, kSwipeStart.x + 300, kSwipeStart.y);
    step();
    q.touchUp(2);
    step();
    EXPECT_EQ(attack(p1), 0);
    releaseStick();
    step(10);
    p1.animator->SetBool("StartFight", true);
    step(10);
    EXPECT_EQ(swipeAttack({300, 0}), 0);
}

TEST_F(Controls, JoystickGivesStepsAndBigSteps) {
    build(SceneOptions{.distance = 2.0f});
    quiet();
    freezeStamina(80);
    Animator* a = p1.animator;
    // A small push held past 0.2 s: a small step.
    holdStick({0.5f, 0});
    step(8);
    EXPECT_FALSE(a->GetBool("StepForward")) << "not before 0.2 s";
    step(10);
    EXPECT_TRUE(a->GetBool("StepForward"));
    EXPECT_FLOAT_EQ(a->GetLayerWeight(3), 0.5f);
    releaseStick();
    EXPECT_FALSE(a->GetBool("StepForward"));
    // A diagonal between 0.65 and 0.75 raises two small steps.
    holdStick({0.35f, 0.35f});
    step(15);
    EXPECT_TRUE(a->GetBool("StepForward"));
    EXPECT_TRUE(a->GetBool("StepLeft"));
    releaseStick();
    // A full push: a big step at once, when fresh.
    holdStick({-1, 0});
    EXPECT_TRUE(a->GetBool("BigStepBackward"));
    releaseStick();
    holdStick({0, -1});
    EXPECT_TRUE(a->GetBool("BigStepRight"));
    releaseStick();
    // A big step backward needs the cross part below 0.45: a diagonal gives the side one only.
    holdStick({-0.68f, -0.68f});
    EXPECT_FALSE(a->GetBool("BigStepBackward"));
    EXPECT_TRUE(a->GetBool("BigStepRight"));
    releaseStick();
    // At 30 stamina or tired, a full push gives small steps.
    freezeStamina(30);
    holdStick({1, 0});
    EXPECT_FALSE(a->GetBool("BigStepForward"));
    EXPECT_TRUE(a->GetBool("StepForward"));
    releaseStick();
    freezeStamina(80);
    a->SetBool("TiredBool2", true);
    holdStick({0, 1});
    EXPECT_FALSE(a->GetBool("BigStepLeft"));
    EXPECT_TRUE(a->GetBool("StepLeft"));
    releaseStick();
}

// The stick's direction picks the steps: a part above 0.65 one way with the cross part below
// 0.75 (below 0.45 for the big step back). On the unit circle the two bands overlap only
// between 0.65 and 0.76, so these directions sit on either side of each edge.
TEST_F(Controls, StickDirectionsAtTheEdgesOfTheStepBands) {
    struct Case {
        const char* label;
        Vector2 direction;  // of unit length
        float push;         // 0.5: a small step; 1: a big one (fresh)
        std::set<std::string> steps;
    };
    const Case cases[] = {
        {"both parts inside the band", {0.68f, 0.7332f}, 0.5f, {"StepForward", "StepLeft"}},
        {"cross part just above 0.75", {0.6557f, 0.7550f}, 0.5f, {"StepLeft"}},
        {"mirrored", {0.7550f, 0.6557f}, 0.5f, {"StepForward"}},
        {"one part just below 0.65", {0.64f, 0.7684f}, 0.5f, {"StepLeft"}},
        {"down and forward", {0.7332f, -0.68f}, 0.5f, {"StepForward", "StepRight"}},
        {"up and back", {-0.68f, 0.7332f}, 0.5f, {"StepBackward", "StepLeft"}},
        {"big, both inside the band", {0.68f, 0.7332f}, 1.0f, {"BigStepForward", "BigStepLeft"}},
        {"big, cross part just above 0.75", {0.6557f, 0.7550f}, 1.0f, {"BigStepLeft"}},
        {"big back needs its cross part below 0.45", {-0.68f, 0.7332f}, 1.0f, {"BigStepLeft"}},
        {"big back just inside 0.45", {-0.8961f, 0.4438f}, 1.0f, {"BigStepBackward"}},
    };
    build(SceneOptions{.distance = 2.0f});
    quiet();
    freezeStamina(80);
    Animator* a = p1.animator;
    const char* flags[] = {"StepForward",    "StepBackward",    "StepLeft",    "StepRight",
                           "BigStepForward", "BigStepBackward", "BigStepLeft", "BigStepRight"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        holdStick(c.direction * c.push);
        step(15);  // small steps come after 0.2 s
        std::set<std::string> raised;
        for (const char* f : flags)
            if (a->GetBool(f)) raised.insert(f);
        EXPECT_EQ(raised, c.steps);
        releaseStick();
        step(2);
    }
}

TEST_F(Controls, DazedJoystickShufflesInsteadOfSteppingBack) {
    build(SceneOptions{.distance = 2.0f});
    quiet();
    freezeStamina(80);
    controls.controller->NoPunchesKnockedOn = true;
    Animator* a = p1.animator;
    step();
    EXPECT_TRUE(a->GetBool("Injured"));
    holdStick({-0.5f, 0});
    step(15);
    EXPECT_FALSE(a->GetBool("StepBackward"));
    EXPECT_TRUE(a->GetBool("Injured"));
    releaseStick();
    holdStick({-1, 0});
    EXPECT_FALSE(a->GetBool("BigStepBackward"));
    releaseStick();
    holdStick({0, -1});
    EXPECT_TRUE(a->GetBool("StepRight"));
    EXPECT_FALSE(a->GetBool("BigStepRight"));
    releaseStick();
    holdStick({0, 1});
    EXPECT_TRUE(a->GetBool("BigStepLeft"));
    releaseStick();
}

// Holding the stick still for more than 0.2 s and letting go opens the dodge window.
TEST_F(Controls, StillJoystickReleasedDodges) {
    build();
    quiet();
    p1.input->DodgeChance = 12;
    holdStick({0, 0});
    step(15);
    EXPECT_TRUE(controls.touch->Not_MovedJoystick);
    releaseStick();
    EXPECT_FLOAT_EQ(p1.input->DodgeChance, 100);
    EXPECT_FALSE(controls.touch->Not_MovedJoystick);
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(p1.input->DodgeChance, 100);
    stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(p1.input->DodgeChance, 0);
    // A quick touch does nothing; nor does a far push let go.
    holdStick({0, 0});
    releaseStick();
    EXPECT_FLOAT_EQ(p1.input->DodgeChance, 0);
    holdStick({1, 0});
    step(15);
    releaseStick();
    EXPECT_FLOAT_EQ(p1.input->DodgeChance, 0);
}

TEST_F(Controls, TwoFingersBlockThreeDoNot) {
    build();
    quiet();
    Animator* a = p1.animator;
    p1.health->BlockCounter = 1;
    holdStick({0, 0});
    EXPECT_FALSE(a->GetBool("BlockUp"));
    EXPECT_EQ(p1.health->BlockCounter, 0) << "no block held: the count is zeroed";
    p1.health->BlockCounter = 1;
    Input::queue().touchDown(2, 1400, 600);
    step();
    EXPECT_TRUE(a->GetBool("BlockUp"));
    EXPECT_TRUE(controls.touch->BlockOnce);
    a->SetBool("BlockUp", false);
    step();
    EXPECT_FALSE(a->GetBool("BlockUp")) << "raised once per block";
    EXPECT_EQ(p1.health->BlockCounter, 1);
    Input::queue().touchDown(3, 1500, 700);
    step();
    EXPECT_FALSE(a->GetBool("BlockUp"));
    EXPECT_FALSE(controls.touch->BlockOnce);
    EXPECT_EQ(p1.health->BlockCounter, 0);
    Input::queue().touchUp(3);
    step(2);
    EXPECT_TRUE(a->GetBool("BlockUp"));
    Input::queue().touchUp(2);
    step(2);  // an ended touch still counts in its last frame
    EXPECT_FALSE(a->GetBool("BlockUp"));
}

TEST_F(Controls, ForwardStepStopsUpClose) {
    build(SceneOptions{.distance = 0.7f});
    quiet();
    freezeStamina(80);
    holdStick({0.5f, 0});
    for (int i = 0; i < 20; ++i) {
        step();
        EXPECT_FALSE(p1.animator->GetBool("StepForward"));
    }
    releaseStick();
}

// A special button that offers a takedown needs both fighters in the ring centre; a clinch
// only the distance band, the computer's free grapple layer and a clock outside its last
// seconds.
TEST_F(Controls, GrappleButtonsAreGreyedWhenTheGrappleCannotStart) {
    build();
    quiet();
    GameObject* button = controls.specialButtons[0];
    button->setActive(true);
    controls.controller->GroundBtnGO1 = button;
    Image* image = button->getComponent<Image>();
    Button* widget = button->getComponent<Button>();
    auto available = [&] { return widget->enabled() && image->color() == Color(1, 1, 1, 1); };
    auto grey = [&] { return !widget->enabled() && image->color() == Color(0.5f, 0.5f, 0.5f, 1); };
    image->setSprite(Resources::Load<Sprite>("GroundSprites/SlamTakedown"));
    step(6);
    ASSERT_EQ(mid->PlayersInTheRing, 2);
    EXPECT_TRUE(available());
    mid->PlayersInTheRing = 1;
    step();
    EXPECT_TRUE(grey()) << "a takedown needs both in the ring";
    image->setSprite(p1.health->ClinchImage.get());
    step();
    EXPECT_TRUE(available()) << "a clinch does not";
    controls.controller->NotCloseToTheEndOfTheRound = true;
    step();
    EXPECT_TRUE(grey());
    controls.controller->NotCloseToTheEndOfTheRound = false;
    for (float d : {0.35f, 1.5f}) {
        p1.lookAt->Distance = d;
        controls.controller->Update();
        EXPECT_TRUE(grey()) << d;
    }
    p1.lookAt->Distance = 1.0f;
    controls.controller->Update();
    EXPECT_TRUE(available());
    p2.animator->Play("ClinchIdleDefnder", 4);
    step(2);
    EXPECT_TRUE(grey()) << "the computer is in a grapple state";
}

TEST_F(Controls, DirectionButtonsRaiseAndLowerTheirFlags) {
    build();
    quiet();
    auto* send = controls.gameLogic->addComponent<fight::SendInput>();
    send->Controller = controls.controller;
    const char* flags[] = {"ForwardBool", "BackwardBool", "LeftBool", "RightBool"};
    for (int code = 0; code < 4; ++code) {
        send->SendEndInt = code;
        send->ZControllerP2();
        EXPECT_TRUE(p1.animator->GetBool(flags[code]));
        send->ZControllerP();
        EXPECT_FALSE(p1.animator->GetBool(flags[code]));
    }
    EXPECT_TRUE(log.contains(LogLevel::Error, "InputInt 2: 3"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "InputInt 1: 0"));
    controls.controller->SendInput2(7);
    EXPECT_TRUE(log.contains(LogLevel::Error, "InputInt 2: 7"));
    for (const char* f : flags) EXPECT_FALSE(p1.animator->GetBool(f));
}

TEST_F(Controls, JoystickShowHidesThenShowsWhilePlaying) {
    build();
    auto* other = GameObject::Create("Other");
    controls.joystickShow->HideGameObjectsGO = {controls.joystick, other};
    controls.joystickShow->Playing_Bool = false;
    controls.joystickShow->Show();
    EXPECT_FALSE(controls.joystick->activeSelf());
    EXPECT_FALSE(other->activeSelf());
    controls.joystickShow->Playing_Bool = true;
    controls.joystickShow->Show();
    EXPECT_TRUE(controls.joystick->activeSelf());
    EXPECT_FALSE(other->activeSelf());
}

// In the tutorial a swipe that passes the gates is issued twice: a hook leaves the hand flag as
// it was and the second call's hand in "Attack"; the swipe is reported whatever the stamina, and
// the tutorial's lesson ticks it.
TEST_F(Controls, TutorialRunsTheSwipeTwiceAndReportsIt) {
    build();
    quiet();
    auto* lessons = GameObject::Create("Tutorial")->addComponent<match::TutorialScript>();
    lessons->ControllerGO = controls.gameLogic;
    controls.touch->TutorialGO = lessons->gameObject();
    controls.touch->TutorialBool = true;
    lessons->Start_Punching_Event();
    EXPECT_EQ(swipeAttack({300, 0}), 5);
    EXPECT_FALSE(controls.controller->LastPunchLeftBool);
    EXPECT_TRUE(lessons->Hook_Bool);
    EXPECT_FALSE(lessons->Jab_Bool || lessons->UpperCut_Bool || lessons->BodyPuncches_Bool);
    finishStrike();
    EXPECT_EQ(swipeAttack({300, 0}), 5) << "every tutorial hook from the same hand";
    finishStrike();
    freezeStamina(10);
    EXPECT_EQ(swipeAttack({0, 0}), 0);
    EXPECT_TRUE(lessons->Jab_Bool) << "a tired fighter's jab still ticks";
    // While blocking only the second, ungated pass runs.
    freezeStamina(80);
    finishStrike();
    holdStick({0, 0});
    InputQueue& q = Input::queue();
    q.touchDown(2, kSwipeStart.x, kSwipeStart.y);
    step(8);
    ASSERT_TRUE(inState(p1, 5, "Block"));
    q.touchMove(2, kSwipeStart.x - 20, kSwipeStart.y + 300);
    step();
    q.touchUp(2);
    step();
    EXPECT_EQ(attack(p1), 3);
    EXPECT_TRUE(lessons->UpperCut_Bool);
    releaseStick();
    finishStrike();
    // Without touch punches only the stick acts.
    controls.touch->No_Tutorial_Punches = true;
    EXPECT_EQ(swipeAttack({0, -300}), 0);
    EXPECT_FALSE(lessons->BodyPuncches_Bool);
    // A far push backwards is reported, as a small step in the small-step lesson (which turns
    // touch punches off) and as a big one in the big-step lesson.
    lessons->Session_Movment_1();
    EXPECT_TRUE(controls.touch->No_BigSwipeBool);
    holdStick({-1, 0});
    EXPECT_TRUE(p1.animator->GetBool("StepBackward"));
    EXPECT_FALSE(p1.animator->GetBool("BigStepBackward"));
    releaseStick();
    EXPECT_TRUE(lessons->BackwardBool);
    EXPECT_FALSE(lessons->BackwardBool_BIG);
    lessons->Session_Movment_3();
    controls.touch->No_BigSwipeBool = false;
    holdStick({-1, 0});
    EXPECT_TRUE(p1.animator->GetBool("BigStepBackward"));
    releaseStick();
    EXPECT_TRUE(lessons->BackwardBool_BIG);
}

// --- development shortcuts ---------------------------------------------------------------------

class DevShortcuts : public Controls {
  protected:
    GameObject* cheatButton(const char* name) {
        GameObject* go =
            GameObject::Create(std::string("Cheat ") + name, controls.canvas->transform());
        auto* r = go->addComponent<RectTransform>();
        r->setAnchors({0, 0}, {0, 0});
        r->setPivot({0, 0});
        r->setAnchoredPosition({700, 500});
        r->setSizeDelta({100, 100});
        go->addComponent<TouchButton>()->setButtonName(name);
        return go;
    }
    void key(const char* name) {
        Input::queue().keyDown(name);
        step();
        Input::queue().keyUp(name);
        step();
    }
};

TEST_F(DevShortcuts, WorkWithDevAndAreAbsentWithout) {
    for (bool dev : {true, false}) {
        build(SceneOptions{.distance = 2.0f, .dev = dev});
        quiet();
        freezeStamina(80);
        cheatButton("y");
        tap({750, 550});
        EXPECT_EQ(attack(p1), dev ? 114 : 0);
        p1.animator->SetInteger("Attack", 0);
        stepSeconds(1.5f);

        p2.health->life = 640;
        key("space");
        EXPECT_FLOAT_EQ(p2.health->life, dev ? 100 : 640);

        p1.health->BlockCounter = 1;
        Input::queue().keyDown("q");
        step();
        EXPECT_EQ(p1.animator->GetBool("BlockUp"), dev);
        Input::queue().keyUp("q");
        step();
        EXPECT_FALSE(p1.animator->GetBool("BlockUp"));

        Input::queue().keyDown("d");
        step();
        EXPECT_EQ(p1.animator->GetBool("StepForward"), dev);

        key("0");
        EXPECT_EQ(p1.animator->GetInteger("GroundInt"), dev ? 202 : 0);
        EXPECT_EQ(p2.animator->GetInteger("GroundInt"), dev ? 201 : 0);
        EXPECT_EQ(p1.body->constraints, RigidbodyConstraints::FreezeRotation);

        key("6");
        EXPECT_FLOAT_EQ(Time::timeScale(), dev ? 0.4f : 1.0f);
        key("7");
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

        // The computer's shortcuts log their keys.
        p2.combat->NoAttacksAIBool2 = true;
        p2.combat->setEnabled(true);
        log.clear();
        key("z");
        key("u");
        std::vector<std::string> info = log.lines(LogLevel::Info);
        auto logged = [&](const char* line) {
            return std::find(info.begin(), info.end(), line) != info.end();
        };
        EXPECT_EQ(logged("Z"), dev);
        EXPECT_EQ(logged("U"), dev);
    }
}

TEST_F(Controls, ClinchGlideAndContinueTime) {
    build(SceneOptions{.distance = 2.0f});
    quiet();
    auto* spot = GameObject::Create("ClinchSpot");
    spot->transform()->setPosition({0.5f, 1.01f, 0});
    controls.controller->ClinchStayPos = spot->transform();
    controls.controller->ClinchPosFixBool = true;
    p1.body->isKinematic = true;  // as the grapple starters leave it
    Vector3 from = p1.fighter->transform()->position();
    stepSeconds(0.5f);
    Vector3 mid = p1.fighter->transform()->position();
    EXPECT_GT(Vector3::Distance(mid, from), 0.1f);
    EXPECT_LT(Vector3::Distance(mid, spot->transform()->position()),
              Vector3::Distance(from, spot->transform()->position()));
    stepSeconds(1.1f);
    EXPECT_FALSE(controls.controller->ClinchPosFixBool);
    EXPECT_FLOAT_EQ(controls.controller->SmoothF, 0);
    Vector3 end = p1.fighter->transform()->position();
    stepSeconds(0.3f);
    EXPECT_EQ(p1.fighter->transform()->position(), end) << "the glide has ended";

    Time::setTimeScale(0.4f);
    controls.controller->ContinueTime();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}
