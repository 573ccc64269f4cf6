// A whole fight from the scene load: intro and skip, going live, the clock and the rounds,
// 10-9 scoring, the between-round stop, corner scene and recovery, the decision and a
// knockout, up to the result board.
#include <gtest/gtest.h>

#include <algorithm>

#include "fight/AICombat.h"
#include "fight/Controller.h"
#include "fight/LookAtScript.h"
#include "fight/Tackle.h"
#include "match/CameraScript.h"
#include "match/RoundPoints.h"
#include "match/RoundTimer.h"
#include "match/SkipScript.h"
#include "match/StartScript.h"
#include "match/WinBoard.h"
#include "match/WinningByPoints.h"
#include "platform/render/Camera.h"
#include "platform/ui/UI.h"
#include "tests/match/MatchFixture.h"

namespace match_test {
namespace {

using match::StartScript;

class FightFlowTest : public MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        handOver("QuickFight", "Dakko", "Harl");
    }
    bool active(const std::string& root, const std::string& path) {
        return child(root, path).activeInHierarchy();
    }
    bool cameraOn(const std::string& path) {
        auto* cam = child("Cameras", path).getComponent<engine::Camera>();
        return cam && cam->isActiveAndEnabled();
    }
    // The corner scene's states belong to the fighters' controller content; where it lacks
    // one, the engine warns and the fighter stays in its state.
    void expectState(int player, const std::string& name) {
        if (animator(player).HasState(0, name))
            EXPECT_EQ(state(player), name);
        else
            EXPECT_TRUE(log.contains("State could not be found: '" + name + "'"));
    }
    std::string textAt(const std::string& path) {
        return child("Canvas", path).getComponent<engine::Text>()->text();
    }
    // Runs until the round goes live and returns the game time it did.
    double untilLive(double maxSeconds = 30) {
        EXPECT_TRUE(runUntil([&] { return clockRunning(); }, maxSeconds));
        return engine().time();
    }
    double untilRoundEnds(double maxSeconds = 400) {
        EXPECT_TRUE(runUntil([&] { return StartScript::BetweenTheRoundBool || !clockRunning(); },
                             maxSeconds));
        return engine().time();
    }
};

TEST_F(FightFlowTest, IntroRunsTheCornersThenWalksInAndGoesLive) {
    loadFight();
    auto& start = logic<StartScript>();
    step();
    EXPECT_TRUE(active("Arenas", "BigArena/BigArena_Cam"));  // the opening view
    EXPECT_FALSE(active("Canvas", "FightUI/BigPlayerBorder"));
    runSeconds(4.78);
    EXPECT_TRUE(active("Cameras", "RedCornerStart"));
    EXPECT_FALSE(cameraOn("RedCornerStart"));
    runSeconds(0.3);
    EXPECT_TRUE(cameraOn("RedCornerStart"));
    EXPECT_FALSE(active("Arenas", "BigArena/BigArena_Cam"));
    ASSERT_EQ(start.WarmingUpList.size(), 4u);
    EXPECT_NE(std::find(start.WarmingUpList.begin(), start.WarmingUpList.end(), 5),
              start.WarmingUpList.end());  // the last entry is never picked
    EXPECT_TRUE(animator(1).GetBool("ExitBool"));
    runSeconds(4.0);  // 9.1 s
    EXPECT_TRUE(cameraOn("BlueCornerStart"));
    EXPECT_FALSE(active("Cameras", "RedCornerStart"));
    EXPECT_FALSE(active("Canvas", "FightUI/SkipBtn"));
    EXPECT_EQ(state(2), "WarmingUp" + std::to_string(start.WarmingUpList.at(1)));
    runSeconds(3.85);  // 12.95 s
    EXPECT_FALSE(active("Cameras", "MainCamera"));
    runSeconds(0.1);
    EXPECT_TRUE(active("Cameras", "MainCamera"));
    EXPECT_TRUE(animator(1).GetBool("StartFight"));
    EXPECT_TRUE(on<fight::LookAtScript>("Player1").enabled());
    EXPECT_FALSE(clockRunning());
    // The round goes live 2.75 s after the walk-in began, wherever the fighters stopped.
    double live = untilLive();
    EXPECT_NEAR(live, 13.0 + 2.75, 0.05);
    EXPECT_FALSE(animator(1).GetBool("StartFight"));
    EXPECT_FALSE(StartScript::BetweenTheRoundBool);
    EXPECT_TRUE(logic<fight::Controller>().enabled());
    EXPECT_TRUE(on<fight::AICombat>("Player2").enabled());
    EXPECT_TRUE(active("FightCanvas", "Movement"));
    EXPECT_TRUE(active("Canvas", "FightUI/BigPlayerBorder"));
    EXPECT_TRUE(active("FightCanvas", "AttackButtons"));
    EXPECT_EQ(textAt("FightUI/BigPlayerBorder/Player1Name"), tpl("Dakko").Surname);
}

