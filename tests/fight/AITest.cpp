// The computer opponent: its turns, the strike bands, the pickers with combos and super moves,
// the block roll and hold, the grapple roll's limits, the ground turn and the footwork.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/FighterMotion.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/LookAtScript.h"
#include "fight/MidPosition.h"
#include "fight/TouchScript.h"
#include "platform/animation/Animator.h"
#include "tests/fight/FightScene.h"

using namespace engine;
using fight_test::FightScene;
using fight_test::SceneOptions;

namespace {

class Computer : public FightScene {
  protected:
    // The computer's hands only: the footwork stands still and the distance is what a test
    // puts in AIMovement.Distance; the player's controls are off.
    void handsOnly(float distance) {
        build(SceneOptions{.distance = distance});
        controls.touch->setEnabled(false);
        p2.footwork->setEnabled(false);
        p2.footwork->Distance = distance;
        p1.health->StartLife = p1.health->life = 1e6f;  // no knockout in these tests
        p1.health->StaminaRegenerationCruve = AnimationCurve::Constant(0, 1, 0.6f);
        step();
    }
    fight::AICombat* ai() { return p2.combat; }
    // Runs until the computer writes a strike, at most `frames`; 0 when none came.
    int nextStrike(int frames) {
        p2.animator->SetInteger("Attack", 0);
        for (int i = 0; i < frames; ++i) {
            step();
            if (int a = attack(p2)) return a;
        }
        return 0;
    }
};

}  // namespace

TEST_F(Computer, ActsOnEveryFifthFrameWithFiveFramesOfTime) {
    handsOnly(3.0f);  // out of every band: only the timer moves
    ai()->notEveryFrame = 0;
    ai()->AttackTimer = 0;
    step(4);
    EXPECT_FLOAT_EQ(ai()->AttackTimer, 0);
    step();
    EXPECT_FLOAT_EQ(ai()->AttackTimer, 5 * (1 / 60.0f));
    EXPECT_EQ(ai()->notEveryFrame, 0);
    step(5);
    EXPECT_FLOAT_EQ(ai()->AttackTimer, 10 * (1 / 60.0f));
    // Switched off, its counter and timers stand still.
    ai()->setEnabled(false);
    step(20);
    EXPECT_FLOAT_EQ(ai()->AttackTimer, 10 * (1 / 60.0f));
}

// Close band below 1.25 after 1.95 s, middle band 1.25..1.65 and far band 1.65..2.0 after
// 2.05 s; the bounds are strict.
TEST_F(Computer, StrikesByDistanceBand) {
    struct Case {
        float d;
        bool strikes;
        float maxRoll;
    };
    for (Case c :
         {Case{1.0f, true, 20}, Case{1.4f, true, 9}, Case{1.8f, true, 2}, Case{1.25f, false, 0},
          Case{1.65f, false, 0}, Case{2.0f, false, 0}, Case{2.3f, false, 0}}) {
        handsOnly(c.d);
        std::set<int> rolls;
        int strikes = 0;
        for (int turn = 0; turn < 12; ++turn) {
            int got = nextStrike(150);
            if (got) {
                ++strikes;
                rolls.insert(ai()->RandomAttack);
            }
            p2.health->energy = 100;
            stepSeconds(1.0f);  // let the strike and its combo play out
        }
        EXPECT_EQ(strikes > 0, c.strikes) << c.d;
        for (int r : rolls) {
            EXPECT_GE(r, 1) << c.d;
            EXPECT_LE(r, c.maxRoll) << c.d;
        }
    }
}

