// Strike and hit events: the per-AttackId arming, stamina, damage loading, landing a hit,
// reactions, the dodge roll, the computer's strike cancel, the clips' end events and the
// hitbox switches.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/Controller.h"
#include "fight/HealthScript.h"
#include "fight/HitScript.h"
#include "fight/InputScript.h"
#include "fight/LookAtScript.h"
#include "platform/animation/Animator.h"
#include "platform/render/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/core/RandomFacade.h"
#include "tests/fight/FightScene.h"
#include "tests/support/CaseNames.h"

using namespace engine;
using fight::HitScript;
using fight_test::FightScene;
using fight_test::SceneOptions;

namespace {

// The order matters: the values index the boxes array in the table test, whose loop runs from LH
// to LL. None is 0 and matches the null entry there.
enum Box { None, LH, RH, RL, LL };

// What one AttackFunction(id) call must produce: the single hitbox it arms, the reaction code it
// loads into AttackInt_Passiv and the opponent's punch sound. In extra, "small" and "big" stand
// for the KorvashKick1 and KorvashKick2 clips, and "hard" for the HardBreak flag on the opponent's
// animator.
struct Row {
    int id;
    Box box;
    // Not compared for rows with the box None; those must leave the previous code in place.
    int passiv;
    const char* sound;
    const char* extra;  // "", "small", "big", "hard"
};
// Printed as the case's name in test listings and failures.
void PrintTo(const Row& c, std::ostream* os) { *os << "AttackId " << c.id; }

// The strike table as the game has it.
const Row kRows[] = {
    {1, LH, 1, "PunchSound1", ""},
    {2, LH, 2, "PunchSound1", ""},
    {3, LH, 3, "PunchSound1", ""},
    {4, RH, 1, "PunchSound1", ""},
    {5, RH, 4, "PunchSound1", ""},
    {6, RH, 3, "PunchSound1", ""},
    {7, LH, 40, "PunchSound2", ""},
    {9, LH, 40, "PunchSound2", ""},
    {8, LH, 41, "PunchSound2", ""},
    {10, RH, 40, "PunchSound2", ""},
    {11, RH, 42, "PunchSound2", ""},
    {12, RH, 42, "PunchSound2", ""},
    {13, RL, 9, "KickSound1", ""},
    {36, RL, 9, "KickSound1", ""},
    {14, RL, 7, "KickSound1", ""},
    {19, RL, 7, "KickSound1", ""},
    {15, RL, 12, "KickSound1", ""},
    {20, RL, 12, "KickSound1", ""},
    {27, RL, 12, "KickSound1", ""},
    {39, RL, 12, "KickSound1", ""},
    {42, RL, 12, "KickSound1", ""},
    {16, LL, 6, "KickSound1", ""},
    {40, LL, 6, "KickSound1", ""},
    {17, RL, 8, "KickSound1", ""},
    {18, LL, 13, "KickSound1", ""},
    {23, LL, 13, "KickSound1", ""},
    {21, RL, 13, "KickSound1", ""},
    {26, RL, 13, "KickSound1", ""},
    {38, RL, 13, "KickSound1", ""},
    {22, RL, 30, "KickSound1", "small"},
    {33, RL, 30, "KickSound1", "small"},
    {34, RL, 30, "KickSound1", "small"},
    {24, RL, 13, "KickSound1", "hard"},
    {25, LL, 13, "KickSound1", "big"},
    {28, LL, 13, "KickSound1", "big"},
    {29, LL, 12, "KickSound1", ""},
    {30, LL, 12, "KickSound1", ""},
    {31, RL, 13, "KickSound1", "big"},
    {32, RL, 30, "KickSound1", ""},
    {35, RL, 12, "KickSound1", "small"},
    {37, RL, 11, "KickSound1", ""},
    {41, LL, 7, "KickSound1", ""},
    {100, LH, 12, "KickSound1", ""},
    {101, RH, 11, "KickSound1", ""},
    {102, LH, 12, "KickSound2", ""},
    {103, RH, 12, "KickSound1", ""},
    {104, RH, 11, "KickSound2", ""},
    {105, LH, 11, "KickSound1", ""},
    {114, LH, 11, "KickSound1", ""},
    {116, LH, 11, "KickSound1", ""},
    {106, LH, 10, "KickSound1", ""},
    {107, RH, 10, "KickSound1", ""},
    {115, RH, 10, "KickSound1", ""},
    {108, RH, 1, "KickSound1", ""},
    {109, LH, 1, "KickSound1", ""},
    {110, RH, 5, "KickSound1", ""},
    {112, RH, 5, "KickSound1", ""},
    {113, RH, 5, "KickSound1", ""},
    {0, None, 0, "", ""},
    {43, None, 0, "", ""},
    {77, None, 0, "", ""},
    {99, None, 0, "", ""},
    {111, None, 0, "", ""},
    {117, None, 0, "", ""},
    {149, None, 0, "", ""},
};

// A hitbox counts as armed when its flag, its game object and its capsule are all on. One switch
// left off is enough for false, so a false result does not tell which one it was.
bool armed(HitScript* h) {
    return h->HitCheckBool && h->gameObject()->activeSelf() &&
           h->getComponent<CapsuleCollider>()->enabled();
}

}  // namespace

