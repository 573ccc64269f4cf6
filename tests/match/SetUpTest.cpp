// The fight set-up from the hand-over: both fighters' values per game mode, with worked
// numbers, boosts, heights, warm-ups and the opponent's tables.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "fight/AICombat.h"
#include "fight/Tackle.h"
#include "fighters/FighterRecord.h"
#include "match/MatchSetup.h"
#include "match/SpawnScript.h"
#include "platform/render/Renderer.h"
#include "tests/match/MatchFixture.h"

namespace match_test {
namespace {

using match::SpawnScript;

// Checks the set-up arithmetic at two levels: first the static formulas on plain numbers, then the
// values a loaded fight really carries. The scene tests change the fighter templates, store the
// mode, the two fighters and any stages or boosts, and then call loadFight, because the set-up
// reads all this while the fight loads and later changes would come too late. Results are read
// back from SpawnScript, the fighters' health, tackle, input and AI components, and the start and
// ending scripts. The per-mode test recomputes the opponent's values from one attribute and one
// multiplier, so a changed formula has to be changed there as well.
TEST(SetUpFormulas, WorkedNumbers) {
    EXPECT_FLOAT_EQ(SpawnScript::CareerTargetStrength(0), 420.0f);
    // Spread evenly over five attributes these targets give the Career rows below: 420 / 5 = 84,
    // 880.8 / 5 = 176.16 and 1360.8 / 5 = 272.16.
    EXPECT_FLOAT_EQ(SpawnScript::CareerTargetStrength(4), 880.8f);
    EXPECT_FLOAT_EQ(SpawnScript::CareerTargetStrength(9), 1360.8f);
    EXPECT_EQ(SpawnScript::CriticalThreshold(1000, 1000), 12);
    // 3000 x 12 / 10000 x min(3, 3) = 10.8 -> 10, + 11.
    EXPECT_EQ(SpawnScript::CriticalThreshold(3000, 1000), 21);
    // The own strength comes first, the other fighter's second: 1000 x 12 / 10000 x 1/3 = 0.4, cut
    // to 0, + 11. A much stronger opponent therefore leaves just the base of 11.
    EXPECT_EQ(SpawnScript::CriticalThreshold(1000, 3000), 11);
    // The second 0.1 is a constant; the first is 200 / 2000, and 0.05 is half of that. The factor
    // 2.25 is 3 x 0.75, so the result is 0.205 x 2.25 = 0.46125.
    EXPECT_FLOAT_EQ(match::AttackFactor(200, 200, 0.75f),
                    (0.1f + 0.1f + 200 * 0.05f / 2000) * 2.25f);
    EXPECT_FLOAT_EQ(match::StartEnergyOf(200), 80.0f);
}

// Kept as the game has it: every Speed up to 2000 gives the same factor 1.1.
TEST(SetUpFormulas, AnimationSpeedFactorIsFlooredAt1_1) {
    for (float speed : {0.0f, 100.0f, 1000.0f, 2000.0f})
        EXPECT_FLOAT_EQ(SpawnScript::SpeedFactor(speed), 1.1f);
    EXPECT_FLOAT_EQ(SpawnScript::SpeedFactor(3000), 1.2f);
}

// Decided: the factor on damage taken stops at kMinDefenceValue instead of reaching zero
// or below (a hit that heals); an empty opponent strength counts as the largest ratio.
TEST(SetUpFormulas, DefenceFactorAndStrengthRatioNeverBreak) {
    EXPECT_FLOAT_EQ(match::DefenceValueOf(0), 1.0f);
    EXPECT_FLOAT_EQ(match::DefenceValueOf(2375), 0.5f);
    // 1 - 4750 / 4750 would be exactly zero, so this is the point where the floor must already
    // hold; 2375 above is half way there.
    EXPECT_FLOAT_EQ(match::DefenceValueOf(4750), match::kMinDefenceValue);
    EXPECT_FLOAT_EQ(match::DefenceValueOf(20000), match::kMinDefenceValue);
    EXPECT_EQ(SpawnScript::CriticalThreshold(1000, 0), 14);  // 1.2 x 3 = 3.6 -> 3, + 11
    EXPECT_EQ(SpawnScript::CriticalThreshold(0, 0), 11);
}

// Attack ids fall into three bands, and both sides of each border are checked: 12 and 13, 100 and
// 101. The first band gives 50 x 2 x 0.5 = 50. The other two share one scale and differ by their
// own factor: 337.5 / 3 = 450 / 4 = 112.5. Entries are negative because they are added to life as
// losses.
TEST(SetUpFormulas, OpponentDamageTableByAttackId) {
    auto table = match::OpponentDamageTable(2.0f, 3.0f, 4.0f, 1.5f, 0.5f);
    ASSERT_EQ(table.size(), 150u);
    EXPECT_FLOAT_EQ(table.at(0), -50.0f);
    EXPECT_FLOAT_EQ(table.at(12), -50.0f);
    EXPECT_FLOAT_EQ(table.at(13), -337.5f);
    EXPECT_FLOAT_EQ(table.at(100), -337.5f);
    EXPECT_FLOAT_EQ(table.at(101), -450.0f);
    EXPECT_FLOAT_EQ(table.at(149), -450.0f);
}

class SetUpTest : public MatchTest {
  protected:
    // User Dakko and opponent Harl with 200 in each attribute: both totals 1000.
    void evenFighters() {
        setAttributes("Dakko", 200, 200, 200, 200, 200);
        setAttributes("Harl", 200, 200, 200, 200, 200);
    }
    // Valid only after loadFight has created the fighters: with a missing template the handle
    // stays null, and this would dereference it.
    fighters::FighterStats& user() { return *logic<SpawnScript>().Script_Prefab_Player1.raw(); }
    fighters::FighterStats& opponent() { return *logic<SpawnScript>().Script_Prefab_Player2.raw(); }
};

struct ModeCase {
    const char* mode;
    int careerStage;     // stages won, for "Career"
    int challengeStage;  // "My_Slected_Opponent_Stage"
    float attribute;     // each of the opponent's five attributes after scaling
    float m;             // OverallMultiplicator
    bool challenge;
};
// Printed as the case's name in test listings and failures.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.mode << " (career stage " << c.careerStage << ", challenge stage " << c.challengeStage << ")"; }

class SetUpByMode : public SetUpTest, public ::testing::WithParamInterface<ModeCase> {};

// Every row starts from the same even fighters, so the user's total stays 1000 and any difference
// comes from the mode and stage. Both stage values are stored for all modes; the MW_Challenge row
// sets both to 3.
TEST_P(SetUpByMode, ScalesTheOpponentAndDerivesItsValues) {
    const ModeCase& c = GetParam();
    evenFighters();
    handOver(c.mode, "Dakko", "Harl");
    engine::StoredSettings::SetString("Current_Career_Fighter", "Dakko");
    // The career stage is saved under the fighter's own name, which is why the current career
    // fighter is stored as well.
    engine::SaveFiles::Save("DakkoCareer.txt?tag=CareerStage", c.careerStage);
    engine::StoredSettings::SetInt("My_Slected_Opponent_Stage", c.challengeStage);
    loadFight();
    auto& spawn = logic<SpawnScript>();
    EXPECT_EQ(spawn.CheckGameMode, c.mode);
    EXPECT_EQ(spawn.ChallangeBool, c.challenge);
    EXPECT_FLOAT_EQ(spawn.OverallMultiplicator, c.m);
    EXPECT_FLOAT_EQ(spawn.TotalStrengthP1, 1000.0f);
    const float a = c.attribute, m = c.m;
    EXPECT_NEAR(opponent().Health, a, 1e-3);
    EXPECT_NEAR(opponent().Defense, a, 1e-3);
    // M enters the total but not the attributes themselves: career stage 9 keeps 272.16 per
    // attribute, while the total is 1.1 x 1360.8 = 1496.88.
    EXPECT_NEAR(spawn.TotalStrengthP2, m * 5 * a, 1e-2);

    // Life and stamina are never multiplied by M.
    EXPECT_NEAR(health(2).StartLife, 10 * a, 1e-2);
    EXPECT_NEAR(health(2).life, 10 * a, 1e-2);
    EXPECT_NEAR(health(2).StartEnergy, a * 50 / 2000 + 75, 1e-4);
    // The same formula as AttackFactor, but with 0.85 where the user's side has 0.75, and then
    // scaled by M. For a = 200 and M = 1 it is 0.205 x 0.85 x 3 = 0.52275; the component holds it
    // negated.
    float a2 = m * ((a / 2000 + 0.1f + a * (0.5f * a / 2000) / 2000) * 0.85f) * 3;
    auto& tackle2 = on<fight::Tackle>("Player2");
    EXPECT_NEAR(tackle2.MultiplyDmgValue, -a2, 1e-5);
    EXPECT_FLOAT_EQ(tackle2.Damage_RegularPunches, 50);
    auto& ai = on<fight::AICombat>("Player2");
    EXPECT_NEAR(ai.Blockchance, m * a * 50 / 2000, 1e-4);
    EXPECT_NEAR(health(2).DefenceValue, 1 - m * a / 4750, 1e-5);
    float t2 = m * 5 * a, q = t2 / 7000 + 1;
    // The cap of 1.35 needs a total of 4050, which no row reaches; the largest here is 1496.88. An
    // even fight gives 2 x 1000 / 3000, about 0.667.
    EXPECT_NEAR(ai.MoreAgressivF, 2 * std::min(t2 / 3000, 1.35f), 1e-5);
    // The arguments swap places for the two fighters. At career stage 0 the user gets 1.2 x 1000 /
    // 420 = 2.86, cut to 2, + 11 = 13, while the opponent with 420 stays at 11.
    EXPECT_EQ(health(1).MaxStepsCounter, SpawnScript::CriticalThreshold(1000, t2));
    EXPECT_EQ(health(2).MaxStepsCounter, SpawnScript::CriticalThreshold(t2, 1000));
    ASSERT_EQ(tackle2.TakeDownDamageF.size(), 3u);
    // Unlike the attack table, takedown damage is positive and includes q. For an even fight that
    // is 0.52275 x 1.142857 x 500, about 298.7.
    EXPECT_NEAR(tackle2.TakeDownDamageF.at(1), a2 * q * 500, 1e-2);
    ASSERT_EQ(input(2).AttackListDmg.size(), 150u);
    // Id 5 lies in the first band, whose damage leaves out q.
    EXPECT_NEAR(input(2).AttackListDmg.at(5), -50 * opponent().PunchDmg * a2, 1e-3);
    EXPECT_FLOAT_EQ(input(2).DodgeChance, a * 50 / 2000 + 10);
}

// The challenge rows show 10 points per attribute for each stage: 3 gives 230, 5 gives 250 and 6
// gives 260.
INSTANTIATE_TEST_SUITE_P(
    Modes, SetUpByMode,
    ::testing::Values(ModeCase{"QuickFight", 0, 0, 200, 1.0f, false},
                      // Stage 0: 420 whatever the template; stage 4: 880.8.
                      ModeCase{"Career", 0, 0, 84, 1.0f, false},
                      ModeCase{"Career", 4, 0, 176.16f, 1.0f, false},
                      // Every tenth stage raises attack, block and defence by 1.1.
                      ModeCase{"Career", 9, 0, 272.16f, 1.1f, false},
                      ModeCase{"LW_Challenge", 0, 0, 200, 1.0f, true},
                      ModeCase{"MW_Challenge", 3, 3, 230, 1.0f, true},
                      ModeCase{"HW_Challenge", 0, 5, 250, 1.0f, true},
                      ModeCase{"Rumble_Challenge", 0, 6, 260, 1.0f, true}),
    [](const auto& info) {
        // GoogleTest needs unique names, and "Career" occurs three times, so the index is
        // appended, as in Career_1 and Career_2.
        return std::string(info.param.mode) + "_" + std::to_string(info.index);
    });

// At an attribute of 200 a boost of 10 adds 20, so life is 220 x 10 and stamina 220 x 50 / 2000 +
// 75 = 80.5. Total strength, dodge chance and animation speed still come from 200, so a boost does
// not shift the critical thresholds.
TEST_F(SetUpTest, UserValuesAndTenFightBoostsConsumedOnce) {
    evenFighters();
    handOver("QuickFight", "Dakko", "Harl");
    engine::SaveFiles::Save("Dakko.txt?tag=Boosts", 10);
    loadFight();
    // Boosted 220 for life, stamina, attack factor and defence; unboosted elsewhere.
    EXPECT_FLOAT_EQ(health(1).StartLife, 2200.0f);
    EXPECT_FLOAT_EQ(health(1).StartEnergy, 220.0f * 50 / 2000 + 75);
    EXPECT_NEAR(on<fight::Tackle>("Player1").MultiplyDmgValue,
                -match::AttackFactor(220, 220, 0.75f), 1e-6);
    EXPECT_NEAR(health(1).DefenceValue, 1 - 220.0f / 4750, 1e-6);
    EXPECT_FLOAT_EQ(logic<SpawnScript>().TotalStrengthP1, 1000.0f);
    EXPECT_FLOAT_EQ(input(1).DodgeChance, 15.0f);
    EXPECT_FLOAT_EQ(logic<match::StartScript>().Player1SpeedF, 1.1f);
    // The script keeps the amount it used, while the saved one is already zero, so the next fight
    // would not get it again.
    EXPECT_EQ(logic<SpawnScript>().Load_All_Boosts, 10);
    EXPECT_EQ(engine::SaveFiles::Load<int>("Dakko.txt?tag=Boosts"), 0);
    // The opponent's special-button order is the user's style order, and the other way round.
    EXPECT_EQ(health(2).SpecialGenerationList, user().FightingStyle_Order_List);
    EXPECT_EQ(health(1).SpecialGenerationList, opponent().FightingStyle_Order_List);
    // The opponent's interval follows from the user's steps: the more steps the user has, the
    // shorter it is.
    EXPECT_EQ(health(2).GroundPunchIntervall2, 8 - user().GroundStepsInt);
    EXPECT_TRUE(on<fight::Tackle>("Player1").enabled());
    EXPECT_TRUE(on<fight::Tackle>("Player2").enabled());
}

TEST_F(SetUpTest, PermanentBoostsAddToEveryFightAndStay) {
    evenFighters();
    handOver("QuickFight", "Dakko", "Harl");
    engine::StoredSettings::SetInt("PermanentBoostDakko", 5);
    loadFight();
    EXPECT_FLOAT_EQ(health(1).StartLife, 2100.0f);
    // Permanent boosts live in the stored settings, and using them must not create the save entry
    // of the consumable ones.
    EXPECT_FALSE(engine::SaveFiles::Exists("Dakko.txt?tag=Boosts"));
    EXPECT_EQ(engine::StoredSettings::GetInt("PermanentBoostDakko"), 5);
}

TEST_F(SetUpTest, BodiesAreDressedWithTheDropsOnTheHeadAndTheDrinkInTheHand) {
    handOver("QuickFight", "Dakko", "Harl");
    loadFight();
    step();
    for (int player : {1, 2}) {
        SCOPED_TRACE(player);
        ASSERT_TRUE(health(player).PlayerMeshM);
        EXPECT_EQ(health(player).PlayerMeshM->gameObject()->name(), "Mesh");
        engine::Transform* head = match::FindDeepChild(
            object(player == 1 ? "Player1" : "Player2").transform(), "Bip001 Head");
        // Stops here because the loop below dereferences the head.
        ASSERT_NE(head, nullptr);
        int drops = 0;
        for (engine::Transform* c : head->children())
            if (c->gameObject()->name() == "NotDestroy") ++drops;
        EXPECT_GE(drops, 2);  // the water and blood drops (the body may have its own)
    }
    engine::Transform* glas = match::FindDeepChild(object("Player1").transform(), "Glas");
    ASSERT_NE(glas, nullptr);
    EXPECT_EQ(glas->parent()->gameObject()->name(), "Bip001 R Hand");
    EXPECT_EQ(errors(), "");
}

// The user is scaled by its own height over 182.5. The opponent moves towards it by the difference
// divided by 1.75: 190 - 10 / 1.75 = 184.29, so a gap of 10 shrinks to about 4.29.
TEST_F(SetUpTest, HeightsPullTheOpponentTowardsTheUser) {
    tpl("Dakko").Height = 180;
    tpl("Harl").Height = 190;
    handOver("QuickFight", "Dakko", "Harl");
    loadFight();
    EXPECT_FLOAT_EQ(object("Player1").transform()->localScale().x, 180.0f / 182.5f);
    EXPECT_FLOAT_EQ(object("Player2").transform()->localScale().y,
                    (190.0f + (180.0f - 190.0f) / 1.75f) / 182.5f);
}

TEST_F(SetUpTest, HeavyweightUserDropsTwoWarmUpsAndTheBigCelebration) {
    handOver("QuickFight", "Abner", "Harl");  // Abner is a heavyweight
    loadFight();
    // The vectors are compared in order, so the remaining warm-ups must also keep their sequence.
    EXPECT_EQ(logic<match::StartScript>().WarmingUpList, (std::vector<int>{1, 3, 5}));
    EXPECT_FALSE(logic<match::Ending>().BigCelebrationBool);
}

TEST_F(SetUpTest, LightFightersKeepTheWarmUpsAndTheBigCelebration) {
    handOver("QuickFight", "Dakko", "Harl");
    loadFight();
    EXPECT_EQ(logic<match::StartScript>().WarmingUpList.size(), 5u);
    EXPECT_TRUE(logic<match::Ending>().BigCelebrationBool);
    EXPECT_EQ(logic<match::StartScript>().Player1_IdleFloat, tpl("Dakko").IdleFloat);
}

TEST_F(SetUpTest, OwnedFighterFightsWithItsRecord) {
    handOver("QuickFight", "Dakko", "Harl");
    auto& dakko = tpl("Dakko");
    float templateHealth = dakko.Health;
    dakko.Health = 321;
    fighters::WriteRecord(dakko, "Dakko", fighters::RecordWriterVariant::Full);
    // The template gets its old Health back after the record is written, so a life of 3210 can
    // come only from the record.
    dakko.Health = templateHealth;
    fighters::FighterOwnership::Add("Dakko");
    loadFight();
    EXPECT_FLOAT_EQ(health(1).StartLife, 3210.0f);
    EXPECT_TRUE(user().YourFighter);
    EXPECT_TRUE(logic<SpawnScript>().Player1_Prefab_GO);
}

TEST_F(SetUpTest, NoStoredModeKeepsTheTemplateAndMultiplierOne) {
    evenFighters();
    handOver("", "Dakko", "Harl");
    loadFight();
    EXPECT_EQ(logic<SpawnScript>().CheckGameMode, "");
    EXPECT_FLOAT_EQ(logic<SpawnScript>().OverallMultiplicator, 1.0f);
    // 10 x 200: the career target for stage 0 would have given 840 instead.
    EXPECT_FLOAT_EQ(health(2).StartLife, 2000.0f);
}

// Kept as the game has it: a high Defense gives a block chance above 100 %.
TEST_F(SetUpTest, BlockChanceMayExceedAHundredPercent) {
    // The last argument is Defense: 5000 x 50 / 2000 = 125 for the block chance, while 1 - 5000 /
    // 4750 is below zero and ends at the floor.
    setAttributes("Harl", 100, 100, 100, 100, 5000);
    handOver("QuickFight", "Dakko", "Harl");
    loadFight();
    EXPECT_FLOAT_EQ(on<fight::AICombat>("Player2").Blockchance, 125.0f);
    EXPECT_FLOAT_EQ(health(2).DefenceValue, match::kMinDefenceValue);
}

// The failure must be reported with the resource path and must not crash the load. user() cannot
// be used here, so the raw handle is compared with null.
TEST_F(SetUpTest, MissingFighterTemplateLogsAndLeavesTheFightWithoutFighters) {
    handOver("QuickFight", "Nobody", "Harl");
    loadFight();
    EXPECT_NE(errors().find("Fighters/Nobody"), std::string::npos);
    EXPECT_EQ(logic<SpawnScript>().Script_Prefab_Player1.raw(), nullptr);
}

}  // namespace
}  // namespace match_test
