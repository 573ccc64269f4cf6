// From the gym into a fight: a move upgraded on the moves screen, through its buttons, hits
// with the upgraded damage in the next fight of that fighter, and a move never upgraded with
// its base damage.
#include <gtest/gtest.h>

#include "economy/MoveLevels.h"
#include "fighters/CreateNewPlayer.h"
#include "fighters/FighterStats.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Widgets.h"
#include "tests/match/MatchFixture.h"

using namespace engine;

namespace {

class GymFightTest : public match_test::MatchTest {};

}  // namespace

TEST_F(GymFightTest, AnUpgradedStandUpMoveHitsHarderInTheNextFight) {
    load([] { GameObject::Create("FirstRun")->addComponent<fighters::CreateNewPlayer>(); });
    step();
    StoredSettings::SetInt("Gold", 10);
    engine().loadSceneNow("Moves");
    step(3);
    // The first move button of the created lightweight (Boxing): Super Jab, 270 base damage.
    UiQuery::clickObject("Canvas/StandupMoves/Move0");
    step(2);
    UiQuery::clickObject("Canvas/MovePanel/UpgradeMove");
    step(2);
    ASSERT_EQ(StoredSettings::GetInt("Gold"), 0) << errors();
    ASSERT_EQ(SaveFiles::Load<int>(economy::MoveLevelKey("My_LW_Fighter", "Super Jab")), 2);

    handOver("QuickFight", "My_LW_Fighter", "Dakko");
    loadFight();
    // Power and speed 100 (the first run): D = (0.05 + 0.1 + 100 x 0.025 / 2000) x 2.25
    // = 0.3403125; level 2: x (2 / 6.666 + 1) = 1.3000300; Boxing's super punches x 1.
    const std::vector<float>& table = input(1).AttackListDmg;
    EXPECT_NEAR(table.at(115), -270.0f * 0.3403125f * 1.30003f, 0.01f);
    // Super Hook (id 116, never upgraded) hits with its base: 410 x D.
    EXPECT_NEAR(table.at(116), -410.0f * 0.3403125f, 0.01f);
}
