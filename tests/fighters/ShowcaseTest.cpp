// The menu showcase: the turntable's turns and upright hold, the delayed animator start, the
// one-call animation player and the 16:9 placement fix, driven as the menus drive them
// (buttons and clip events call by name, the engine runs the frames).
#include <gtest/gtest.h>

#include "fighters/Deactivate_Turn.h"
#include "fighters/DifferentStartAnimator.h"
#include "fighters/Play_Single_Animation.h"
#include "fighters/RePosition3D_Object.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace fighters;

namespace {

// A minimal animator: the flags the turntable sets and two states without clips. Casual starts as
// true so that clearing it can be observed, and Idle is the state a new figure is in before
// anything is played.
const char* kFigure = R"({"type": "AnimatorController",
  "parameters": [{"name": "TurnLeft", "type": "bool"}, {"name": "TurnRight", "type": "bool"},
                 {"name": "Idle2", "type": "bool"}, {"name": "Casual", "type": "bool", "default": true}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle"}, {"name": "Wave"}]}]})";

// Gives the tests a figure with a working animator and a way to call its components by method
// name. Each test builds its scene inside load(), then advances frames with step().
class ShowcaseTest : public testing_support::EngineTest {
  protected:
    // A figure with its animator; `animatorOn` false as the scenes leave delayed figures.
    GameObject* figure(bool animatorOn = true) {
        auto* go = GameObject::Create("Figure");
        auto* animator = go->addComponent<Animator>();
        animator->setRuntimeAnimatorController(controller);
        animator->setEnabled(animatorOn);
        return go;
    }
    // Goes through sendMessage, as buttons and clip events do, so a renamed method breaks these
    // tests just as it would break the menus.
    void call(GameObject* go, const char* method, const MethodArg& arg = {}) {
        go->sendMessage(method, arg);
    }
    std::shared_ptr<AnimatorController> controller = AnimatorController::FromJsonText(kFigure);
};

TEST_F(ShowcaseTest, TurnsCountAndIdle2TellsWhetherTheFigureIsTurnedAway) {
    struct Case {
        const char* turns;  // R and L, each started by its button and ended by its clip
        std::vector<int> counts;
    };
    // Right counts up and left counts down, and the fourth turn the same way comes full circle to
    // 0 instead of 4 or -4. Opposite turns cancel: RRRLLL climbs to 3 and returns to 0.
    const std::vector<Case> cases = {
        {"RRRR", {1, 2, 3, 0}},
        {"RL", {1, 0}},
        {"L", {-1}},
        {"LLLL", {-1, -2, -3, 0}},
        {"LR", {-1, 0}},
        {"RRRLLL", {1, 2, 3, 2, 1, 0}},
        {"LLLRRRR", {-1, -2, -3, -2, -1, 0, 1}},
    };
    for (const Case& c : cases) {
        GameObject* go = nullptr;
        // Every case gets a new figure, so its count starts at 0 and nothing carries over from the
        // case before.
        load([&] {
            go = figure();
            go->addComponent<Deactivate_Turn>();
        });
        auto* turn = go->getComponent<Deactivate_Turn>();
        auto* animator = go->getComponent<Animator>();
        std::string turns = c.turns;
        for (size_t i = 0; i < turns.size(); ++i) {
            SCOPED_TRACE(std::string(c.turns) + " turn " + std::to_string(i + 1));
            const bool right = turns[i] == 'R';
            const char* parameter = right ? "TurnRight" : "TurnLeft";
            call(go, right ? "Start_Turn_Right" : "Start_Turn_Left");
            EXPECT_TRUE(animator->GetBool(parameter));
            step();
            // The turn is ended by hand, as the clip's event would do it. Count and Idle2 are
            // checked after this call; over RRRR, Idle2 is true three times and then false.
            call(go, right ? "TurnRight_False" : "TurnLeft_False");
            EXPECT_FALSE(animator->GetBool(parameter));
            EXPECT_EQ(turn->Left_right_Int, c.counts.at(i));
            EXPECT_EQ(animator->GetBool("Idle2"), turn->Left_right_Int != 0);
        }
    }
    EXPECT_EQ(errors(), "");
}

TEST_F(ShowcaseTest, TurntableHoldsTheFigureUprightKeepingItsYaw) {
    GameObject* go = nullptr;
    load([&] {
        go = figure();
        go->addComponent<Deactivate_Turn>();
        // Starts tilted on all three axes, so the next frame has to change x to 2.5 and z to 0
        // while leaving the yaw of 30 alone.
        go->transform()->setEulerAngles(Vector3(10, 30, 5));
    });
    auto* animator = go->getComponent<Animator>();
    call(go, "StopCasual");
    EXPECT_FALSE(animator->GetBool("Casual"));
    step();
    Vector3 e = go->transform()->eulerAngles();
    EXPECT_NEAR(e.x, 2.5f, 1e-3f);
    EXPECT_NEAR(e.y, 30.0f, 1e-3f);
    EXPECT_NEAR(e.z, 0.0f, 1e-3f);
    // Turns the figure about the world's vertical axis between frames. The hold must keep the new
    // yaw, 30 + 45 = 75, and not bring back the one it started with.
    go->transform()->rotate(Vector3(0, 45, 0), Space::World);
    step();
    e = go->transform()->eulerAngles();
    EXPECT_NEAR(e.x, 2.5f, 1e-3f);
    EXPECT_NEAR(e.y, 75.0f, 1e-3f);
    EXPECT_NEAR(e.z, 0.0f, 1e-3f);
}

TEST_F(ShowcaseTest, AnimatorStartsAfterItsDelayOfGameTime) {
    GameObject* late = nullptr;
    GameObject* now = nullptr;
    load([&] {
        late = figure(false);
        late->addComponent<DifferentStartAnimator>()->StartTime = 0.5f;
        now = figure(false);
        now->addComponent<DifferentStartAnimator>();
    });
    step();
    EXPECT_FALSE(late->getComponent<Animator>()->enabled());
    step();
    EXPECT_TRUE(now->getComponent<Animator>()->enabled()) << "no delay: the next frame";
    EXPECT_TRUE(engine().runUntil([&] { return late->getComponent<Animator>()->enabled(); }, 60));
    // The start may not come early, and may come at most two frames late at 60 frames a second,
    // which is before 0.5333 seconds.
    EXPECT_GE(Time::time(), 0.5f);
    EXPECT_LT(Time::time(), 0.5f + 2.0f / 60.0f);

    // Game time: with the clock stopped the figure waits.
    GameObject* frozen = nullptr;
    load([&] {
        frozen = figure(false);
        frozen->addComponent<DifferentStartAnimator>()->StartTime = 0.2f;
    });
    // Sixty frames pass with no game time, so a delay counted in frames or real time would run out
    // here. Once the clock runs again, 20 frames make about 0.33 seconds, enough for the delay of
    // 0.2.
    Time::setTimeScale(0);
    step(60);
    EXPECT_FALSE(frozen->getComponent<Animator>()->enabled());
    Time::setTimeScale(1);
    step(20);
    EXPECT_TRUE(frozen->getComponent<Animator>()->enabled());
}

TEST_F(ShowcaseTest, PlaysTheNamedStateAtOnce) {
    GameObject* go = nullptr;
    load([&] {
        go = figure();
        go->addComponent<Play_Single_Animation>();
    });
    step();
    EXPECT_EQ(go->getComponent<Animator>()->GetCurrentAnimatorStateInfo(0).stateName, "Idle");
    call(go, "Play_Animation", std::string("Wave"));
    step();
    EXPECT_EQ(go->getComponent<Animator>()->GetCurrentAnimatorStateInfo(0).stateName, "Wave");
    EXPECT_EQ(errors(), "");
}

TEST_F(ShowcaseTest, PlacementFitsA16By9LayoutToTheScreen) {
    struct Case {
        int width, height;
        bool rescale, notOnY;
        Vector3 position, scale;
    };
    // 1024x768 is 4:3, and 4:3 over 16:9 is 0.75, so 3, 2, 1 becomes 2.25, 1.5, 0.75 and a scale
    // of 2 becomes 1.5. At 1920x1080 the factor is 1. `notOnY` keeps the height only together with
    // `rescale`, and even then y is still scaled.
    const std::vector<Case> cases = {
        {1920, 1080, false, false, {3, 2, 1}, {2, 2, 2}},
        {1920, 1080, true, false, {3, 2, 1}, {2, 2, 2}},
        {1024, 768, false, false, {2.25f, 1.5f, 0.75f}, {2, 2, 2}},
        {1024, 768, false, true, {2.25f, 1.5f, 0.75f}, {2, 2, 2}},
        {1024, 768, true, false, {2.25f, 1.5f, 0.75f}, {1.5f, 1.5f, 1.5f}},
        {1024, 768, true, true, {2.25f, 2, 0.75f}, {1.5f, 1.5f, 1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) +
                     (c.rescale ? " rescale" : "") + (c.notOnY ? " notOnY" : ""));
        // Set before the scene is built, because the fix reads the screen size once, when the
        // object is created.
        Screen::setSize(c.width, c.height);
        GameObject* go = nullptr;
        load([&] {
            // World position (3, 2, 1) under a moved parent: the fix works on world values.
            auto* parent = GameObject::Create("Stage");
            // With the parent at x = 1, a fix on local values would give 1 + 2 x 0.75 = 2.5
            // instead of 2.25.
            parent->transform()->setPosition(Vector3(1, 0, 0));
            go = GameObject::Create("Prop", parent->transform());
            go->transform()->setLocalPosition(Vector3(2, 2, 1));
            go->transform()->setLocalScale(Vector3(2, 2, 2));
            auto* fix = go->addComponent<RePosition3D_Object>();
            fix->RescaleBool = c.rescale;
            fix->notOnY = c.notOnY;
        });
        const Vector3 p = go->transform()->position();
        const Vector3 s = go->transform()->localScale();
        EXPECT_NEAR(p.x, c.position.x, 1e-5f);
        EXPECT_NEAR(p.y, c.position.y, 1e-5f);
        EXPECT_NEAR(p.z, c.position.z, 1e-5f);
        EXPECT_NEAR(s.x, c.scale.x, 1e-5f);
        EXPECT_NEAR(s.y, c.scale.y, 1e-5f);
        EXPECT_NEAR(s.z, c.scale.z, 1e-5f);
        // If the fix ran every frame, x would shrink again, from 2.25 to 1.6875 after one more
        // step.
        step(3);
        EXPECT_NEAR(go->transform()->position().x, c.position.x, 1e-5f) << "once, at creation";
    }
}

}  // namespace
