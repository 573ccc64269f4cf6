// Whole grapples on the fight scene, from the grab to the ground and back, driven the way they
// arrive in a fight: the starters, the tap bar's button through the input queue and the
// fighters' own clips. What is checked is what the player sees: who lies on top, which button
// group shows, and life lost on the ground.
#include <gtest/gtest.h>

#include <functional>

#include "fight/AICombat.h"
#include "fight/Controller.h"
#include "fight/CornerMiniGame.h"
#include "fight/GrappleRig.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/LookAtScript.h"
#include "fight/MidPosition.h"
#include "fight/Tackle.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"
#include "tests/fight/FightScene.h"

namespace fight_test {
namespace {

class GrappleFlow : public FightScene {
  protected:
    void SetUp() override {
        build();
        // The computer neither strikes nor rolls for grapples of its own: each test starts one.
        p2.combat->NoAttacksAIBool2 = true;
        p2.combat->RandomGroundF = 0;
        for (fight::FighterRig* r : {&p1, &p2}) r->health->StartLife = r->health->life = 5000;
        step(10);  // the facing has measured the distance
    }
    // Steps frames until `done` holds, at most `seconds` x 50 frames.
    bool runUntil(const std::function<bool()>& done, float seconds) {
        return engine().runUntil(done, static_cast<int>(seconds * 50));
    }
    // Taps the bar's button about eight times a second while the bar shows, up to `seconds`.
    void tapWhileShown(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 8) && contestShown(); ++i) {
            tapBar();
            step(4);
        }
    }
    bool onGround() const { return p2.combat->GroundBool2; }
    bool playerBelow() const { return p1.tackle->Player1_LAY_On_Ground_Bool; }
    bool topGroupShown() const { return controls.groundButtonsTop->activeInHierarchy(); }
    bool bottomGroupShown() const { return controls.groundButtonsBottom->activeInHierarchy(); }
};

TEST_F(GrappleFlow, ComputersTakedownUndefendedPutsThePlayerBelowWithTheBottomButtons) {
    ASSERT_EQ(mid->PlayersInTheRing, 2);
    ASSERT_GT(p2.lookAt->Distance, 0.35f);
    ASSERT_LT(p2.lookAt->Distance, 1.5f);
    p2.combat->GroundFunction();
    ASSERT_TRUE(runUntil([&] { return contestShown(); }, 2)) << "the takedown freezes for the bar";
    // No taps: the contest times out and the computer's takedown goes through.
    ASSERT_TRUE(runUntil([&] { return !contestShown(); }, 4));
    ASSERT_TRUE(runUntil([&] { return playerBelow() && bottomGroupShown(); }, 4));
    EXPECT_TRUE(onGround());
    EXPECT_TRUE(p2.combat->AI_IsON_TOP_Ground_Bool);
    EXPECT_FALSE(topGroupShown());
    // The computer's ground decisions hurt the player lying below.
    const float before = p1.health->life;
    runUntil([&] { return p1.health->life < before; }, 6);
    EXPECT_LT(p1.health->life, before);
    EXPECT_EQ(errors(), "");
}

TEST_F(GrappleFlow, PlayersTakedownWonByTapsPutsThePlayerOnTopAndItsPunchesLand) {
    controls.controller->TakeDownList = {1};
    controls.controller->GroundTakeDowns();
    ASSERT_TRUE(runUntil([&] { return contestShown(); }, 2));
    tapWhileShown(3);
    ASSERT_TRUE(runUntil([&] { return onGround() && topGroupShown(); }, 4));
    EXPECT_FALSE(playerBelow());
    EXPECT_FALSE(bottomGroupShown());
    // The takedown's impact and then the ground punch button hurt the computer below.
    const float before = p2.health->life;
    for (int i = 0; i < 6; ++i) {
        tap(grapple.topPunch->rectTransform()->screenCenter(), 9);
        step(20);
    }
    EXPECT_LT(p2.health->life, before);
    // Back on the feet, the stand-up buttons show and no ground button is left on screen.
    p1.tackle->EndGroundDelay(0.5f);
    ASSERT_TRUE(runUntil([&] { return !onGround(); }, 3));
    EXPECT_TRUE(controls.attackButtons->activeInHierarchy());
    EXPECT_FALSE(topGroupShown());
    EXPECT_FALSE(bottomGroupShown());
    EXPECT_EQ(errors(), "");
}

TEST_F(GrappleFlow, AReversalKeptDownGivesThePlayerOnTopItsButtonsBack) {
    controls.controller->TakeDownList = {1};
    controls.controller->GroundTakeDowns();
    ASSERT_TRUE(runUntil([&] { return contestShown(); }, 2));
    tapWhileShown(3);
    ASSERT_TRUE(runUntil([&] { return onGround() && topGroupShown(); }, 4));
    step(25);  // the ground phase settles (the bar's border comes back)
    // The computer tries to get out from below; the player taps to keep it down.
    p2.tackle->Submission2(0);
    ASSERT_TRUE(contestShown());
    EXPECT_FALSE(topGroupShown()) << "the contest takes the ground buttons away";
    tapWhileShown(3);
    ASSERT_TRUE(runUntil([&] { return topGroupShown(); }, 4))
        << "back on top, the player's ground buttons show again";
    EXPECT_TRUE(onGround());
    EXPECT_FALSE(playerBelow());
    EXPECT_EQ(errors(), "");
}

}  // namespace
}  // namespace fight_test