class StrikeTable : public FightScene, public ::testing::WithParamInterface<Row> {};

// Every row runs the same sequence: arm a different hitbox first, put recognisable values in
// place, strike, then compare the hitboxes, the loaded damage, the reaction and the sounds. The
// first strike uses the left hand for RH rows and the right hand for the others, so a hitbox left
// armed can never pass for the expected one.
TEST_P(StrikeTable, AttackFunctionArmsLoadsAndPicksTheReaction) {
    const Row row = GetParam();
    build();
    fight::InputScript* in = p1.input;
    // Turns on the extra Korvash clips compared at the end; with it off those sounds stay silent.
    in->KorvashBool = true;
    in->AttackInt_Passiv = 77;  // the previous strike's reaction
    // A hitbox left armed by an earlier strike is disarmed first.
    in->AttackFunction(row.box == RH ? 1 : 4);
    // The arming strike has just loaded its own reaction code, so the marker 77 is put back. It
    // matches no code in the table, which makes an untouched value recognisable.
    in->AttackInt_Passiv = 77;
    // The id is the index into the damage table, and at() throws if the table is too short for it.
    // The table must therefore reach at least 149, the highest id tested.
    in->AttackListDmg.at(static_cast<size_t>(row.id)) = -12.5f;
    // Forgets what the arming strike played, so the list below belongs to the strike under test.
    AudioSystem::clearPlayedSounds();

    in->AttackFunction(row.id);

    HitScript* boxes[] = {nullptr, p1.leftHand, p1.rightHand, p1.rightLegLow, p1.leftLegLow};
    for (int b = LH; b <= LL; ++b)
        EXPECT_EQ(armed(boxes[b]), b == row.box) << "AttackId " << row.id << " hitbox " << b;
    // Damage is stored as a negative number on the opponent's health. It is loaded along with both
    // KO ids for every row, even those that arm no hitbox.
    EXPECT_FLOAT_EQ(p2.health->LifeFloat, -12.5f);
    EXPECT_EQ(p2.health->KOInt, row.id);
    EXPECT_EQ(p2.health->KOInteger, row.id);
    if (row.box == None) {
        EXPECT_EQ(in->AttackInt_Passiv, 77) << "keeps the previous reaction";
    } else {
        EXPECT_EQ(in->AttackInt_Passiv, row.passiv);
        // Stops the case here if no sound was loaded, since the next line dereferences it.
        ASSERT_TRUE(p2.health->PunchSound);
        EXPECT_EQ(p2.health->PunchSound->name(), row.sound);
    }
    EXPECT_EQ(p2.animator->GetBool("HardBreak"), std::string(row.extra) == "hard");
    // Clip names are joined in the order played, so the comparison also catches a wrong order, a
    // duplicate or an unexpected clip. Ids from 100 up expect KorvashPunch, including 111, which
    // has no hitbox; an id like 13 expects an empty list.
    std::string korvash;
    for (const PlayedSound& s : AudioSystem::playedSounds()) korvash += s.clip + " ";
    std::string expected = row.id >= 100 ? "KorvashPunch " : "";
    if (std::string(row.extra) == "small") expected += "KorvashKick1 ";
    if (std::string(row.extra) == "big") expected += "KorvashKick2 ";
    EXPECT_EQ(korvash, expected) << "AttackId " << row.id;
}