TEST_F(Computer, IntervalsShrinkWithAggressionButTheFarBandWaits) {
    handsOnly(1.0f);
    ai()->MoreAgressivF = 2;
    // Ready and close: the close band fires on every turn.
    ai()->AttackTimer = 0;
    ai()->notEveryFrame = 0;
    ai()->NoMoreAttack = false;
    step(5);
    EXPECT_FLOAT_EQ(ai()->AttackTimer, 0) << "fired and restarted";
    EXPECT_NE(ai()->RandomAttack, 0);

    handsOnly(1.8f);
    ai()->MoreAgressivF = 2;
    ai()->AttackTimer = 1.45f;
    ai()->notEveryFrame = 0;
    // 1.53, 1.62, 1.70: no strike; 1.78: the far band fires and restarts the timer.
    std::vector<float> timers;
    for (int turn = 0; turn < 4; ++turn) {
        step(5);
        timers.push_back(ai()->AttackTimer);
    }
    EXPECT_GT(timers[2], 1.69f) << "the far band never faster than 1.75 s";
    EXPECT_FLOAT_EQ(timers[3], 0);
}

TEST_F(Computer, AtTwentyStaminaTheBandFiresButThrowsNothing) {
    handsOnly(1.0f);
    p2.health->StaminaRegenerationCruve = AnimationCurve::Constant(0, 1, 0);
    p2.health->energy = 20;
    ai()->AttackTimer = 1.9f;
    ai()->notEveryFrame = 0;
    p2.animator->SetInteger("Attack", 0);
    step(5);
    EXPECT_LT(ai()->AttackTimer, 0.01f);
    EXPECT_EQ(attack(p2), 0);
}

// Super time: a close-band value of 1 with TotalPunches 5 throws the next super kick and
// raises TotalPunches; the next value of 1 a jab that starts a combo.
TEST_F(Computer, SuperTimeEveryFifthLandedPunch) {
    handsOnly(1.0f);
    ai()->setEnabled(false);
    p2.input->TotalPunches = 5;
    ai()->RandomAttack = 1;
    ai()->CombatAI3();
    EXPECT_EQ(attack(p2), 15);
    EXPECT_EQ(p2.input->TotalPunches, 6);
    EXPECT_FALSE(ai()->NoMoreAttack);
    stepSeconds(1.5f);
    p2.animator->SetInteger("Attack", 0);
    ai()->CombatAI3();
    EXPECT_EQ(attack(p2), 1);
    EXPECT_TRUE(ai()->NoMoreAttack) << "DoubleAttackAI runs";
    EXPECT_EQ(p2.input->TotalPunches, 6);

    // No super time at 0; 17 to 20 always throw supers and leave TotalPunches alone.
    stepSeconds(1.5f);
    p2.input->TotalPunches = 0;
    struct Pick {
        int roll, attack;
    };
    for (Pick p : {Pick{17, 108}, Pick{18, 20}, Pick{19, 113}, Pick{20, 15}}) {
        p2.animator->SetInteger("Attack", 0);
        ai()->RandomAttack = p.roll;
        ai()->CombatAI3();
        EXPECT_EQ(attack(p2), p.attack) << p.roll;
        stepSeconds(1.5f);
    }
    EXPECT_EQ(p2.input->TotalPunches, 0);
}

TEST_F(Computer, PickersFollowTheirTables) {
    handsOnly(1.0f);
    ai()->setEnabled(false);
    struct Row {
        bool closeOrFar;
        int roll;
        int attack;  // left hand (the flag is reset before each)
        bool combo;
        const char* step;
    };
    const Row rows[] = {
        {true, 2, 2, true, ""},
        {true, 3, 3, false, ""},
        {true, 6, 9, true, ""},
        {true, 11, 8, true, ""},
        {true, 12, 7, true, ""},
        {true, 15, 3, false, ""},
        {true, 16, 2, false, ""},
        {false, 3, 3, true, ""},
        {false, 6, 9, true, ""},
        {false, 7, 1, true, ""},
        {false, 9, 0, false, "BigStepBackward"},
        {true, 21, 0, false, ""},
        {false, 10, 0, false, ""},
    };
    for (const Row& r : rows) {
        p2.animator->SetInteger("Attack", 0);
        p2.animator->SetBool("BigStepBackward", false);
        ai()->LastPunchLeftBool = false;
        ai()->RandomAttack = r.roll;
        if (r.closeOrFar)
            ai()->CombatAI3();
        else
            ai()->CombatAI();
        EXPECT_EQ(attack(p2), r.attack) << r.closeOrFar << " " << r.roll;
        EXPECT_EQ(ai()->NoMoreAttack, r.combo) << r.closeOrFar << " " << r.roll;
        if (*r.step) {
            EXPECT_TRUE(p2.animator->GetBool(r.step));
        }
        stepSeconds(1.5f);
    }
    // A picker does nothing while the computer is not ready.
    p2.animator->SetInteger("DodgeInt", 1);
    p2.animator->SetInteger("Attack", 0);
    ai()->RandomAttack = 1;
    ai()->CombatAI3();
    EXPECT_EQ(attack(p2), 0);
}

