// Engine systems take part in the frame only through the hooks their class overrides, in their
// registration order, and services and systems are one instance per engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/Input.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Calls seen while a test listens (the systems live in every engine of the test program).
bool listening = false;
std::vector<std::string>& seen() {
    static std::vector<std::string> lines;
    return lines;
}
void note(const std::string& what) {
    if (listening) seen().push_back(what + " " + std::to_string(Engine::current().frameCount()));
}

class FrameEdges : public EngineSystem {
  public:
    void beginFrame() override { note("edges.begin"); }
    void endFrame() override { note("edges.end"); }
};

// Overrides one hook; a class derived from it inherits that override and adds its own.
class StepCounter : public EngineSystem {
  public:
    void physicsStep(float) override { note("steps.physics"); }
};
class StepAndGui : public StepCounter {
  public:
    void endGui() override { note("gui.end"); }
};

class Nothing : public EngineSystem {};

EngineSystemRegistration<FrameEdges> edges(5000);
EngineSystemRegistration<StepAndGui> stepAndGui(5001);

struct Counted {
    int value = 0;
};

}  // namespace

TEST(EngineSystems, TheHooksAClassOverridesAreFoundAtCompileTime) {
    using namespace engine::detail;
    EXPECT_EQ(systemHooks<FrameEdges>(), SystemBeginFrame | SystemEndFrame);
    EXPECT_EQ(systemHooks<StepCounter>(), unsigned{SystemPhysicsStep});
    EXPECT_EQ(systemHooks<StepAndGui>(), SystemPhysicsStep | SystemEndGui);
    EXPECT_EQ(systemHooks<Nothing>(), 0u);
    EXPECT_EQ(systemHooks<InputSystem>(), unsigned{SystemBeginFrame});
}

class EngineSystemsTest : public testing_support::EngineTest {
  protected:
    void TearDown() override {
        listening = false;
        seen().clear();
        EngineTest::TearDown();
    }
};

TEST_F(EngineSystemsTest, EachHookReachesTheSystemsThatOverrideItInOrder) {
    load([] {});
    listening = true;
    // 1/60 s frames and 0.02 s physics steps: a step in frame 2, none in frame 1.
    step(2);
    EXPECT_EQ(seen(), (std::vector<std::string>{"edges.begin 1", "gui.end 1", "edges.end 1",
                                                "edges.begin 2", "steps.physics 2", "gui.end 2",
                                                "edges.end 2"}));
}

TEST_F(EngineSystemsTest, ServicesAndSystemsAreOnePerEngine) {
    Counted& first = engine().service<Counted>();
    first.value = 7;
    EXPECT_EQ(&engine().service<Counted>(), &first);
    EXPECT_EQ(engine().service<Counted>().value, 7);
    InputSystem* input = &engine().system<InputSystem>();
    {
        Engine other;
        EXPECT_EQ(other.service<Counted>().value, 0) << "a fresh engine makes its own";
        EXPECT_NE(&other.system<InputSystem>(), input);
    }
    EXPECT_EQ(&Engine::current(), &engine());
    EXPECT_EQ(engine().service<Counted>().value, 7);
    EXPECT_THROW(engine().system<Nothing>(), std::logic_error) << "never registered";
}