INSTANTIATE_TEST_SUITE_P(EveryId, StrikeTable, ::testing::ValuesIn(kRows),
                         testing_support::PrintedCaseName());

class Strikes : public FightScene {};

TEST_F(Strikes, StaminaCostByFighterAndKindClampedToZeroAndStartEnergy) {
    build();
    struct Case {
        fight::FighterRig* r;
        int id;
        float before, after;
    };
    // The player pays 19 for a punch (100 to 81) and 38 for a kick or a super punch (50 to 12);
    // the computer pays 15 and 30. The last three cases test the clamps: 10 - 19 stops at 0, 0
    // stays 0, and 150 - 19 = 131 is cut to the starting 100.
    for (const Case& c : {Case{&p1, 3, 100, 81}, Case{&p1, 13, 100, 62}, Case{&p1, 108, 50, 12},
                          Case{&p2, 12, 100, 85}, Case{&p2, 14, 100, 70}, Case{&p1, 1, 10, 0},
                          Case{&p2, 20, 0, 0}, Case{&p1, 1, 150, 100}}) {
        c.r->health->energy = c.before;
        // Cleared for each case, so the check below proves that this strike stopped the
        // regeneration and not an earlier one.
        c.r->health->StopEnergyRegenBool = false;
        c.r->input->AttackFunction(c.id);
        EXPECT_FLOAT_EQ(c.r->health->energy, c.after) << c.id << " from " << c.before;
        EXPECT_TRUE(c.r->health->StopEnergyRegenBool);
    }
    // The player's ids 3, 1 and 1 are the three punches, while 13 and 108 count as kicks: a super
    // punch is booked, as it is charged, like a kick. For the computer, 12 is the punch and 14 and
    // 20 are the kicks.
    EXPECT_EQ(p1.input->TotalPunchesStarted, 3);
    EXPECT_EQ(p1.input->TotalKicksStarted, 2);
    EXPECT_EQ(p2.input->TotalPunchesStarted, 1);
    EXPECT_EQ(p2.input->TotalKicksStarted, 2);
}

// 111 is a super punch without a hitbox: it pays, loads its damage, and can never land.
TEST_F(Strikes, AttackId111ArmsNothingButPaysAndLoadsItsDamage) {
    build(SceneOptions{.distance = 0.9f});
    p2.combat->setEnabled(false);
    p1.input->AttackListDmg.at(111) = -33;
    p1.animator->SetInteger("Attack", 111);
    // Long enough for the clip to fire its strike event and pass the moment of contact. At 0.9
    // apart the fighters are close, so the untouched life is not a matter of range.
    stepSeconds(1.2f);
    EXPECT_FLOAT_EQ(p2.health->LifeFloat, -33);
    EXPECT_EQ(p2.health->KOInt, 111);
    EXPECT_FLOAT_EQ(p2.health->life, 1000);
    EXPECT_EQ(p1.input->TotalKicksStarted, 1);
    EXPECT_LT(p1.health->energy, 100);
}

// Without a damage table the strike event cannot load a damage: as in the game it is abandoned
// there, after the hitboxes were disarmed, with an error naming the event; nothing is armed and
// nothing paid.
TEST_F(Strikes, EmptyDamageTableAbandonsTheStrikeEventOnly) {
    build();
    p1.input->AttackFunction(4);  // a hitbox armed by an earlier strike
    ASSERT_TRUE(armed(p1.rightHand));
    p1.input->AttackListDmg.clear();
    // The strike with id 4 has already paid and been counted, so both values are reset before the
    // abandoned one is measured.
    p1.health->energy = 100;
    p1.input->TotalPunchesStarted = 0;
    // The clip event runs guarded, as the animator calls it.
    engine().callMethod(*p1.input, "AttackFunction", MethodArg(1));
    EXPECT_NE(errors().find("InputScript.AttackFunction"), std::string::npos) << errors();
    EXPECT_NE(errors().find("AttackListDmg has no entry 1"), std::string::npos);
    for (HitScript* h : {p1.leftHand, p1.rightHand, p1.rightLegLow, p1.leftLegLow})
        EXPECT_FALSE(armed(h));
    EXPECT_FLOAT_EQ(p1.health->energy, 100);
    EXPECT_EQ(p1.input->TotalPunchesStarted, 0);

    // A clip that throws from an empty table still plays out and the fight goes on.
    log.clear();
    // The same failure through the real path: the Attack value starts the clip, and the clip
    // raises the event. The log was cleared first, so the error found below comes from this
    // strike.
    p1.animator->SetInteger("Attack", 2);
    stepSeconds(1.0f);
    EXPECT_FALSE(log.lines(LogLevel::Error).empty());
    EXPECT_TRUE(inState(p1, 1, "NoAttack"));
    EXPECT_EQ(attack(p1), 0);
    EXPECT_FLOAT_EQ(p2.health->life, 1000);
}

