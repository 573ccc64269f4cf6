// The career screen's hints and the tip line of the loading screens: the earned notice once per
// won stage, the ability hint every tenth stage up to six times, the 17 tips in turn.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "economy/Hints_AbillityShow.h"
#include "economy/RandomGameTips.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/UI.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Settings = engine::StoredSettings;
using engine::GameObject;

// Stands for the career stage board: the hint reads its stages won by the field's name.
class StageBoard : public engine::Behaviour {
  public:
    int CurrentStageCounter = 0;
    static void Reflect(engine::ClassBuilder<StageBoard>& c) {
        // The string is the key the lookup goes by, so it has to stay as it is even if the C++
        // member is renamed.
        c.field("CurrentStageCounter", &StageBoard::CurrentStageCounter);
    }
};
ENGINE_REGISTER(StageBoard);

class HintsTest : public testing_support::EngineTest {
  protected:
    // A career screen with the hints; the notice and the hint start hidden.
    void openCareer() {
        load([] {
            GameObject* board = GameObject::Create("CareerBoard");
            auto* stages = board->addComponent<StageBoard>();
            GameObject* notice = GameObject::Create("EarnedNotice");
            auto* coins =
                GameObject::Create("Coins", notice->transform())->addComponent<engine::Text>();
            // Coins is a child of the notice, so hiding the notice hides the amount with it.
            notice->setActive(false);
            GameObject* hint = GameObject::Create("AbilityHint");
            hint->setActive(false);
            auto* hints = GameObject::Create("Hints")->addComponent<economy::Hints_AbillityShow>();
            hints->careerScript = stages;
            hints->Show_Abillity_earned_Border = notice;
            hints->Coins_Text = coins;
            hints->HintsGO = hint;
        });
        // One frame has run by the time this returns, so a test can check the notice straight
        // away.
        step();
    }
    // Dereferences without a null check, so openCareer() has to come first.
    static economy::Hints_AbillityShow& hints() {
        return *GameObject::Find("Hints")->getComponent<economy::Hints_AbillityShow>();
    }
    // Goes through the component's own references, which still reach an object while it is
    // inactive. Any name other than "hint" reads the notice.
    static bool shown(const char* name) {
        auto* hints = GameObject::Find("Hints")->getComponent<economy::Hints_AbillityShow>();
        GameObject* go = std::string(name) == "hint" ? hints->HintsGO.get()
                                                     : hints->Show_Abillity_earned_Border.get();
        return go->activeSelf();
    }
    // The reward box collected with `stages` won; the half second after it.
    void collect(int stages) {
        GameObject::Find("CareerBoard")->getComponent<StageBoard>()->CurrentStageCounter = stages;
        // Hidden again first, so a hint left over from an earlier call cannot pass for a new one.
        hints().HintsGO->setActive(false);
        hints().CheckHints();
        // Waits on engine time, with 0.05 s to spare beyond the half second.
        const double end = engine().time() + 0.55;
        while (engine().time() < end) step();
    }
};

TEST_F(HintsTest, EarnedNoticeShowsTheSilverOncePerWonStage) {
    Settings::SetInt("ShowAbillity", 1);
    Settings::SetInt("ShowCoins", 350);
    openCareer();
    EXPECT_TRUE(shown("notice"));
    EXPECT_EQ(hints().Coins_Text->text(), "350");
    // Showing the notice clears the flag, which is why the second visit below finds nothing to
    // show.
    EXPECT_EQ(Settings::GetInt("ShowAbillity"), 0);
    openCareer();
    EXPECT_FALSE(shown("notice"));
}

TEST_F(HintsTest, AbilityHintComesEveryTenthStageUpToSixTimes) {
    openCareer();
    // 0 divides by ten as well but must give no hint; 5 and 15 fall between the tens.
    for (int stages : {0, 5, 15}) {
        collect(stages);
        EXPECT_FALSE(shown("hint")) << stages;
    }
    EXPECT_EQ(Settings::GetInt("Show_HintsCounter"), 0);

    // Set by hand because collect() would wait out the delay that is measured here.
    hints().careerScript->getComponent<StageBoard>()->CurrentStageCounter = 10;
    hints().CheckHints();
    step(20);  // a third of a second: not yet
    EXPECT_FALSE(shown("hint"));
    // 35 frames of 1/60 s make about 0.58 s, just past the half second.
    step(15);
    EXPECT_TRUE(shown("hint"));

    // With the hint at 10 these five make six, the limit.
    for (int stages : {20, 30, 40, 50, 60}) {
        collect(stages);
        EXPECT_TRUE(shown("hint")) << stages;
    }
    EXPECT_EQ(Settings::GetInt("Show_HintsCounter"), 6);
    // 70 is a tenth stage too, so only the used-up count holds the hint back, and the count stays
    // at 6.
    collect(70);
    EXPECT_FALSE(shown("hint"));
    EXPECT_EQ(Settings::GetInt("Show_HintsCounter"), 6);
}

// "Tips" before against the tip shown and stored.
struct TipCase {
    const char* name;
    int stored;  // INT_MIN: none stored
    // Both the index of the tip on screen and the value stored afterwards.
    int shown;
};

class TipRotation : public testing_support::EngineTest,
                    public ::testing::WithParamInterface<TipCase> {};

TEST_P(TipRotation, NextTipWithWrapAround) {
    // For INT_MIN the key is left unwritten, so the component meets a missing setting.
    if (GetParam().stored != INT_MIN) Settings::SetInt("Tips", GetParam().stored);
    load([] {
        GameObject* go = GameObject::Create("Tip");
        go->addComponent<engine::Text>();
        go->addComponent<economy::RandomGameTips>();
    });
    const auto& tips = economy::RandomGameTips::Tips();
    ASSERT_EQ(tips.size(), 17u);
    EXPECT_EQ(GameObject::Find("Tip")->getComponent<engine::Text>()->text(),
              tips.at(static_cast<size_t>(GetParam().shown)));
    EXPECT_EQ(Settings::GetInt("Tips"), GetParam().shown);
}

// A missing value counts as 0 and so gives tip 1. Beyond the list the rotation restarts at 0
// instead of taking a remainder: 40 gives 0, not 41 % 17 = 7. INT_MAX is there because adding 1 to
// it would overflow.
INSTANTIATE_TEST_SUITE_P(Tips, TipRotation,
                         ::testing::Values(TipCase{"FreshInstall", INT_MIN, 1},
                                           TipCase{"Middle", 7, 8}, TipCase{"Last", 16, 0},
                                           TipCase{"PastTheEnd", 40, 0}, TipCase{"Negative", -6, 0},
                                           TipCase{"Largest", INT_MAX, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The rotation test compares with the list itself and would miss an edited text; the literals here
// pin both ends.
TEST(Tips, FirstAndLastTipsAsWritten) {
    const auto& tips = economy::RandomGameTips::Tips();
    EXPECT_EQ(tips.front(), "不要忘记反击！");
    EXPECT_EQ(tips.back(), "速度：它会增加你的角色的速度以及伤害。");
}

}  // namespace