TEST_F(FightFlowTest, SkipButtonStartsTheWalkInAtOnce) {
    loadFight();
    runSeconds(7.0);
    auto* skip = engine::UiQuery::findButton("SkipScript", "SkipIntro");
    ASSERT_NE(skip, nullptr);
    engine::UiQuery::clickWidget(*skip);
    step();
    double skippedAt = engine().time();
    EXPECT_TRUE(logic<StartScript>().SkipStartBool);
    EXPECT_TRUE(active("Cameras", "MainCamera"));
    EXPECT_FALSE(active("Cameras", "RedCornerStart"));
    EXPECT_FALSE(active("Canvas", "FightUI/SkipBtn"));
    runSeconds(2.5);  // past 9 s: the blue corner step does nothing
    EXPECT_FALSE(active("Cameras", "BlueCornerStart"));
    double live = untilLive();
    EXPECT_NEAR(live - skippedAt, 2.75, 0.05);
    runSeconds(5);
    EXPECT_FALSE(active("Cameras", "BlueCornerStart"));
}

// A round: four clock minutes that each wrap below 0.49 units, 50 units of the last one at
// the round's rate, then 9.51 units at one a second: about 290 / rate + 10 seconds.
double roundSeconds(double rate) { return (4 * (60 - 0.49) + 50) / rate + (10 - 0.49); }

TEST_F(FightFlowTest, ClockRunsRoundOneAtTheSceneRateAndLaterRoundsAt2_5) {
    loadFight();
    logic<match::RoundTimer>().SpeedTime = 5;
    double live1 = untilLive();
    EXPECT_EQ(textAt("FightUI/BigPlayerBorder/RoundTimerText"), "5:00");
    runSeconds(30);  // about 150 units gone
    EXPECT_EQ(textAt("FightUI/BigPlayerBorder/RoundTimerText").substr(0, 2), "2:");
    EXPECT_FALSE(logic<fight::Controller>().NotCloseToTheEndOfTheRound);
    double end1 = untilRoundEnds();
    EXPECT_NEAR(end1 - live1, roundSeconds(5), 0.1);
    EXPECT_EQ(textAt("FightUI/BigPlayerBorder/RoundsText"), "回合: 2");
    EXPECT_TRUE(active("Canvas", "FightUI/Round2Image"));
    EXPECT_FLOAT_EQ(logic<match::RoundTimer>().SpeedTime, 2.5f);
    double live2 = untilLive(30);
    EXPECT_NEAR(live2 - end1, 3 + 11 + 2.75, 0.1);
    double end2 = untilRoundEnds();
    EXPECT_NEAR(end2 - live2, roundSeconds(2.5), 0.1);  // about 126 s
}

TEST_F(FightFlowTest, LastSecondsBlockGrapplesAndShowALeadingZero) {
    loadFight();
    auto& timer = logic<match::RoundTimer>();
    untilLive();
    ASSERT_TRUE(runUntil([&] { return timer.TimeInt == 0 && timer.timer < 20; }, 200));
    EXPECT_FALSE(logic<fight::Controller>().NotCloseToTheEndOfTheRound);
    ASSERT_TRUE(runUntil([&] { return timer.timer < 9.4f; }, 20));
    EXPECT_TRUE(logic<fight::Controller>().NotCloseToTheEndOfTheRound);
    EXPECT_TRUE(on<fight::AICombat>("Player2").NotCloseToTheEndOfTheRound);
    EXPECT_FLOAT_EQ(timer.SpeedTime, 1.0f);
    EXPECT_TRUE(timer.PlaySoundOnce);
    EXPECT_EQ(textAt("FightUI/BigPlayerBorder/RoundTimerText").substr(0, 3), "0:0");
    // The last ten units run in game seconds.
    double t = engine().time();
    untilRoundEnds(20);
    EXPECT_NEAR(engine().time() - t, timer.SpeedTime == 2.5f ? 9.4 - 0.49 : 9.0, 0.2);
}