TEST_F(Computer, SuperMovesCycleThroughTheirLists) {
    handsOnly(1.0f);
    ai()->setEnabled(false);
    ai()->SuperKicksF = {20, 30};
    std::vector<int> thrown;
    for (int i = 0; i < 3; ++i) {
        ai()->RandomSuperKick();
        thrown.push_back(attack(p2));
    }
    EXPECT_EQ(thrown, (std::vector<int>{20, 30, 20}));
    EXPECT_EQ(ai()->SuperKicksCounter, 1);
    // An empty list throws nothing.
    ai()->SuperPunchesF.clear();
    p2.animator->SetInteger("Attack", 0);
    ai()->RandomSuperHit();
    EXPECT_EQ(attack(p2), 0);
    EXPECT_EQ(errors(), "");
}

TEST_F(Computer, StrikeCommandsFollowTheHandRule) {
    handsOnly(1.0f);
    ai()->setEnabled(false);
    p2.animator->SetBool("BlockUp", true);
    ai()->TapJabHead();
    EXPECT_EQ(attack(p2), 1);
    EXPECT_TRUE(ai()->LastPunchLeftBool);
    EXPECT_FALSE(p2.animator->GetBool("BlockUp")) << "a strike drops the guard";
    ai()->TapJabHead();
    EXPECT_EQ(attack(p2), 4);
    // While the left jab still plays the next jab is the right one, whatever the flag.
    stepSeconds(1.0f);
    ai()->TapJabHead();
    step(6);
    ASSERT_TRUE(inState(p2, 1, "LeftJab"));
    ai()->LastPunchLeftBool = false;
    ai()->TapJabHead();
    EXPECT_EQ(attack(p2), 4);
    stepSeconds(1.0f);
    // The right body uppercut playing: the next body uppercut is the right one again.
    ai()->LastPunchLeftBool = true;
    ai()->SwipeRLow();
    EXPECT_EQ(attack(p2), 11);
    step(6);
    ASSERT_TRUE(inState(p2, 1, "RightUppercutBody"));
    ai()->SwipeRLow();
    EXPECT_EQ(attack(p2), 11);
    EXPECT_FALSE(ai()->LastPunchLeftBool);
    stepSeconds(1.0f);
    ai()->SwipeRLow();
    EXPECT_EQ(attack(p2), 8);
    // With the attacks off nothing is written.
    ai()->NoAttacksAIBool2 = true;
    p2.animator->SetInteger("Attack", 0);
    ai()->SwipeR();
    ai()->RandomSuperHit();
    EXPECT_EQ(attack(p2), 0);
}

// A combo holds the decision for 0.75 s: the second strike after 0.25 s, a random third one
// after another 0.5 s.
TEST_F(Computer, CombosThrowThreeStrikes) {
    handsOnly(1.0f);
    ai()->setEnabled(false);
    ai()->AttackTimer = 1;
    ai()->SwipeUP();
    ai()->startSequence(ai()->DoubleAttackAI2(), "DoubleAttackAI2");
    EXPECT_TRUE(ai()->NoMoreAttack);
    EXPECT_FLOAT_EQ(ai()->AttackTimer, 0);
    std::vector<int> writes{attack(p2)};
    for (int i = 0; i < 60; ++i) {
        int before = attack(p2);
        step();
        int now = attack(p2);
        if (now != before && now != 0) writes.push_back(now);
    }
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0], 3);
    EXPECT_EQ(writes[1], 6) << "the second strike: an uppercut with the other hand";
    EXPECT_GE(writes[2], 1);
    EXPECT_LE(writes[2], 7);
    EXPECT_FALSE(ai()->NoMoreAttack);

    // Opened at 1.95 or more, the combo ends after its opening strike.
    p2.footwork->Distance = 1.95f;
    stepSeconds(1.0f);
    ai()->TapJabHead();
    ai()->startSequence(ai()->DoubleAttackAI(), "DoubleAttackAI");
    EXPECT_FALSE(ai()->NoMoreAttack);
    EXPECT_EQ(ai()->runningSequenceCount(), 0);
}

