// Frame time, physics steps, time scale and the catch-up cap.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
// A probe component counts its fixed and per-frame callbacks and keeps the delta that each kind
// saw last. The fixture loads one probe before each test, then the tests advance frames with
// step() and compare the counts and deltas with the Time clocks. The counts run on across step()
// calls, so a test that measures several runs has to zero them first.
class StepCounter : public Behaviour {
  public:
    int fixed = 0, updates = 0;
    // Starts at -1 because 0 is a real result at time scale 0; a callback that never ran can't
    // pass for one.
    float fixedDelta = -1, updateDelta = -1;
    void FixedUpdate() override {
        ++fixed;
        fixedDelta = Time::deltaTime();
    }
    void Update() override {
        ++updates;
        updateDelta = Time::deltaTime();
    }
};
}  // namespace

class TimeTest : public testing_support::EngineTest {
  protected:
    StepCounter* counter = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        load([this] { counter = GameObject::Create("C")->addComponent<StepCounter>(); });
    }
};

TEST_F(TimeTest, OneSecondAtSixtyFramesIsFiftyPhysicsSteps) {
    step(60);
    EXPECT_EQ(counter->updates, 60);
    EXPECT_EQ(counter->fixed, 50);
    EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f) << "deltaTime inside FixedUpdate is the step";
    EXPECT_FLOAT_EQ(counter->updateDelta, 1.0f / 60.0f);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-5f);
    EXPECT_EQ(Time::frameCount(), 60);
}

TEST_F(TimeTest, TimeScaleScalesStepsAndDeltaButFramesGoOn) {
    struct Case {
        float scale;
        int steps;
    };
    // Sixty frames make one unscaled second: at 0.5 that is 0.5 s / 0.02 s = 25 steps, at 2 it is
    // 100.
    for (Case c : {Case{0.5f, 25}, Case{2.0f, 100}, Case{0.0f, 0}}) {
        counter->fixed = counter->updates = 0;
        Time::setTimeScale(c.scale);
        step(60);
        EXPECT_EQ(counter->fixed, c.steps) << "scale " << c.scale;
        EXPECT_EQ(counter->updates, 60) << "scale " << c.scale;
        EXPECT_FLOAT_EQ(counter->updateDelta, c.scale / 60.0f);
    }
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
}

TEST_F(TimeTest, LongFrameCatchesUpAtMostAThirdOfASecond) {
    engine().setNextFrameTime(2.0f);
    step();
    EXPECT_EQ(counter->fixed, 16);  // 0.333 s / 0.02 s
    EXPECT_NEAR(counter->updateDelta, 1.0f / 3.0f, 1e-6f);
    // The cap holds back scaled time alone; this clock keeps the full 2 s.
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0f, 1e-6f);
}
