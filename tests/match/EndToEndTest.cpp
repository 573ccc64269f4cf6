// Whole fights the way a player has them: the hand-over, the intro skipped with its button,
// the rounds, the finish, the result board, and the rewards read back from the saved state
// by a fresh engine. The knockout is handed to the ending as the health model does.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "app/Autoplay.h"
#include "fighters/FighterRecord.h"
#include "match/SpawnScript.h"
#include "match/WinBoard.h"
#include "platform/storage/Storage.h"
#include "platform/ui/UI.h"
#include "tests/match/MatchFixture.h"

namespace match_test {
namespace {

// The silver a quick fight between Dakko and Harl pays, worked from the board's rule:
// (T2 x 350 / T1 + 200 + 3 kicks + 10 punches) x 0.5, then / 5 for a loss and / 2 for a quick
// fight, where T1 = Dakko's attributes 173 + 208 + 190 + 173 + 156 = 900 and T2 = Harl's
// 177 + 212 + 177 + 194 + 177 = 937, so T2 x 350 / T1 = 364.44.
constexpr float kDakkoStrength = 900, kHarlStrength = 937;
float dakkoHarlSilver(int kicks, int punches, bool lost) {
    float silver = (364.44444f + 200 + 3.0f * static_cast<float>(kicks) +
                    10.0f * static_cast<float>(punches)) *
                   0.5f;
    if (lost) silver /= 5;
    return silver / 2;
}

class EndToEndTest : public MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        dir_ = std::filesystem::temp_directory_path() /
               ("mma-e2e-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        restart();
        engine().setFrameTime(1.0f / 30.0f);
    }
    void TearDown() override {
        MatchTest::TearDown();
        std::filesystem::remove_all(dir_);
    }
    // A fresh engine on the same data folder: what a new run of the game would read.
    void restart() {
        engine_.reset();
        engine::EngineConfig config;
        config.seed = 777;
        config.dataDir = dir_;
        engine_ = std::make_unique<engine::Engine>(config);
    }
    void skipIntro() {
        runSeconds(6);
        auto* skip = engine::UiQuery::findButton("SkipScript", "SkipIntro");
        ASSERT_NE(skip, nullptr);
        engine::UiQuery::clickWidget(*skip);
        ASSERT_TRUE(runUntil([&] { return clockRunning(); }, 5));
    }
    // A round where each side lands `hits` clean hits, then runs to its end.
    void round(int userHits, int computerHits) {
        ASSERT_TRUE(runUntil([&] { return clockRunning(); }, 30));
        input(1).RoundHits = userHits;
        input(2).RoundHits = computerHits;
        input(1).TotalPunches += userHits;
        input(1).TotalPunchesStarted += 2 * userHits;
        input(2).TotalPunches += computerHits;
        input(2).TotalPunchesStarted += 2 * computerHits;
        ASSERT_TRUE(runUntil([&] { return !clockRunning(); }, 200));
    }
    void untilBoardDone() {
        ASSERT_TRUE(runUntil([&] { return boardShown(); }, 60));
        runSeconds(3);
    }
    std::string boardText(const std::string& path) {
        return child("Canvas", "WinBoard/" + path).getComponent<engine::Text>()->text();
    }
    std::filesystem::path dir_;
};

TEST_F(EndToEndTest, QuickFightToAKnockoutSavesTheRewards) {
    handOver("QuickFight", "Dakko", "Harl");
    engine::StoredSettings::SetInt("Silver", 500);
    loadFight();
    skipIntro();
    runSeconds(30);
    // The statistics the board reads, as they stand at the knockout.
    input(1).TotalPunches = 12;
    input(1).TotalPunchesStarted = 20;
    input(1).TotalKicks = 2;
    input(1).TotalKicksStarted = 4;
    knockOut(true, 5);
    untilBoardDone();
    // The replay shots re-stage the finishing punch, and its landings count too.
    int punches = input(1).TotalPunches, kicks = input(1).TotalKicks;
    EXPECT_GE(punches, 12);
    EXPECT_EQ(kicks, 2);
    auto& spawn = logic<match::SpawnScript>();
    EXPECT_FLOAT_EQ(spawn.TotalStrengthP1, kDakkoStrength);
    EXPECT_FLOAT_EQ(spawn.TotalStrengthP2, kHarlStrength);
    // 12 punches would pay (570.44 + 120) / 4 = 172.6: 172 paid, 173 shown.
    float paid = dakkoHarlSilver(kicks, punches, false);
    int silver = static_cast<int>(paid);
    EXPECT_GE(silver, 172);
    EXPECT_EQ(boardText("TotalPointsText"), std::to_string(std::lround(paid)));
    EXPECT_EQ(boardText("VictoryLooseText"), "获胜者");
    EXPECT_EQ(boardText("总击打Player1"), std::to_string(punches + kicks));
    EXPECT_TRUE(child("Canvas", "WinBoard/RematchBtn").activeSelf());
    step();  // the frame's changes are written at its end
    restart();
    EXPECT_EQ(engine::StoredSettings::GetInt("Silver"), 500 + silver);
    EXPECT_EQ(engine::StoredSettings::GetInt("ShowCoins"), silver);
    EXPECT_EQ(engine::StoredSettings::GetInt("Shown_Ads"), 1);
}

// The fight's own health model finishes the fight: the scripted player strikes through the
// input queue until a clean hit knocks out a computer left with almost no life.
TEST_F(EndToEndTest, ScriptedPlayerKnocksOutTheComputer) {
    handOver("QuickFight", "Dakko", "Harl");
    loadFight();
    std::ostringstream out;
    engine::GameObject::Create("Autoplay")->addComponent<app::Autoplay>()->configure(&out, 5);
    ASSERT_TRUE(runUntil([&] { return clockRunning(); }, 20));
    runSeconds(1);  // the health model has started
    health(2).life = 1;
    auto& ending = logic<match::Ending>();
    ASSERT_TRUE(runUntil([&] { return ending.KO_Bool; }, 120))
        << out.str() << " life " << health(2).life << " landed " << input(1).TotalPunches;
    EXPECT_TRUE(ending.Player1WinsBool);
    EXPECT_GT(input(1).TotalPunches + input(1).TotalKicks, 0);
    ASSERT_TRUE(runUntil([&] { return engine().quitRequested(); }, 60));
    EXPECT_NE(out.str().find("result: player (Dakko) wins by knockout in round 1"),
              std::string::npos)
        << out.str();
    EXPECT_EQ(boardText("VictoryLooseText"), "获胜者");
    // What the board pays for the strikes the queue landed, and shows of them.
    int punches = input(1).TotalPunches, kicks = input(1).TotalKicks;
    float paid = dakkoHarlSilver(kicks, punches, false);
    EXPECT_EQ(engine::StoredSettings::GetInt("Silver"), static_cast<int>(paid));
    EXPECT_EQ(boardText("TotalPointsText"), std::to_string(std::lround(paid)));
    EXPECT_EQ(boardText("总击打Player1"), std::to_string(punches + kicks));
}

TEST_F(EndToEndTest, CareerWinAdvancesTheStage) {
    handOver("Career", "Dakko", "Harl");
    engine::StoredSettings::SetString("Current_Career_Fighter", "Dakko");
    engine::SaveFiles::Save("DakkoCareer.txt?tag=CareerStage", 3);
    engine::StoredSettings::SetInt("My_Selected_Opponent_Career_Stage", 3);
    loadFight();
    skipIntro();
    EXPECT_NEAR(health(2).StartLife,
                10 * match::SpawnScript::CareerTargetStrength(3) * tpl("Harl").Health /
                    (tpl("Harl").Health + tpl("Harl").Power + tpl("Harl").Speed +
                     tpl("Harl").Stamina + tpl("Harl").Defense),
                0.05);
    runSeconds(40);
    knockOut(true, 110);
    untilBoardDone();
    EXPECT_TRUE(child("Canvas", "WinBoard/QuitBtn").activeSelf());
    step();
    restart();
    EXPECT_EQ(engine::SaveFiles::Load<int>("DakkoCareer.txt?tag=CareerStage"), 4);
    EXPECT_EQ(engine::StoredSettings::GetInt("AbillityPoints"), 20);
    EXPECT_EQ(engine::StoredSettings::GetInt("ShowAbillity"), 1);
    EXPECT_GT(engine::StoredSettings::GetInt("ShowCoins"), 0);
}

TEST_F(EndToEndTest, LostChallengeFightDeletesThePickedFighter) {
    fighters::WriteRecord(tpl("Dakko"), "Dakko", fighters::RecordWriterVariant::Full);
    fighters::FighterOwnership::Add("Dakko");
    engine::SaveFiles::Save("Challenge_Stage_LW.txt?tag=Stage", 2);
    engine::SaveFiles::Save("MY_Challange_Lightweight.txt?tag=Name", std::string("Dakko"));
    engine::StoredSettings::SetInt("My_Slected_Opponent_Stage", 2);
    handOver("LW_Challenge", "Dakko", "Harl");
    loadFight();
    skipIntro();
    EXPECT_NEAR(logic<match::SpawnScript>().TotalStrengthP2,
                logic<match::SpawnScript>().TotalStrengthP1 * 1.1f, 0.05);
    round(1, 4);  // round 1 lost; knocked out in round 2
    ASSERT_TRUE(runUntil([&] { return clockRunning(); }, 30));
    runSeconds(10);
    knockOut(false, 19);
    untilBoardDone();
    EXPECT_EQ(boardText("VictoryLooseText"), "失败者");
    // Stopped in round 2: only the first round's scores show.
    auto score = [&](const char* t) {
        return child("Canvas", std::string("FightUI/ScoreBoard/") + t)
            .getComponent<engine::Text>()
            ->text();
    };
    EXPECT_EQ(score("Round1Player1"), "9");
    EXPECT_EQ(score("Round1Player2"), "10");
    EXPECT_EQ(score("Round2Player1"), "");
    step();
    restart();
    EXPECT_FALSE(engine::SaveFiles::Exists("MY_Challange_Lightweight.txt?tag=Name"));
    EXPECT_EQ(engine::SaveFiles::Load<int>("Challenge_Stage_LW.txt?tag=Stage"), 2);
}

TEST_F(EndToEndTest, FightToADecisionTheComputerWins) {
    handOver("QuickFight", "Dakko", "Harl");
    loadFight();
    skipIntro();
    round(5, 2);
    round(1, 3);
    round(2, 2 + 4);
    ASSERT_TRUE(runUntil([&] { return logic<match::Ending>().WinnerByDecissionBool; }, 5));
    EXPECT_FALSE(logic<match::Ending>().Player1WinsBool);
    untilBoardDone();
    EXPECT_EQ(boardText("VictoryLooseText"), "失败者");
    EXPECT_EQ(
        child("Canvas", "FightUI/ScoreBoard/Round1Player1").getComponent<engine::Text>()->text(),
        "10");
    EXPECT_EQ(
        child("Canvas", "FightUI/ScoreBoard/Round3Player2").getComponent<engine::Text>()->text(),
        "10");
    // 8 punches, no kicks, a loss: (364.44 + 200 + 80) x 0.5 / 5 / 2 = 32.2.
    EXPECT_EQ(engine::StoredSettings::GetInt("Silver"), 32);
    EXPECT_EQ(boardText("TotalPointsText"), "32");
    EXPECT_TRUE(child("Canvas", "WinBoard/RematchBtn").activeSelf());
}

}  // namespace
}  // namespace match_test