TEST_F(Computer, BlockRollAndHold) {
    handsOnly(1.0f);
    ai()->setEnabled(false);
    ai()->Blockchance = 100;
    for (int i = 0; i < 20; ++i) {
        ai()->BlockingBool = false;
        ai()->RandomBlock(i % 2 == 0);
        ASSERT_TRUE(ai()->BlockingBool);
        ASSERT_TRUE(p2.animator->GetBool("BlockUp"));
        ASSERT_GE(ai()->RandomBlockChanceTimer, 0);
        ASSERT_LE(ai()->RandomBlockChanceTimer, 0.99f);
    }
    // A second roll during a block only zeroes the block count.
    p2.health->BlockCounter = 1;
    ai()->RandomBlock(true);
    EXPECT_EQ(p2.health->BlockCounter, 0);
    ai()->Blockchance = 0;
    ai()->BlockingBool = false;
    for (int i = 0; i < 20; ++i) {
        ai()->RandomBlock(true);
        ASSERT_FALSE(ai()->BlockingBool);
        ASSERT_FALSE(p2.animator->GetBool("BlockUp"));
    }
    // No block while striking or already blocking (layers 1 and 5).
    ai()->Blockchance = 100;
    ai()->TapJabHead();
    step(6);
    ai()->RandomBlock(true);
    EXPECT_FALSE(ai()->BlockingBool);

    // The hold lasts 1.25 s less the drawn part, counted on the turns.
    stepSeconds(1.0f);
    ai()->setEnabled(true);
    ai()->RandomBlock(true);
    ASSERT_TRUE(ai()->BlockingBool);
    float hold = 1.25f - ai()->RandomBlockChanceTimer;
    float held = 0;
    while (ai()->BlockingBool && held < 2) {
        step();
        held += 1 / 60.0f;
    }
    EXPECT_FALSE(p2.animator->GetBool("BlockUp"));
    EXPECT_NEAR(held, hold, 5 / 60.0f + 1e-3f);
    EXPECT_GE(held, 0.26f - 5 / 60.0f);
}

TEST_F(Computer, BlockRollWithTheAttacksOffKeepsTheDrawnHold) {
    handsOnly(1.0f);
    ai()->setEnabled(false);
    ai()->Blockchance = 100;
    ai()->NoAttacksAIBool2 = true;
    ai()->RandomBlockChanceTimer = 0.4f;
    p2.health->BlockCounter = 1;
    ai()->RandomBlock(false);
    EXPECT_TRUE(ai()->BlockingBool);
    EXPECT_EQ(p2.health->BlockCounter, 0);
    EXPECT_FLOAT_EQ(ai()->RandomBlockChanceTimer, 0.4f);
}

// A player strike near the computer gets it to block, with Blockchance 100, through the strike
// clip's block event.
TEST_F(Computer, PlayersStrikeClipAsksForTheBlock) {
    handsOnly(1.0f);
    ai()->setEnabled(false);
    ai()->Blockchance = 100;
    p1.animator->SetInteger("Attack", 2);
    step(6);
    EXPECT_TRUE(ai()->BlockingBool);
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(p2.health->life, 1000) << "the hook lands on the guard";
    EXPECT_EQ(p2.input->TotalBlocks, 1);
}

// --- grapple roll and ground turn --------------------------------------------------------------