TEST_F(Strikes, ALandedHitScoresOnceOnTheOtherBodyOnly) {
    build(SceneOptions{.distance = 1.0f});
    p2.combat->setEnabled(false);
    // With the computer's combat and footwork off it neither strikes nor walks, and the trigger
    // calls made by hand below decide what lands.
    p2.footwork->setEnabled(false);
    Collider* hisBody = p2.bodyCollider->getComponent<Collider>();
    Collider* myBody = p1.bodyCollider->getComponent<Collider>();

    p1.input->AttackFunction(1);
    p1.leftHand->OnTriggerEnter(myBody);      // the own body: nothing
    p1.leftHand->OnTriggerEnter(p2.capsule);  // the other fighter's capsule: nothing
    EXPECT_FLOAT_EQ(p2.health->life, 1000);
    EXPECT_TRUE(p1.leftHand->HitCheckBool);

    p1.leftHand->OnTriggerEnter(hisBody);
    float after = p2.health->life;
    // 40 * 1.1 is 44, so the life goes from 1000 to 1000 - 44 - 15 = 941.
    EXPECT_FLOAT_EQ(after, 1000 - 40 * 1.1f - 15);
    EXPECT_FALSE(p1.leftHand->HitCheckBool);
    // The hit handling has already cleared this flag by the time OnTriggerEnter returns, which is
    // why a later GotHitted2 finds nothing to do.
    EXPECT_FALSE(p1.input->HittedEnemyBool);
    // AttackId 1 loads reaction 1, and the hit passes it on to the defender's animator.
    EXPECT_EQ(p2.animator->GetInteger("Passiv"), 1);
    p1.leftHand->OnTriggerEnter(hisBody);
    EXPECT_FLOAT_EQ(p2.health->life, after) << "one arming scores at most once";

    // The computer's hitboxes score on "BodyP1" only.
    p2.input->AttackFunction(4);
    p2.rightHand->OnTriggerEnter(hisBody);
    EXPECT_FLOAT_EQ(p2.health->life, after);
    p2.rightHand->OnTriggerEnter(myBody);
    EXPECT_LT(p1.health->life, 1000);
}

TEST_F(Strikes, ReactionWeightAndCode) {
    build();
    Animator* defender = p2.animator;
    struct Case {
        bool defenderStriking;
        int ownAttack;
        float weight;
    };
    // The weight drops to 0.35 when two things hold together: the defender is striking and the
    // attacker's own strike is an ordinary punch (4 and 12). A kick (13) or a super punch (108)
    // keeps the full weight, and so does any strike against an idle defender, as in the first
    // case.
    for (const Case& c : {Case{false, 4, 1.0f}, Case{true, 4, 0.35f}, Case{true, 12, 0.35f},
                          Case{true, 13, 1.0f}, Case{true, 108, 1.0f}}) {
        defender->SetInteger("Attack", c.defenderStriking ? 2 : 0);
        p1.animator->SetInteger("Attack", c.ownAttack);
        p1.input->AttackInt_Passiv = 4;
        p1.input->PassivFunction();
        EXPECT_FLOAT_EQ(defender->GetLayerWeight(3), c.weight)
            << c.defenderStriking << " " << c.ownAttack;
    }
    // These codes are passed straight through to Passiv. The 1 comes last on purpose for the next
    // loop, which needs a known value that rejected codes must leave standing.
    for (int code : {14, 30, 40, 42, 1}) {
        p1.input->AttackInt_Passiv = code;
        p1.input->PassivFunction();
        EXPECT_EQ(defender->GetInteger("Passiv"), code);
    }
    for (int code : {0, 130, 15, 43}) {
        p1.input->AttackInt_Passiv = code;
        p1.input->PassivFunction();
        EXPECT_EQ(defender->GetInteger("Passiv"), 1) << code << " leaves Passiv alone";
    }
    // GotHitted2 finds the flag cleared by the hit handling and does nothing.
    defender->SetInteger("Passiv", 0);
    p1.input->AttackInt_Passiv = 2;
    p1.input->GotHitted2();
    EXPECT_EQ(defender->GetInteger("Passiv"), 0);
}