// Each round's banner shows as the round begins (round 1's as the clock first starts, the
// later ones from the round end through the break) and goes two seconds into the round.
TEST_F(FightFlowTest, RoundBannersShowAsTheRoundBeginsAndGo) {
    loadFight();
    logic<match::RoundTimer>().SpeedTime = 60;
    EXPECT_FALSE(active("Canvas", "FightUI/Round1Image"));
    double live1 = untilLive();
    step(2);
    EXPECT_TRUE(active("Canvas", "FightUI/Round1Image"));
    EXPECT_EQ(textAt("FightUI/Round1Image/Label"), "回合: 1");
    runSeconds(live1 + 1.9 - engine().time());
    EXPECT_TRUE(active("Canvas", "FightUI/Round1Image"));
    runSeconds(0.2);
    EXPECT_FALSE(active("Canvas", "FightUI/Round1Image"));

    double end1 = untilRoundEnds();
    EXPECT_TRUE(active("Canvas", "FightUI/Round2Image"));
    EXPECT_EQ(textAt("FightUI/Round2Image/Label"), "回合: 2");
    runSeconds(10);  // in the corner scene
    EXPECT_TRUE(active("Canvas", "FightUI/Round2Image"));
    double live2 = untilLive(30);
    EXPECT_GT(live2, end1);
    step(2);
    EXPECT_TRUE(active("Canvas", "FightUI/Round2Image"));
    runSeconds(live2 + 1.9 - engine().time());
    EXPECT_TRUE(active("Canvas", "FightUI/Round2Image"));
    runSeconds(0.2);
    EXPECT_FALSE(active("Canvas", "FightUI/Round2Image"));
    EXPECT_FALSE(active("Canvas", "FightUI/Round1Image"));
    EXPECT_FALSE(active("Canvas", "FightUI/Round3Image"));
}

// Decided: a clock fast enough to jump over the last ten units in one frame enters the
// last-seconds phase instead of running on past the round's end.
TEST_F(FightFlowTest, RoundEndsAtExtremeClockSpeeds) {
    loadFight();
    untilLive();
    engine().setFrameTime(0.1f);
    logic<match::RoundTimer>().SpeedTime = 300;
    double start = engine().time();
    double end = untilRoundEnds(60);
    EXPECT_TRUE(StartScript::BetweenTheRoundBool);
    EXPECT_LT(end - start, 12.0);
    EXPECT_GT(end - start, 9.0);  // the last ten units still take their ten seconds
}

