// An input script's keys in a headless fight act as the window's keyboard: Escape opens the
// fight's pause panel and resumes, space blocks, W A S D and the arrows push the stick and the
// fighter steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fight/AICombat.h"
#include "platform/ui/InputMapper.h"
#include "platform/ui/InputPlayback.h"
#include "platform/ui/UI.h"
#include "platform/ui/VirtualJoystick.h"
#include "tests/match/MatchFixture.h"

namespace match_test {
namespace {

class FightKeysTest : public MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        handOver("QuickFight", "Dakko", "Harl");
        // The fight's own animator content: blocking and steps need its states.
        engine().loadSceneNow(scenes::MMA_GameSceneName());
        // The computer stands still, so nothing but the keys moves the user's fighter.
        auto& ai = on<fight::AICombat>("Player2");
        ai.NoAttacksAIBool2 = true;
        ai.RandomGroundF = 0;
        runSeconds(6);
        auto* skip = engine::UiQuery::findButton("SkipScript", "SkipIntro");
        ASSERT_NE(skip, nullptr);
        engine::UiQuery::clickWidget(*skip);
        ASSERT_TRUE(runUntil([&] { return roundLive(); }, 5));
        runSeconds(0.5);
    }
    void play(const std::string& script) {
        engine::InputPlayback::current().play(script, "keys.txt");
    }
    engine::VirtualJoystick& stick() {
        engine::VirtualJoystick* s = engine::VirtualJoystick::Get("Movement");
        if (!s) throw std::runtime_error("no stick");
        return *s;
    }
    engine::GameObject& pausePanel() { return child("Canvas", "Pause/PausePanel"); }
};

TEST_F(FightKeysTest, EscapeOpensThePausePanelAndResumes) {
    ASSERT_FALSE(pausePanel().activeInHierarchy());
    play("press escape\n");
    step(2);
    EXPECT_TRUE(pausePanel().activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const std::string clock = child("Canvas", "FightUI/BigPlayerBorder/RoundTimerText")
                                  .getComponent<engine::Text>()
                                  ->text();
    step(120);
    EXPECT_EQ(child("Canvas", "FightUI/BigPlayerBorder/RoundTimerText")
                  .getComponent<engine::Text>()
                  ->text(),
              clock)
        << "the clock stands while paused";
    play("key down escape\nwait 1\nkey up escape\n");
    step(3);
    EXPECT_FALSE(pausePanel().activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine::InputMapper::current().paused()) << "the game's panel, not a veil";
}

TEST_F(FightKeysTest, SpaceAloneBlocksUntilItIsLetGo) {
    engine::Animator& p1 = animator(1);
    ASSERT_FALSE(p1.GetBool("BlockUp"));
    play("key down space\n");
    step(4);
    // Two fingers: the block's and the one that holds the stick at its centre.
    EXPECT_EQ(engine::Input::touchCount(), 2);
    EXPECT_TRUE(stick().isHeld());
    EXPECT_TRUE(p1.GetBool("BlockUp"));
    play("key up space\n");
    step(4);
    EXPECT_FALSE(p1.GetBool("BlockUp"));
    EXPECT_EQ(engine::Input::touchCount(), 0);
}

struct StepCase {
    const char* name;
    std::vector<const char*> keys;  // key names as the script writes them
    float x, y;        // where the stick stands
    const char* step;  // the animator flag the fighter steps with
};

class FightKeysSteps : public FightKeysTest, public testing::WithParamInterface<StepCase> {};

TEST_P(FightKeysSteps, KeysPushTheStickAndTheFighterSteps) {
    const StepCase& c = GetParam();
    std::string down, up;
    for (const char* k : c.keys) {
        down += std::string("key down ") + k + "\n";
        up += std::string("key up ") + k + "\n";
    }
    play(down);
    runSeconds(0.4);  // steps start once the stick has been held 0.2 s
    EXPECT_NEAR(stick().x(), c.x, 1e-4f);
    EXPECT_NEAR(stick().y(), c.y, 1e-4f);
    EXPECT_TRUE(animator(1).GetBool(c.step)) << c.step;
    play(up);
    step(3);
    EXPECT_FALSE(stick().isHeld());
    EXPECT_FALSE(animator(1).GetBool(c.step));
}

// Half the stick's range: small steps; with Shift all of it, a big step.
INSTANTIATE_TEST_SUITE_P(
    Keys, FightKeysSteps,
    testing::Values(StepCase{"D", {"d"}, 0.5f, 0, "StepForward"},
                    StepCase{"LeftArrow", {"left"}, -0.5f, 0, "StepBackward"},
                    StepCase{"W", {"w"}, 0, 0.5f, "StepLeft"},
                    StepCase{"DownArrow", {"down"}, 0, -0.5f, "StepRight"},
                    StepCase{"ShiftD", {"left shift", "d"}, 1, 0, "BigStepForward"}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace match_test