// A defender who is mid-strike reacts on a light layer: a punch into a striking opponent.
TEST_F(Strikes, APunchIntoAStrikingOpponentReactsAtReducedWeight) {
    build(SceneOptions{.distance = 1.0f});
    p2.combat->setEnabled(false);
    p2.footwork->setEnabled(false);
    p2.animator->SetInteger("Attack", 13);  // a low kick, slow to land
    p1.animator->SetInteger("Attack", 1);
    // Runs until the punch has cost the defender life, within a limit of 40. If it never lands the
    // test ends here, because the layer weight would then say nothing about the reaction.
    ASSERT_TRUE(engine().runUntil([&] { return p2.health->life < 1000; }, 40));
    EXPECT_FLOAT_EQ(p2.animator->GetLayerWeight(3), 0.35f);
}

TEST_F(Strikes, DodgeRollUsesTheDefendersChanceForThePlayersStrikesOnly) {
    build();
    step(4);
    Animator* defender = p2.animator;
    // Chance 100 always dodges when the other conditions hold.
    p2.input->DodgeChance = 100;
    // The dodge depends on a random roll, so one pass could be luck; repeating it makes a wrong
    // chance show up. DodgeInt is reset every time so that an earlier dodge cannot satisfy the
    // check.
    for (int i = 0; i < 20; ++i) {
        defender->SetInteger("DodgeInt", 0);
        // A defender in the middle of a punch may still dodge; doing so drops the punch, hence the
        // Attack of 0 below. The argument of SendDodge becomes the DodgeInt.
        defender->SetInteger("Attack", 3);
        p1.input->SendDodge(2);
        ASSERT_EQ(defender->GetInteger("DodgeInt"), 2);
        EXPECT_EQ(defender->GetInteger("Attack"), 0);
    }
    step();
    EXPECT_TRUE(inState(p2, 6, "ExitAnim"));
    // Chance 0 never does.
    p2.input->DodgeChance = 0;
    for (int i = 0; i < 50; ++i) {
        defender->SetInteger("DodgeInt", 0);
        p1.input->SendDodge(1);
        ASSERT_EQ(defender->GetInteger("DodgeInt"), 0);
    }
    // Too far, or a defender throwing a kick, never dodges.
    p2.input->DodgeChance = 100;
    defender->SetInteger("Attack", 13);
    p1.input->SendDodge(1);
    EXPECT_EQ(defender->GetInteger("DodgeInt"), 0);
    // The kick is cleared so that the distance alone can explain the next refusal.
    defender->SetInteger("Attack", 0);
    // Written directly and used at once, with no step in between that could measure the distance
    // again.
    p1.lookAt->Distance = 1.6f;
    p1.input->SendDodge(1);
    EXPECT_EQ(defender->GetInteger("DodgeInt"), 0);
    // The computer's strikes draw the roll but never dodge.
    p1.input->DodgeChance = 100;
    // Comparing the generator's state shows that a number was drawn even though the result is
    // ignored. Skipping that draw would shift every later value of the same random sequence.
    RandomGenerator::State before = Random::generator().state();
    p2.input->SendDodge(3);
    EXPECT_FALSE(Random::generator().state() == before);
    EXPECT_EQ(p1.animator->GetInteger("DodgeInt"), 0);
}