TEST_F(FightFlowTest, BetweenRoundsStopCornerSceneAndRecovery) {
    loadFight();
    untilLive();
    auto& h1 = health(1);
    auto& h2 = health(2);
    input(1).RoundHits = 2;
    input(2).RoundHits = 7;
    untilRoundEnds();
    // The stop: controls off, the round scored 9-10, counters back to 0.
    EXPECT_TRUE(StartScript::BetweenTheRoundBool);
    EXPECT_FALSE(logic<fight::Controller>().enabled());
    EXPECT_FALSE(input(1).enabled());
    EXPECT_TRUE(animator(1).GetBool("StopFightBool"));
    EXPECT_TRUE(h1.BetweenTheRoundsRegen);
    EXPECT_EQ(input(1).RoundHits, 0);
    EXPECT_EQ(textAt("FightUI/ScoreBoard/Round1Player1"), "9");
    EXPECT_EQ(textAt("FightUI/ScoreBoard/Round1Player2"), "10");
    h1.StartLife = 1000;
    h1.life = 400;
    h1.DefenceValue = 0.8f;
    h1.StartEnergy = 100;
    h1.energy = 10;
    h2.life = h2.StartLife;
    h2.StartEnergy = 100;
    h2.energy = 10;
    runSeconds(2.9);
    EXPECT_FALSE(active("Cameras", "NextRoundCam"));
    runSeconds(0.2);  // 3 s: the corner scene
    EXPECT_TRUE(active("Cameras", "NextRoundCam"));
    EXPECT_FALSE(active("Cameras", "MainCamera"));
    EXPECT_TRUE(child("Corner", "BetweenRoundAll").activeSelf());
    expectState(1, "PlayerSitting");
    EXPECT_LT(
        engine::Vector3::Distance(object("Player1").transform()->position(),
                                  child("Corner", "Player1SittingPos").transform()->position()),
        0.01f);
    // Healing is scaled by the defence factor, as the game has it: 160 given, 128 applied.
    EXPECT_FLOAT_EQ(logic<StartScript>().addlife1, 160.0f);
    EXPECT_FLOAT_EQ(h1.life, 528.0f);
    EXPECT_FLOAT_EQ(h2.life, h2.StartLife);
    EXPECT_FLOAT_EQ(h1.energy, 100.0f);
    EXPECT_FLOAT_EQ(h2.energy, 100.0f);
    runSeconds(6.0);
    EXPECT_TRUE(active("Cameras", "BlueCornerCam"));
    EXPECT_FALSE(active("Cameras", "NextRoundCam"));
    expectState(1, "Drinking");
    runSeconds(2.0);
    EXPECT_TRUE(active("Cameras", "RedCornerCam"));
    EXPECT_FALSE(active("Cameras", "BlueCornerCam"));
    expectState(2, "Sitting2");
    // About 14 s after the round end: back to the fight.
    ASSERT_TRUE(runUntil([&] { return active("Cameras", "MainCamera"); }, 3.5));
    EXPECT_FALSE(active("Cameras", "RedCornerCam"));
    EXPECT_FALSE(child("Corner", "BetweenRoundAll").activeSelf());
    EXPECT_FALSE(h1.BetweenTheRoundsRegen);
    EXPECT_TRUE(animator(1).GetBool("StartFight"));
    EXPECT_LT(engine::Vector3::Distance(object("Player1").transform()->position(),
                                        logic<StartScript>().StartPosPlayer1),
              0.05f);
    EXPECT_TRUE(StartScript::BetweenTheRoundBool);
    untilLive(5);
    EXPECT_FALSE(StartScript::BetweenTheRoundBool);
    EXPECT_EQ(logic<match::RoundTimer>().RoundsInt1, 2);
}

TEST_F(FightFlowTest, ThreeRoundsToADecisionWithTiesToThePlayer) {
    engine().setFrameTime(1.0f / 30.0f);
    loadFight();
    untilLive();
    input(1).RoundHits = 3;  // a tie goes to the player
    input(2).RoundHits = 3;
    untilRoundEnds();
    untilLive();
    input(1).RoundHits = 1;
    input(2).RoundHits = 4;
    input(1).TotalPunches = 30;
    input(1).TotalPunchesStarted = 60;
    input(1).TotalKicks = 6;
    input(1).TotalKicksStarted = 0;  // landed more than thrown: clamped to 0 on the board
    untilRoundEnds();
    untilLive();
    input(1).RoundHits = 5;
    input(2).RoundHits = 2;
    untilRoundEnds();
    auto& points = logic<match::WinningByPoints>();
    EXPECT_EQ(points.Player1Points, 29);
    EXPECT_EQ(points.Player2Points, 28);
    EXPECT_EQ(logic<match::RoundPoints>().RoundCounter, 3);
    EXPECT_EQ(textAt("FightUI/ScoreBoard/Round3Player1"), "10");
    EXPECT_EQ(textAt("FightUI/ScoreBoard/Round2Player2"), "10");
    EXPECT_FALSE(logic<StartScript>().enabled());
    EXPECT_FALSE(logic<match::RoundTimer>().enabled());
    EXPECT_TRUE(animator(2).GetBool("StopFightBool"));

    // The decision: logo after 2.5 s, the ending 0.5 s later, straight to the arena view.
    auto& ending = logic<match::Ending>();
    float lowestScale = 1;
    ASSERT_TRUE(runUntil(
        [&] {
            lowestScale = std::min(lowestScale, engine().timeScale());
            return ending.WinnerByDecissionBool;
        },
        4));
    EXPECT_TRUE(ending.Player1WinsBool);
    EXPECT_TRUE(ending.SkipBool);
    EXPECT_EQ(ending.LastPunchInt, 0);
    EXPECT_TRUE(active("Cameras", "Cam_End_Big"));
    EXPECT_FALSE(active("Cameras", "MainCamera"));
    ASSERT_TRUE(runUntil(
        [&] {
            lowestScale = std::min(lowestScale, engine().timeScale());
            return boardShown();
        },
        15));
    EXPECT_FLOAT_EQ(lowestScale, 1.0f);  // no slow motion, no replay
    EXPECT_FALSE(active("Cameras", "ReplayCams/ReplayCam1"));
    auto& board = child("Canvas", "WinBoard").getComponent<match::WinBoard>()[0];
    EXPECT_TRUE(board.WinningByPointsBool);
    EXPECT_EQ(board.Player1_WinningByPoints, 29);
    runSeconds(3);
    EXPECT_EQ(textAt("WinBoard/VictoryLooseText"), "获胜者");
    EXPECT_TRUE(active("Canvas", "WinBoard/VictoryLooseText"));
    EXPECT_EQ(textAt("WinBoard/拳Player1"), "30");
    EXPECT_EQ(textAt("WinBoard/拳PercentagePlayer1"), "50%");
    EXPECT_EQ(textAt("WinBoard/腿Player1"), "0");
    EXPECT_EQ(textAt("WinBoard/腿PercentagePlayer1"), "0%");  // nothing thrown
    EXPECT_EQ(textAt("WinBoard/总击打Player1"), "30");
    EXPECT_TRUE(active("Canvas", "WinBoard/RematchBtn"));
    EXPECT_FALSE(active("Canvas", "WinBoard/QuitBtn"));
}