TEST_F(Computer, GrappleRollKeepsItsLimitsAndThePlayersStyleOrder) {
    handsOnly(1.0f);
    ai()->setEnabled(false);
    ai()->RandomGroundF = 20;       // every attempt takes the clinch branch
    ai()->NoAttacksAIBool2 = true;  // no strikes moving the fighters apart
    p1.health->SpecialGenerationList = {"P", "CK", "CD"};
    step(6);
    ASSERT_EQ(mid->PlayersInTheRing, 2);
    ai()->setEnabled(true);
    // Each roll as if the grapple it started were over (a running one blocks the roll, and so
    // does the player's fighter in a grapple state).
    auto roll = [&] {
        ai()->NoEventBool = false;
        ai()->GroundBool2 = false;
        p1.animator->Rebind();
        ai()->GroundTimerF = 19.5f;
        ai()->notEveryFrame = 4;
        step();
        EXPECT_FLOAT_EQ(ai()->GroundTimerF, 0);
    };
    int attempts = 0;
    for (int i = 0; i < 200 && ai()->ClinchTwice == 0; ++i) {
        roll();
        ++attempts;
    }
    ASSERT_EQ(ai()->ClinchTwice, 1) << "after " << attempts << " rolls";
    EXPECT_EQ(ai()->NoTMoreThenOneClinchEvent, 1);
    EXPECT_EQ(ai()->NO_Clinch_Counter, 1);
    // One per round: later attempts of the round go to takedowns.
    for (int i = 0; i < 100; ++i) roll();
    EXPECT_EQ(ai()->ClinchTwice, 1);
    // The match resets the round's counters; two per fight at most.
    for (int round = 0; round < 3; ++round) {
        ai()->NoTMoreThenOneClinchEvent = 0;
        ai()->NO_Clinch_Counter = 0;
        for (int i = 0; i < 100; ++i) roll();
    }
    EXPECT_EQ(ai()->ClinchTwice, 2);
    EXPECT_EQ(errors(), "");
}

TEST_F(Computer, NoGrappleAttemptInTheLastSecondsOrOutOfRange) {
    handsOnly(1.0f);
    ai()->RandomGroundF = 100;
    ai()->NoAttacksAIBool2 = true;
    p1.health->SpecialGenerationList = {"CD"};
    step(6);
    ai()->NotCloseToTheEndOfTheRound = true;
    for (int i = 0; i < 50; ++i) {
        ai()->GroundTimerF = 19.5f;
        ai()->notEveryFrame = 4;
        step();
        ASSERT_FLOAT_EQ(ai()->GroundTimerF, 0) << "the due roll restarts the timer";
    }
    EXPECT_EQ(ai()->ClinchTwice, 0);
    ai()->NotCloseToTheEndOfTheRound = false;
    // Out of the grapple window, or one fighter outside the ring centre: the timer keeps growing.
    for (float d : {0.35f, 1.5f}) {
        p2.lookAt->setEnabled(false);
        p2.lookAt->Distance = d;
        ai()->GroundTimerF = 19.5f;
        step(5);
        EXPECT_GT(ai()->GroundTimerF, 19.5f) << d;
    }
    p2.lookAt->setEnabled(true);
    mid->setEnabled(false);
    mid->PlayersInTheRing = 1;
    ai()->GroundTimerF = 19.5f;
    step(5);
    EXPECT_GT(ai()->GroundTimerF, 19.5f);
    ai()->TutorialBool = true;
    mid->PlayersInTheRing = 2;
    ai()->GroundTimerF = 19.5f;
    step(5);
    EXPECT_FLOAT_EQ(ai()->GroundTimerF, 19.5f) << "no roll in the tutorial";
}