TEST_F(Strikes, ComputerCannotPunchOutOfABlockOrAReaction) {
    build();
    p2.combat->setEnabled(false);
    Animator* a = p2.animator;
    a->SetBool("BlockUp", true);
    step(8);
    ASSERT_TRUE(inState(p2, 5, "Block"));
    // Once the strike is under way on layer 1 it is cut off.
    a->SetInteger("Attack", 2);
    // The punch is allowed to start first; the checks then see Attack back at 0 and, some steps
    // later, layer 1 back in NoAttack.
    step(6);
    EXPECT_EQ(a->GetInteger("Attack"), 0);
    step(8);
    EXPECT_TRUE(inState(p2, 1, "NoAttack"));
    // The block is lowered and given time to end before the reaction starts, so the second cancel
    // is owed to the reaction and not to a lingering block.
    a->SetBool("BlockUp", false);
    step(10);
    a->SetInteger("Passiv", 3);
    step(8);
    ASSERT_FALSE(inState(p2, 3, "NoPassiv"));
    a->SetInteger("Attack", 5);
    step(2);  // at least one physics step
    EXPECT_EQ(a->GetInteger("Attack"), 0);
    a->SetInteger("Attack", 15);  // kicks are not cancelled
    step(2);
    EXPECT_EQ(a->GetInteger("Attack"), 15);
    // The player's fighter is not held back.
    p1.animator->SetInteger("Passiv", 3);
    step(8);
    p1.animator->SetInteger("Attack", 5);
    step(2);
    EXPECT_EQ(p1.animator->GetInteger("Attack"), 5);
}

// Calls the end events directly, without playing clips. The values are set to something non-zero
// beforehand, so a handler that does nothing fails its check.
TEST_F(Strikes, EndEventsClearWhatTheyName) {
    build();
    fight::InputScript* in = p1.input;
    Animator* a = p1.animator;
    // Sets just the flags, without touching the objects or colliders, because the flag is what the
    // two end events below are checked on.
    auto armAll = [&] {
        for (HitScript* h : {p1.leftHand, p1.rightHand, p1.rightLegLow, p1.leftLegLow})
            h->HitCheckBool = true;
    };
    armAll();
    a->SetInteger("Attack", 5);
    in->EndOfAttack();
    EXPECT_EQ(a->GetInteger("Attack"), 0);
    for (HitScript* h : {p1.leftHand, p1.rightHand, p1.rightLegLow, p1.leftLegLow})
        EXPECT_FALSE(h->HitCheckBool);
    armAll();
    // Unlike EndOfAttack, this disarms the hands and leaves the low-leg hitbox armed.
    in->EndOfHitTrigger();
    EXPECT_FALSE(p1.leftHand->HitCheckBool);
    EXPECT_FALSE(p1.rightHand->HitCheckBool);
    EXPECT_TRUE(p1.rightLegLow->HitCheckBool);
    a->SetInteger("Passiv", 4);
    a->SetInteger("Attack", 4);
    // The end of a reaction clears the strike as well, so a fighter who was hit does not resume an
    // Attack left over from before.
    in->EndOfPassiv();
    EXPECT_EQ(a->GetInteger("Passiv"), 0);
    EXPECT_EQ(a->GetInteger("Attack"), 0);
    a->SetInteger("Block", 3);
    in->EndOfBlock();
    EXPECT_EQ(a->GetInteger("Block"), 0);
    a->SetInteger("KO", 5);
    a->SetInteger("EndingInt", 201);
    // EndOFKO clears KO and leaves EndingInt standing; EndingEnd further down clears both.
    in->EndOFKO();
    EXPECT_EQ(a->GetInteger("KO"), 0);
    EXPECT_EQ(a->GetInteger("EndingInt"), 201);
    a->SetInteger("KO", 5);
    in->EndingEnd();
    EXPECT_EQ(a->GetInteger("KO"), 0);
    EXPECT_EQ(a->GetInteger("EndingInt"), 0);
    a->SetInteger("IdleInt", 3);
    in->IdleEnd();
    EXPECT_EQ(a->GetInteger("IdleInt"), 0);
    a->SetBool("StartFight", true);
    in->EndOfEtnry();
    EXPECT_FALSE(a->GetBool("StartFight"));
    for (const char* f : {"StepForward", "StepBackward", "StepRight", "StepLeft", "BigStepBackward",
                          "BigStepForward", "BigStepLeft", "BigStepRight"})
        a->SetBool(f, true);
    in->EndOfMovement();
    for (const char* f : {"StepForward", "StepBackward", "StepRight", "StepLeft", "BigStepBackward",
                          "BigStepForward", "BigStepLeft", "BigStepRight"})
        EXPECT_FALSE(a->GetBool(f)) << f;
    a->SetBool("BlockBreaker", true);
    a->SetBool("HardBreak", true);
    // Despite its name this call clears the BlockBreaker flag, just as HardBreakFalse clears
    // HardBreak.
    in->BlockBreaker();
    in->HardBreakFalse();
    EXPECT_FALSE(a->GetBool("BlockBreaker"));
    EXPECT_FALSE(a->GetBool("HardBreak"));
    a->SetInteger("DodgeInt", 2);
    in->CancledDodge();
    EXPECT_EQ(a->GetInteger("DodgeInt"), 0);
    in->YouCanCounter();
    EXPECT_TRUE(in->YouCanCounterBool);

    step(4);
    // Set after the steps, so that no frame runs between this value and the CheckDistance calls
    // that read it.
    p1.lookAt->Distance = 1.0f;
    in->CheckDistance(1.2f);
    EXPECT_FLOAT_EQ(a->GetFloat("distance"), 0.0f);
    // The limit itself counts as out of range: a Distance of 1.0 gives 0 against 1.2, but 1
    // against 1.0.
    in->CheckDistance(1.0f);
    EXPECT_FLOAT_EQ(a->GetFloat("distance"), 1.0f);

    AudioSystem::clearPlayedSounds();
    in->KnockDown_SoundF();
    ASSERT_EQ(AudioSystem::playedSounds().size(), 1u);
    EXPECT_EQ(AudioSystem::playedSounds()[0].clip, "KnockDownSound");
    // With the Korvash flag off the two calls add no clip, so the list still holds the single
    // knock-down sound.
    in->KorvashBool = false;
    in->KorvashPunchSound();
    in->KorvashKickSound_Big();
    EXPECT_EQ(AudioSystem::playedSounds().size(), 1u);
}