// The last round ends through the decision, not the between-round stop; a tie there goes to
// the player too, and here it decides the fight: 9-10, 10-9, then 10-9 for the tie, 29-28.
TEST_F(FightFlowTest, ALastRoundTieGoesToThePlayerAndDecidesTheFight) {
    engine().setFrameTime(1.0f / 30.0f);
    loadFight();
    const int hits[3][2] = {{1, 4}, {5, 2}, {3, 3}};
    for (const auto& round : hits) {
        untilLive();
        input(1).RoundHits = round[0];
        input(2).RoundHits = round[1];
        untilRoundEnds();
    }
    auto& points = logic<match::WinningByPoints>();
    EXPECT_EQ(points.Player1Points, 29);
    EXPECT_EQ(points.Player2Points, 28);
    EXPECT_EQ(textAt("FightUI/ScoreBoard/Round3Player1"), "10");
    EXPECT_EQ(textAt("FightUI/ScoreBoard/Round3Player2"), "9");
    auto& ending = logic<match::Ending>();
    ASSERT_TRUE(runUntil([&] { return ending.WinnerByDecissionBool; }, 4));
    EXPECT_TRUE(ending.Player1WinsBool);
    ASSERT_TRUE(runUntil([&] { return boardShown(); }, 15));
    runSeconds(3);
    EXPECT_EQ(textAt("WinBoard/VictoryLooseText"), "获胜者");
}