// The roll timer grows by five times the frame time on every fifth frame (one unit a second)
// and rolls once it is above 19, not at it or below.
TEST_F(Computer, GrappleRollWaitsUntilTheTimerPassesNineteen) {
    handsOnly(1.0f);
    ai()->RandomGroundF = 0;  // a due roll changes nothing but the timer
    ai()->NoAttacksAIBool2 = true;
    step(6);
    ASSERT_EQ(mid->PlayersInTheRing, 2);
    const float tick = 5.0f / 60.0f;  // five times one 1/60 s frame
    struct Case {
        float before;
        float after;  // 0: the roll came and restarted the timer
    };
    for (const Case& c : {Case{0.0f, tick}, Case{10.0f, 10.0f + tick},
                          Case{18.9f, 18.9f + tick}, Case{18.95f, 0.0f}, Case{19.5f, 0.0f}}) {
        SCOPED_TRACE(c.before);
        ai()->GroundTimerF = c.before;
        ai()->notEveryFrame = 4;  // the next frame is the fifth
        step();
        EXPECT_NEAR(ai()->GroundTimerF, c.after, 1e-4f);
    }
}

TEST_F(Computer, GroundTurnRollsOneOrTwo) {
    handsOnly(1.0f);
    ai()->GroundBool2 = true;
    std::set<int> rolls;
    for (int i = 0; i < 60; ++i) {
        step(5);
        rolls.insert(ai()->RandomAttack);
        EXPECT_LE(ai()->AttackTimer, 0.45f + 5 / 60.0f);
    }
    EXPECT_EQ(rolls, (std::set<int>{1, 2}));
    EXPECT_EQ(attack(p2), 0) << "no stand-up strikes on the ground";
    ai()->DeactivateGroundForNow = true;
    float t = ai()->AttackTimer;
    step(10);
    EXPECT_FLOAT_EQ(ai()->AttackTimer, t);
}

// --- footwork
// ---------------------------------------------------------------------------------------

class Footwork : public FightScene {
  protected:
    void feet(float distance, float energy) {
        build(SceneOptions{.distance = distance});
        controls.touch->setEnabled(false);
        p2.combat->setEnabled(false);
        p2.health->StaminaRegenerationCruve = AnimationCurve::Constant(0, 1, 0);
        step();
        p2.health->energy = energy;
        p2.footwork->StartBlockChance = 35;
        // Still fighters, so each decision sees the same distance.
        p2.motion->setEnabled(false);
        p1.motion->setEnabled(false);
    }
    // The step flags raised by the next decision.
    std::set<std::string> decide() {
        p2.footwork->Timer = 5;
        p2.footwork->notEveryFrame = 4;
        step();
        std::set<std::string> out;
        for (const char* f : {"StepForward", "StepBackward", "StepLeft", "StepRight",
                              "BigStepForward", "BigStepBackward", "BigStepLeft", "BigStepRight"})
            if (p2.animator->GetBool(f)) out.insert(f);
        return out;
    }
};

TEST_F(Footwork, FreshFighterClosesInByBand) {
    feet(2.8f, 80);
    EXPECT_EQ(decide(), (std::set<std::string>{"BigStepForward"}));
    EXPECT_FLOAT_EQ(p2.combat->Blockchance, 35);
    EXPECT_FLOAT_EQ(p2.footwork->Distance, 2.8f);
    feet(2.3f, 80);
    EXPECT_EQ(decide(), (std::set<std::string>{"StepForward"}));
    EXPECT_FLOAT_EQ(p2.footwork->Add_ExtraTime, 0);
    feet(1.0f, 80);
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i)
        for (const std::string& f : decide()) seen.insert(f);
    for (const char* f : {"StepRight", "StepLeft", "StepBackward", "BigStepBackward",
                          "BigStepRight", "BigStepLeft"})
        EXPECT_TRUE(seen.count(f)) << f;
    EXPECT_FALSE(seen.count("StepForward"))
        << "not forward at 1.0 (the facing distance is below 1.05)";
    EXPECT_GE(p2.footwork->RandomMovementInt, 1);
    EXPECT_LE(p2.footwork->RandomMovementInt, 24);
}

TEST_F(Footwork, DecidesAtMostEvery065Seconds) {
    feet(2.8f, 80);
    p2.footwork->Timer = 0;
    p2.footwork->notEveryFrame = 0;
    int decisions = 0;
    for (int frame = 0; frame < 600; ++frame) {
        float before = p2.footwork->Timer;
        step();
        if (p2.footwork->Timer < before) ++decisions;
    }
    // 10 s / 0.67 s (0.65 s rounded up to whole turns of 5 frames).
    EXPECT_GE(decisions, 14);
    EXPECT_LE(decisions, 15);
}

