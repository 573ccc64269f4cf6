// The result board: silver paid truncated and shown rounded, ladder advance only at the
// current stage, the challenge's picked fighter deleted where due, the notices and buttons.
#include <gtest/gtest.h>

#include <ostream>

#include "fighters/FighterRecord.h"
#include "match/SpawnScript.h"
#include "match/WinBoard.h"
#include "platform/core/Scene.h"
#include "platform/ui/UI.h"
#include "tests/match/MatchFixture.h"

namespace match_test {
namespace {

using match::WinBoard;

// The same fight is priced three ways. The full sum is 469; the fifth argument marks a loss and
// leaves a fifth, 469 / 5 = 93.8; the sixth marks a quick fight and leaves half, 469 / 2 = 234.5.
// The fractions are kept here, because cutting or rounding happens later, when the sum is paid or
// shown.
TEST(BoardFormulas, SilverWorkedExample) {
    EXPECT_FLOAT_EQ(WinBoard::SilverOf(2000, 2400, 6, 30, false, false), 469.0f);
    EXPECT_FLOAT_EQ(WinBoard::SilverOf(2000, 2400, 6, 30, true, false), 93.8f);
    EXPECT_FLOAT_EQ(WinBoard::SilverOf(2000, 2400, 6, 30, false, true), 234.5f);
    // Decided: an empty user strength counts as an even fight instead of dividing by zero.
    EXPECT_FLOAT_EQ(WinBoard::SilverOf(0, 2400, 0, 0, false, false), 275.0f);
}

// Decided: past the prize table's end the last prize is paid; an accuracy of nothing thrown
// reads 0%.
TEST(BoardFormulas, PrizeRowAndAccuracyEdges) {
    // A row spans about 384.6154 strength points, so 2000 / 384.6154 = 5.2 gives row 5.
    EXPECT_EQ(WinBoard::GoldRow(2000, 40), 5);
    // The two strengths straddle the table's end: 15384 / 384.6154 is just under 40 and gives row
    // 39 by itself, while 15385 gives 40 and has to be held at the last row.
    EXPECT_EQ(WinBoard::GoldRow(15384, 40), 39);
    EXPECT_EQ(WinBoard::GoldRow(15385, 40), 39);
    EXPECT_EQ(WinBoard::GoldRow(1e9f, 40), 39);
    // A negative strength is held at the first row, so the result can index the table whatever
    // comes in.
    EXPECT_EQ(WinBoard::GoldRow(-5, 40), 0);
    EXPECT_EQ(WinBoard::Accuracy(0, 0), "0%");
    EXPECT_EQ(WinBoard::Accuracy(1, 3), "33%");
    // The share is rounded, not cut: 66.67 becomes 67.
    EXPECT_EQ(WinBoard::Accuracy(2, 3), "67%");
    // More hits than throws is not capped at 100%.
    EXPECT_EQ(WinBoard::Accuracy(6, 4), "150%");
}

// Brings a fight to its result board without fighting it. A test first stores the stages, purse
// and picked fighter, then fightOver loads the scene, writes the outcome into its components and
// switches the board on, and the test reads back the stored values and the board's texts.
class BoardTest : public MatchTest {
  protected:
    // A fight of `mode` over; the board comes up with the given verdict.
    void fightOver(const std::string& mode, bool userWon, bool decision = false, int points1 = 0,
                   int points2 = 0) {
        handOver(mode, "Dakko", "Harl");
        engine::StoredSettings::SetString("Current_Career_Fighter", "Dakko");
        loadFight();
        auto& spawn = logic<match::SpawnScript>();
        // The outcome has to be written after the scene is loaded, which creates these components,
        // and before the board is switched on, since the board works from them. These strengths
        // and counts are those of the worked example, so a full win pays 469.
        spawn.TotalStrengthP1 = 2000;
        spawn.TotalStrengthP2 = 2400;
        input(1).TotalPunches = 30;
        input(1).TotalPunchesStarted = 40;
        input(1).TotalKicks = 6;
        input(1).TotalKicksStarted = 8;
        logic<match::Ending>().Player1WinsBool = userWon;
        board().WinningByPointsBool = decision;
        board().Player1_WinningByPoints = points1;
        board().Player2_WinningByPoints = points2;
        // Switching the board on is what sets off the payment and the texts; the seconds after it
        // let the board finish.
        child("Canvas", "WinBoard").setActive(true);
        runSeconds(3);
    }
    // Goes through child because the board is still switched off when fightOver sets its decision
    // fields, and a plain lookup of the object is not enough then.
    WinBoard& board() { return *child("Canvas", "WinBoard").getComponent<WinBoard>(); }
    std::string boardText(const std::string& path) {
        return child("Canvas", "WinBoard/" + path).getComponent<engine::Text>()->text();
    }
    bool shown(const std::string& path) { return child("Canvas", "WinBoard/" + path).activeSelf(); }
    int stored(const char* key) { return engine::StoredSettings::GetInt(key); }
};

// The chosen opponent's stage equals the saved one, so the win counts as progress: stage 4 becomes
// 5, ability points go from 3 to 23, and silver from 1000 to 1469.
TEST_F(BoardTest, CareerWinAtTheCurrentStageAdvancesAndPays) {
    engine::SaveFiles::Save("DakkoCareer.txt?tag=CareerStage", 4);
    engine::StoredSettings::SetInt("My_Selected_Opponent_Career_Stage", 4);
    engine::StoredSettings::SetInt("AbillityPoints", 3);
    engine::StoredSettings::SetInt("Silver", 1000);
    fightOver("Career", true);
    EXPECT_EQ(engine::SaveFiles::Load<int>("DakkoCareer.txt?tag=CareerStage"), 5);
    EXPECT_EQ(stored("AbillityPoints"), 23);
    EXPECT_EQ(stored("ShowAbillity"), 1);
    EXPECT_EQ(stored("Silver"), 1469);
    EXPECT_EQ(stored("ShowCoins"), 469);
    EXPECT_EQ(boardText("TotalPointsText"), "469");
    EXPECT_EQ(boardText("VictoryLooseText"), "获胜者");
    EXPECT_TRUE(shown("QuitBtn"));
    EXPECT_FALSE(shown("RematchBtn"));
    EXPECT_EQ(boardText("拳StartedPlayer1"), "40");
    EXPECT_EQ(boardText("拳PercentagePlayer1"), "75%");
    EXPECT_EQ(boardText("腿PercentagePlayer1"), "75%");
    // Punches and kicks are added before the share is taken: 40 + 8 = 48 thrown, 30 + 6 = 36
    // landed, 36 / 48 = 75%.
    EXPECT_EQ(boardText("总击打StartedPlayer1"), "48");
    EXPECT_EQ(boardText("总击打PercentagePlayer1"), "75%");
    // The computer threw nothing: its punch counts keep the scene's text.
    EXPECT_EQ(boardText("拳Player2"), "0");
    EXPECT_EQ(boardText("拳PercentagePlayer2"), "0%");
}

// Beating stage 2 again with stage 4 saved is no progress. The ability notice is not even stored
// as zero: its key must be absent.
TEST_F(BoardTest, CareerWinAtAnOlderStagePaysSilverOnly) {
    engine::SaveFiles::Save("DakkoCareer.txt?tag=CareerStage", 4);
    engine::StoredSettings::SetInt("My_Selected_Opponent_Career_Stage", 2);
    fightOver("Career", true);
    EXPECT_EQ(engine::SaveFiles::Load<int>("DakkoCareer.txt?tag=CareerStage"), 4);
    EXPECT_EQ(stored("AbillityPoints"), 0);
    EXPECT_FALSE(engine::StoredSettings::HasKey("ShowAbillity"));
    EXPECT_EQ(stored("ShowCoins"), 469);
}

TEST_F(BoardTest, CareerLossPaysAFifthTruncatedAndShowsItRoundedAndOffersRematch) {
    engine::SaveFiles::Save("DakkoCareer.txt?tag=CareerStage", 4);
    engine::StoredSettings::SetInt("My_Selected_Opponent_Career_Stage", 4);
    fightOver("Career", false);
    // The fifth is 93.8: the purse and the coin notice get 93, while the board's text reads 94.
    EXPECT_EQ(stored("Silver"), 93);
    EXPECT_EQ(stored("ShowCoins"), 93);
    EXPECT_EQ(boardText("TotalPointsText"), "94");
    EXPECT_EQ(boardText("VictoryLooseText"), "失败者");
    EXPECT_EQ(engine::SaveFiles::Load<int>("DakkoCareer.txt?tag=CareerStage"), 4);
    EXPECT_TRUE(shown("RematchBtn"));
    EXPECT_FALSE(shown("QuitBtn"));
}

TEST_F(BoardTest, QuickFightHalvesTheSilverAndOffersOnlyRematch) {
    fightOver("QuickFight", true);
    EXPECT_EQ(stored("Silver"), 234);
    EXPECT_EQ(boardText("TotalPointsText"), "235");  // 234.5 rounds away from zero
    EXPECT_TRUE(shown("RematchBtn"));
    EXPECT_FALSE(shown("QuitBtn"));
}

TEST_F(BoardTest, ButtonsNameTheSceneFlowOperations) {
    fightOver("QuickFight", true);
    // The button is looked up by the target and method its click is wired to, so the name check
    // that follows proves which object carries that wiring.
    auto* rematch = engine::UiQuery::findButton("EXITgame", "RestartLevel");
    ASSERT_NE(rematch, nullptr);
    EXPECT_EQ(rematch->gameObject()->name(), "RematchBtn");
    auto& quit = *child("Canvas", "WinBoard/QuitBtn").getComponent<engine::Button>();
    ASSERT_EQ(quit.onClick.persistentCallCount(), 1);
    EXPECT_EQ(quit.onClick.persistentCalls().at(0).method, "Exit_InGame");
    // Rematch reloads the fight scene: the board's objects go with the old one.
    engine::Handle<engine::GameObject> oldBoard(rematch->gameObject());
    // The handle taken before the click turns null once its object is destroyed, which tells a
    // real reload from a scene that merely kept its name.
    engine::UiQuery::clickWidget(*rematch);
    step(3);
    EXPECT_EQ(errors(), "");
    EXPECT_TRUE(oldBoard == nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "MMA_GameScene");
}

// Neither the saved stage nor the chosen opponent's stage is stored here. The win creates the
// stage as 1 but does not count as an advance, so no ability points are paid.
TEST_F(BoardTest, MissingCareerStageIsCreatedWithOne) {
    fightOver("Career", true);
    EXPECT_EQ(engine::SaveFiles::Load<int>("DakkoCareer.txt?tag=CareerStage"), 1);
    EXPECT_EQ(stored("AbillityPoints"), 0);
}

// Stage 6 is the last one: winning it moves the stage to 7, pays the gold row for the user's
// strength and frees the pick by deleting its key.
TEST_F(BoardTest, LastChallengeStageWonPaysGoldAndDeletesThePickedFighter) {
    engine::SaveFiles::Save("Challenge_Stage_MW.txt?tag=Stage", 6);
    engine::SaveFiles::Save("MY_Challange_Middleweight.txt?tag=Name", std::string("Dakko"));
    engine::StoredSettings::SetInt("My_Slected_Opponent_Stage", 6);
    engine::StoredSettings::SetInt("Gold", 10);
    fightOver("MW_Challenge", true);
    EXPECT_EQ(engine::SaveFiles::Load<int>("Challenge_Stage_MW.txt?tag=Stage"), 7);
    EXPECT_EQ(stored("Gold"), 10 + 225);  // row 2000 / 384.6154 = 5
    EXPECT_FALSE(engine::SaveFiles::Exists("MY_Challange_Middleweight.txt?tag=Name"));
    EXPECT_TRUE(board().You_Won_Gold);
    EXPECT_FALSE(shown("TotalPointsText"));
    EXPECT_TRUE(shown("TotalGoldText"));
    EXPECT_EQ(boardText("TotalGoldText"), "225");
    EXPECT_EQ(boardText("TotalPointsText"), "0");  // not rewritten under the gold prize
    EXPECT_EQ(stored("Silver"), 469);              // the silver is still paid
    EXPECT_TRUE(shown("QuitBtn"));
    EXPECT_FALSE(shown("RematchBtn"));
}

// Decided: a total strength past the table's end pays the last prize (1075).
TEST_F(BoardTest, PrizePastTheTableEndPaysTheLastRow) {
    engine::SaveFiles::Save("Challenge_Stage_LW.txt?tag=Stage", 6);
    engine::StoredSettings::SetInt("My_Slected_Opponent_Stage", 6);
    handOver("LW_Challenge", "Dakko", "Harl");
    loadFight();
    // The scene is set up by hand because fightOver would put the strength at 2000. Here 40000 /
    // 384.6154 gives row 104, far past the last row, 39.
    logic<match::SpawnScript>().TotalStrengthP1 = 40000;
    logic<match::Ending>().Player1WinsBool = true;
    child("Canvas", "WinBoard").setActive(true);
    runSeconds(3);
    EXPECT_EQ(stored("Gold"), 1075);
}

// The counterpart of the last stage: 2 becomes 3, no gold is paid, and the picked fighter stays
// for the next opponent.
TEST_F(BoardTest, ChallengeWinAtAMiddleStageAdvancesWithoutPrize) {
    engine::SaveFiles::Save("Challenge_Stage_HW.txt?tag=Stage", 2);
    engine::SaveFiles::Save("MY_Challange_Heavyweight.txt?tag=Name", std::string("Dakko"));
    engine::StoredSettings::SetInt("My_Slected_Opponent_Stage", 2);
    fightOver("HW_Challenge", true);
    EXPECT_EQ(engine::SaveFiles::Load<int>("Challenge_Stage_HW.txt?tag=Stage"), 3);
    EXPECT_EQ(stored("Gold"), 0);
    EXPECT_TRUE(engine::SaveFiles::Exists("MY_Challange_Heavyweight.txt?tag=Name"));
    EXPECT_TRUE(shown("TotalPointsText"));
}

// One lost challenge: whether a stage was saved, whether the user owns the fighter, whether the
// judges decided it, and whether the pick must be gone afterwards.
struct LossCase {
    const char* name;
    bool stageFile;
    bool owned;
    bool decision;
    bool deleted;
};
// Printed as the case's name in test listings and failures.
void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

class ChallengeLoss : public BoardTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(ChallengeLoss, DeletesThePickedFighterOnlyInTheGivenCases) {
    const LossCase& c = GetParam();
    if (c.stageFile) engine::SaveFiles::Save("Challenge_Stage_Rumble.txt?tag=Stage", 3);
    engine::SaveFiles::Save("MY_Challange_Rumble.txt?tag=Name", std::string("Dakko"));
    if (c.owned) {
        // Owning a fighter takes both its written record and its entry in the ownership list.
        fighters::WriteRecord(tpl("Dakko"), "Dakko", fighters::RecordWriterVariant::Full);
        fighters::FighterOwnership::Add("Dakko");
    }
    engine::StoredSettings::SetInt("My_Slected_Opponent_Stage", 3);
    // A decision is lost by one point, 28 to 29; a knockout leaves both scores at 0.
    fightOver("Rumble_Challenge", false, c.decision, c.decision ? 28 : 0, c.decision ? 29 : 0);
    // The deletion is read from the key's absence, so it had to be saved before the fight in every
    // case.
    EXPECT_EQ(!engine::SaveFiles::Exists("MY_Challange_Rumble.txt?tag=Name"), c.deleted);
    EXPECT_EQ(boardText("VictoryLooseText"), "失败者");
    if (c.stageFile) {
        EXPECT_EQ(engine::SaveFiles::Load<int>("Challenge_Stage_Rumble.txt?tag=Stage"), 3);
    }
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChallengeLoss,
    ::testing::Values(LossCase{"KnockoutOwned", true, true, false, true},
                      // Kept as the game has it: after a knockout only an owned fighter goes.
                      LossCase{"KnockoutNotOwned", true, false, false, false},
                      LossCase{"DecisionNotOwned", true, false, true, true},
                      LossCase{"NoStageFile", false, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Equal scores of 29 must read as a victory and move the stage from 1 to 2, as any win at the
// current stage does.
TEST_F(BoardTest, LevelDecisionIsAWin) {
    engine::SaveFiles::Save("Challenge_Stage_LW.txt?tag=Stage", 1);
    engine::StoredSettings::SetInt("My_Slected_Opponent_Stage", 1);
    fightOver("LW_Challenge", true, true, 29, 29);
    EXPECT_EQ(boardText("VictoryLooseText"), "获胜者");
    EXPECT_EQ(engine::SaveFiles::Load<int>("Challenge_Stage_LW.txt?tag=Stage"), 2);
}

TEST_F(BoardTest, NextRoundCamEventShowsTheBoard) {
    handOver("QuickFight", "Dakko", "Harl");
    loadFight();
    EXPECT_FALSE(child("Canvas", "WinBoard").activeSelf());
    engine::GameObject& cam = child("Cameras", "Last_Cam_Big_Arena");
    // The message is sent by method name to a camera object, and the board must be on at once,
    // with no frame stepped in between.
    cam.sendMessage("WinBoardShow");
    EXPECT_TRUE(child("Canvas", "WinBoard").activeSelf());
}

}  // namespace
}  // namespace match_test