TEST_F(FightFlowTest, KnockoutPlaysSlowMotionAndThreeReplayShots) {
    loadFight();
    untilLive();
    runSeconds(20);
    EXPECT_TRUE(logic<StartScript>().TutorialBool == false);
    knockOut(true, 7);
    auto& ending = logic<match::Ending>();
    EXPECT_FLOAT_EQ(engine().timeScale(), 0.5f);
    EXPECT_FALSE(clockRunning());
    EXPECT_FALSE(on<fight::Tackle>("Player1").enabled());
    EXPECT_TRUE(on<fight::Tackle>("Player2").GameOverBool);
    EXPECT_FLOAT_EQ(on<fight::AICombat>("Player2").Blockchance, 0.0f);
    EXPECT_FLOAT_EQ(input(1).DodgeChance, 0.0f);
    EXPECT_TRUE(on<match::CameraScript>("Cameras/MainCamera").RotateCamBool);
    EXPECT_TRUE(child("Canvas", "EndingFlashingUI").activeSelf());
    EXPECT_EQ(ending.WinnerPlayer.get(), &object("Player1"));
    runSeconds(0.55);
    EXPECT_EQ(animator(1).GetInteger("KO"), 100);
    runSeconds(0.2);
    EXPECT_EQ(animator(1).GetInteger("KO"), 0);
    runSeconds(0.8);
    EXPECT_FLOAT_EQ(engine().timeScale(), 1.0f);
    runSeconds(1.3);  // Ending2: the first ending shot
    EXPECT_TRUE(active("Cameras", "EndingCam1"));
    EXPECT_FALSE(active("Cameras", "MainCamera"));
    EXPECT_EQ(state(2), "SittingDazedKO");
    EXPECT_EQ(state(1), "EndingVictory");
    // Ending3: the first replay shot at 0.65, 7.7 s later.
    ASSERT_TRUE(runUntil([&] { return active("Cameras", "ReplayCams/ReplayCam1"); }, 7.8));
    EXPECT_FLOAT_EQ(engine().timeScale(), 0.65f);
    EXPECT_EQ(animator(1).GetInteger("Attack"), 7);
    EXPECT_EQ(object("Player1").transform()->position(), ending.KO_Pos_Winner);
    EXPECT_TRUE(active("Canvas", "EndingSkip"));
    // Each replay shot lasts 2.5 game seconds.
    double shot1 = engine().time();
    ASSERT_TRUE(runUntil([&] { return active("Cameras", "ReplayCams/ReplayCam2"); }, 3));
    EXPECT_NEAR(engine().time() - shot1, 2.5, 0.05);
    EXPECT_FALSE(active("Cameras", "ReplayCams/ReplayCam1"));
    ASSERT_TRUE(runUntil([&] { return active("Cameras", "ReplayCams/ReplayCam3"); }, 3));
    EXPECT_NEAR(engine().time() - shot1, 5.0, 0.05);
    ASSERT_TRUE(runUntil([&] { return active("Cameras", "Cam_End_Big"); }, 3));  // Ending6
    EXPECT_NEAR(engine().time() - shot1, 7.5, 0.05);
    EXPECT_FALSE(active("Cameras", "ReplayCams/ReplayCam3"));
    EXPECT_FLOAT_EQ(engine().timeScale(), 1.0f);
    ASSERT_TRUE(runUntil([&] { return active("Cameras", "LastCam"); }, 5.1));  // Ending7
    // The winner's celebration follows its final idle at once ("EndingInt").
    EXPECT_TRUE(state(1) == "FinalIdleEnding_Winner" || state(1).rfind("Celebration", 0) == 0)
        << state(1);
    EXPECT_EQ(animator(2).GetInteger("EndingInt"), 201);
    int winnerPose = animator(1).GetInteger("EndingInt");
    EXPECT_GE(winnerPose, 100);
    EXPECT_LE(winnerPose, 103);
    EXPECT_FALSE(boardShown());
    double finalShot = engine().time();
    ASSERT_TRUE(runUntil([&] { return boardShown(); }, 6.1));
    EXPECT_NEAR(engine().time() - finalShot, 6.0, 0.05);
    EXPECT_TRUE(active("Cameras", "Last_Cam_Big_Arena"));
}

TEST_F(FightFlowTest, SkipDuringTheSecondReplayShowsTheFinalShotOnce) {
    loadFight();
    untilLive();
    knockOut(false, 3);
    runSeconds(4.2 + 7.7 + 3.0);  // inside the second replay shot
    ASSERT_TRUE(active("Cameras", "ReplayCams/ReplayCam2"));
    auto* skip = engine::UiQuery::findButton("Ending", "SkipEnding");
    ASSERT_NE(skip, nullptr);
    engine::UiQuery::clickWidget(*skip);
    step();
    EXPECT_TRUE(logic<match::Ending>().SkipBool);
    EXPECT_TRUE(active("Cameras", "LastCam"));
    EXPECT_FALSE(active("Cameras", "ReplayCams/ReplayCam2"));
    runSeconds(3);
    EXPECT_FALSE(active("Cameras", "ReplayCams/ReplayCam3"));
    EXPECT_FALSE(active("Cameras", "Cam_End_Big"));
    EXPECT_TRUE(runUntil([&] { return boardShown(); }, 8));
    EXPECT_EQ(logic<match::Ending>().runningSequenceCount(), 0);
}

TEST_F(FightFlowTest, GroundEndingSkipsTheReplay) {
    loadFight();
    untilLive();
    auto& ending = logic<match::Ending>();
    logic<StartScript>().DisableInputScript();
    ending.TKO_Bool = true;
    ending.EndingOnGroundBool = true;
    ending.Player1WinsBool = true;
    ending.StartEndScene(201);
    float lowest = 1;
    bool replay = false;
    ASSERT_TRUE(runUntil(
        [&] {
            lowest = std::min(lowest, engine().timeScale());
            replay = replay || active("Cameras", "ReplayCams/ReplayCam1");
            return boardShown();
        },
        30));
    EXPECT_FLOAT_EQ(lowest, 0.5f);  // the knockout moment still plays
    EXPECT_FALSE(replay);
}

}  // namespace
}  // namespace match_test