// A tired computer (30 stamina or less) keeps to about 2.35 with big steps.
TEST_F(Footwork, TiredFighterKeepsItsDistance) {
    feet(2.4f, 30);
    EXPECT_EQ(decide(), (std::set<std::string>{"BigStepForward"}));
    feet(2.0f, 12);
    EXPECT_EQ(decide(), (std::set<std::string>{"BigStepBackward"}));
    EXPECT_FLOAT_EQ(p2.footwork->Add_ExtraTime, 0);
}

// A dazed computer staggers with its normal block chance or covers up with a certain block:
// the stagger roll succeeds with (199 + StepCounter) per mille.
TEST_F(Footwork, DazedFighterStaggersOrCoversUp) {
    for (int counter : {0, 300}) {
        feet(1.0f, 80);
        p2.input->NoPunchesKnockedOn = true;
        p2.footwork->StepCounter = counter;
        int staggers = 0;
        const int decisions = 2000;
        for (int i = 0; i < decisions; ++i) {
            std::set<std::string> steps = decide();
            EXPECT_TRUE(steps.empty());
            bool staggered = p2.animator->GetBool("Injured");
            staggers += staggered;
            EXPECT_FLOAT_EQ(p2.combat->Blockchance, staggered ? 35 : 100);
            EXPECT_FLOAT_EQ(p2.footwork->Add_ExtraTime, 2);
        }
        double p = static_cast<double>(staggers) / decisions;
        EXPECT_NEAR(p, (199 + counter) / 1000.0, 0.03) << counter;
    }
}

TEST_F(Footwork, MovementChoicesByTheirWeights) {
    feet(1.0f, 80);
    std::map<std::string, int> defensive, escape, rotation;
    std::map<int, int> idle;
    auto flags = [&] {
        std::string out;
        for (const char* f : {"StepLeft", "StepBackward", "StepRight", "BigStepBackward",
                              "BigStepRight", "BigStepLeft"})
            if (p2.animator->GetBool(f)) out += f;
        return out;
    };
    for (int i = 0; i < 3000; ++i) {
        p2.footwork->ResetMovement();
        p2.footwork->DefensiveMovement();
        ++defensive[flags()];
        p2.footwork->ResetMovement();
        p2.footwork->Escape();
        ++escape[flags()];
        p2.footwork->ResetMovement();
        p2.footwork->RotationMovement();
        ++rotation[flags()];
        p2.footwork->WaitForOpponent();
        ++idle[p2.animator->GetInteger("IdleInt")];
    }
    EXPECT_NEAR(defensive["StepLeft"] / 3000.0, 2000 / 4499.0, 0.03);
    EXPECT_NEAR(defensive["StepBackward"] / 3000.0, 2499 / 4499.0, 0.03);
    EXPECT_NEAR(escape["BigStepBackward"] / 3000.0, 1000 / 2499.0, 0.03);
    EXPECT_NEAR(escape["BigStepLeft"] / 3000.0, 499 / 2499.0, 0.03);
    EXPECT_NEAR(rotation["StepRight"] / 3000.0, 1499 / 4499.0, 0.03);
    EXPECT_NEAR(rotation["StepBackward"] / 3000.0, 1000 / 4499.0, 0.03);
    EXPECT_NEAR(rotation["StepLeft"] / 3000.0, 2000 / 4499.0, 0.03);
    EXPECT_EQ(idle.size(), 5u);
    EXPECT_NEAR(idle[5] / 3000.0, 499 / 4499.0, 0.03);
}

TEST_F(Footwork, StartCopiesTheBlockChance) {
    build(SceneOptions{.live = false});
    p2.combat->Blockchance = 42;
    p2.combat->setEnabled(true);
    step();
    EXPECT_FLOAT_EQ(p2.footwork->StartBlockChance, 42);
}