// Block events: the player's strikes ask the computer to consider a block; the computer's own
// strike clips ask nothing.
TEST_F(Strikes, HeadAndBodyBlockEventsAskTheComputerToBlock) {
    build();
    // A chance of 100 takes the luck out of the roll, so the outcome depends on whose strike sends
    // the event.
    p2.combat->Blockchance = 100;
    p2.input->HeadBlockBool();
    EXPECT_FALSE(p2.combat->BlockingBool);
    p1.input->BodyBlockBool();
    EXPECT_TRUE(p2.combat->BlockingBool);
    EXPECT_TRUE(p2.animator->GetBool("BlockUp"));
}

TEST_F(Strikes, ColliderOffAndOnSwitchEveryHitboxOfBothFighters) {
    build();
    // Gives each fighter an armed hitbox and a running Attack, so ColliderOff has something to
    // clear on both sides.
    p1.input->AttackFunction(1);
    p2.input->AttackFunction(14);
    p1.animator->SetInteger("Attack", 1);
    p2.animator->SetInteger("Attack", 14);
    controls.controller->ColliderOff();
    for (fight::FighterRig* r : {&p1, &p2})
        for (HitScript* h : {r->leftHand, r->rightHand, r->rightLegLow, r->leftLegLow}) {
            EXPECT_FALSE(h->gameObject()->activeSelf());
            EXPECT_FALSE(h->HitCheckBool);
        }
    EXPECT_EQ(attack(p1), 0);
    EXPECT_EQ(attack(p2), 0);

    // Both computer switches are put in their held-back position first; otherwise the checks after
    // ColliderON could pass without it changing anything.
    p2.footwork->setEnabled(false);
    p2.combat->NoAttacksAIBool2 = true;
    controls.controller->ColliderON();
    for (fight::FighterRig* r : {&p1, &p2})
        for (HitScript* h : {r->leftHand, r->rightHand, r->rightLegLow, r->leftLegLow})
            EXPECT_TRUE(h->gameObject()->activeSelf());
    EXPECT_TRUE(p2.footwork->enabled());
    EXPECT_FALSE(p2.combat->NoAttacksAIBool2);
}
