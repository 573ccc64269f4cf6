// The final shot: celebrations, the winner's pose, the verdict, the end-of-fight advert count;
// and the round controller's static flag.
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "match/StartScript.h"
#include "platform/render/Audio.h"
#include "tests/match/MatchFixture.h"

namespace match_test {
namespace {

// Starts the fight's last sequence, Ending7, straight on a loaded scene, without a knockout or
// replay, and checks what it leaves behind: poses, confetti, sounds and the stored advert count.
// Each test writes its hand-over and most of its stored data before loading the fight, then names
// winner and loser and starts the shot. Tests that repeat the shot in one scene stop the running
// sequences in between. The last test leaves the shot aside and follows a static flag across scene
// loads and a new engine.
class EndingTest : public MatchTest {
  protected:
    match::Ending& ending() { return logic<match::Ending>(); }
    // The final shot alone, for a user who won.
    void finalShot() {
        // The result has to be in place before the sequence starts: callers read the pose with no
        // frame in between, so the opening part of Ending7 runs inside startSequence().
        ending().Player1WinsBool = true;
        ending().WinnerPlayer = &object("Player1");
        ending().LooserPlayer = &object("Player2");
        ending().startSequence(ending().Ending7(), "Ending7");
    }
    bool celebrating() { return child("Corner", "Confetti").activeSelf(); }
};

TEST_F(EndingTest, HeavyweightsNeverGetTheBigCelebrations) {
    handOver("QuickFight", "Dakko", "Abner");
    loadFight();
    ASSERT_FALSE(ending().BigCelebrationBool);
    // The set drops repeats, so the final comparison proves both that no other pose came up and
    // that each expected one did.
    std::set<int> poses;
    for (int i = 0; i < 60; ++i) {
        finalShot();
        poses.insert(animator(1).GetInteger("EndingInt"));
        ending().stopAllSequences();
    }
    EXPECT_EQ(poses, (std::set<int>{102, 103}));
}

TEST_F(EndingTest, LightFightersGetEveryCelebration) {
    handOver("QuickFight", "Dakko", "Harl");
    loadFight();
    ASSERT_TRUE(ending().BigCelebrationBool);
    std::set<int> poses;
    for (int i = 0; i < 80; ++i) {
        finalShot();
        poses.insert(animator(1).GetInteger("EndingInt"));
        EXPECT_EQ(animator(2).GetInteger("EndingInt"), 201);
        // The sequence outlasts its opening part; stopping it keeps unfinished shots from piling
        // up over the 80 passes.
        ending().stopAllSequences();
    }
    EXPECT_EQ(poses, (std::set<int>{100, 101, 102, 103}));
}

TEST_F(EndingTest, EveryFifthFinishedFightAsksForTheAdvert) {
    handOver("QuickFight", "Dakko", "Harl");
    loadFight();
    finalShot();
    runSeconds(2.1);
    EXPECT_EQ(engine::StoredSettings::GetInt("Shown_Ads"), 1);  // a fresh install counts from 0
    ending().stopAllSequences();
    // With 4 stored, this shot is the fifth: the count goes back to 0 instead of reaching 5.
    engine::StoredSettings::SetInt("Shown_Ads", 4);
    finalShot();
    runSeconds(2.1);
    EXPECT_EQ(engine::StoredSettings::GetInt("Shown_Ads"), 0);
}

TEST_F(EndingTest, VerdictSoundsOfTheAnnouncer) {
    handOver("QuickFight", "Dakko", "Harl");
    loadFight();
    runSeconds(1.5);  // the welcome
    auto& source = *object("Announcer").getComponent<engine::AudioSource>();
    // Counted after the welcome, so only sounds started by the final shot enter the difference.
    int before = source.oneShotCount();
    ending().TKO_Bool = true;
    ending().WinnerBySubmission = true;
    finalShot();
    EXPECT_EQ(source.oneShotCount(), before + 2);
}

struct CareerCase {
    int stored;
    bool celebrates;
    bool milestone;
};
// Printed as the case's name in test listings and failures.
void PrintTo(const CareerCase& c, std::ostream* os) { *os << "stored stage " << c.stored; }

class CareerCelebration : public EndingTest, public ::testing::WithParamInterface<CareerCase> {};

TEST_P(CareerCelebration, ByTheStoredStage) {
    const CareerCase& c = GetParam();
    handOver("Career", "Dakko", "Harl");
    engine::StoredSettings::SetString("Current_Career_Fighter", "Dakko");
    // The file name carries the same fighter as Current_Career_Fighter above; the two must change
    // together.
    engine::SaveFiles::Save("DakkoCareer.txt?tag=CareerStage", c.stored);
    loadFight();
    step();
    finalShot();
    EXPECT_EQ(celebrating(), c.celebrates);
    EXPECT_EQ(object("Stage_100_130Sound").getComponent<engine::AudioSource>()->isPlaying(),
              c.milestone);
    if (c.celebrates) {
        EXPECT_EQ(object("Player1").transform()->position(),
                  object("BigCelebrationPosition").transform()->position());
    }
}

// Celebrating is no simple threshold: 59 celebrates, while the higher 61 does not. Only 99 and 129
// add the milestone sound.
INSTANTIATE_TEST_SUITE_P(Stages, CareerCelebration,
                         ::testing::Values(CareerCase{49, false, false},
                                           CareerCase{59, true, false},
                                           CareerCase{61, false, false}, CareerCase{99, true, true},
                                           CareerCase{129, true, true}),
                         [](const auto& info) {
                             // Names must be unique within the suite, so two rows cannot share a
                             // stored stage.
                             return "Stored" + std::to_string(info.param.stored);
                         });

TEST_F(EndingTest, ChallengeCelebratesOnlyTheLastStageWonAtTheCurrentStage) {
    // Stage 6 is both saved and selected in the first pass; the second selects 3 with 6 still
    // saved, and must stay without confetti.
    for (int selected : {6, 3}) {
        SCOPED_TRACE(selected);
        handOver("HW_Challenge", "Dakko", "Harl");
        engine::SaveFiles::Save("Challenge_Stage_HW.txt?tag=Stage", 6);
        engine::StoredSettings::SetInt("My_Slected_Opponent_Stage", selected);
        loadFight();
        step();
        finalShot();
        EXPECT_EQ(celebrating(), selected == 6);
    }
}

TEST_F(EndingTest, NoCelebrationWhenTheComputerWins) {
    handOver("Career", "Dakko", "Harl");
    engine::StoredSettings::SetString("Current_Career_Fighter", "Dakko");
    // Stage 59 celebrates when the user wins, so here only the loss can hold the confetti back.
    engine::SaveFiles::Save("DakkoCareer.txt?tag=CareerStage", 59);
    loadFight();
    step();
    // Set by hand because finalShot() would make the user the winner.
    ending().Player1WinsBool = false;
    ending().WinnerPlayer = &object("Player2");
    ending().LooserPlayer = &object("Player1");
    ending().startSequence(ending().Ending7(), "Ending7");
    EXPECT_FALSE(celebrating());
}

TEST_F(EndingTest, BetweenTheRoundFlagSurvivesScenesButNotANewEngine) {
    auto owners = engine::StaticsRegistry::owners();
    EXPECT_NE(std::find(owners.begin(), owners.end(), "StartScript.BetweenTheRoundBool"),
              owners.end());
    handOver("QuickFight", "Dakko", "Harl");
    loadFight();
    match::StartScript::BetweenTheRoundBool = true;
    loadFight();
    EXPECT_TRUE(match::StartScript::BetweenTheRoundBool);
    // The old engine is destroyed first; assigning alone would build the new one while the old
    // still lived.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    EXPECT_FALSE(match::StartScript::BetweenTheRoundBool);
}

}  // namespace
}  // namespace match_test
