// The tap contest: the bar and its button, the kinds' starts, the drain tick and the smoothing,
// the time limits, every outcome per kind, the counters across contests and the tutorial hooks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/CornerMiniGame.h"
#include "fight/GrappleRig.h"
#include "fight/HealthScript.h"
#include "fight/LookAtScript.h"
#include "fight/Tackle.h"
#include "match/CameraScript.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "tests/fight/FightScene.h"

using namespace engine;
using fight::CornerMiniGame;

namespace {

// Stands in for the tutorial: records the receivers called on it.
class LessonProbe : public Behaviour {
  public:
    // Keeps the order and repeats of the calls; tests compare the whole list, so an extra or
    // missing call fails as well.
    std::vector<std::string> calls;
    void FreezeTutorial_TakeDown() { calls.push_back("FreezeTutorial_TakeDown"); }
    void FreezeTutorial_Clinch() { calls.push_back("FreezeTutorial_Clinch"); }
    void FreezeGround_bottom_Clinch_Hints() { calls.push_back("FreezeGround_bottom_Clinch_Hints"); }
    void EndOf_Clinch_Event_Tutorial() { calls.push_back("EndOf_Clinch_Event_Tutorial"); }
    void END_Ground() { calls.push_back("END_Ground"); }
    // Registers the receivers under their names, which is how a message sent by string finds them;
    // a receiver left out here would not be recorded.
    static void Reflect(ClassBuilder<LessonProbe>& c) {
        c.method("FreezeTutorial_TakeDown", &LessonProbe::FreezeTutorial_TakeDown)
            .method("FreezeTutorial_Clinch", &LessonProbe::FreezeTutorial_Clinch)
            .method("FreezeGround_bottom_Clinch_Hints",
                    &LessonProbe::FreezeGround_bottom_Clinch_Hints)
            .method("EndOf_Clinch_Event_Tutorial", &LessonProbe::EndOf_Clinch_Event_Tutorial)
            .method("END_Ground", &LessonProbe::END_Ground);
    }
};

// One value per contest. start() maps it to the method that opens the contest and running() to the
// flag that stays up while it lasts, so a new kind needs a case in both and in name().
enum class Kind { TakeDown, Defence, Clinch, Submission, Escape, KeepTop, GetUp };

// Labels for failure messages in the tests that loop over several kinds.
const char* name(Kind k) {
    switch (k) {
        case Kind::TakeDown:
            return "takedown";
        case Kind::Defence:
            return "defence";
        case Kind::Clinch:
            return "clinch";
        case Kind::Submission:
            return "submission";
        case Kind::Escape:
            return "escape";
        case Kind::KeepTop:
            return "keep top";
        case Kind::GetUp:
            return "get up";
    }
    return "";
}

// Puts the contest on round numbers and offers two ways to move time: whole-engine steps, or the
// contest's FixedUpdate alone when a test has to control exactly one tick. Tests often write
// CurrentSize, timer or the bar's height directly to reach a state without waiting for it.
class TapContest : public fight_test::FightScene {
  protected:
    // The fight scene's tap bar, set to a bar 100 high filled by 10 taps of 10, a tick every
    // 0.1 s; the drain is off unless `hardTime` is given.
    void buildContest(float hardTime = 0, bool tutorial = false) {
        build();
        // The computer stays out of it: no strikes land during the contests.
        p2.combat->setEnabled(false);
        p2.footwork->setEnabled(false);
        miniGameGO = grapple.miniGame;
        contest = grapple.contest;
        barImage = grapple.bar;
        RectTransform* bar = barImage->getComponent<RectTransform>();
        // The height of this rectangle is the drawn fill, so it starts empty; the width is kept.
        bar->setSizeDelta({bar->sizeDelta().x, 0});
        // These agree with each other: 10 taps times a multiplier of 10 give the full height of
        // 100. Changing one alone moves the point at which a bar counts as full.
        contest->MaxSizeF = 100;
        contest->IntervallGet = 10;
        contest->SizeMultiplicator = 10;
        contest->Interval = 0.1f;
        contest->HardTime = hardTime;
        contest->TutorialBool = tutorial;
        GameObject* lessons = GameObject::Create("Tutorial");
        probe = lessons->addComponent<LessonProbe>();
        // Set whether or not the tutorial is on; TutorialBool is what the tutorial tests switch.
        contest->TutorialGO = lessons;
        contest->GroundButtons = nullptr;
        step();
    }
    // Does not end a contest that is already running, so several kinds can be up at once. Tests
    // that need one at a time lower the previous flag themselves.
    void start(Kind k) {
        switch (k) {
            case Kind::TakeDown:
                contest->StartMiniGameTackleDown();
                break;
            case Kind::Defence:
                contest->AI_TackleDown();
                break;
            case Kind::Clinch:
                // True makes the player the attacker; the computer's clinch is started directly in
                // ClinchRegeneration.
                contest->StartStay_Clinch_Attacker(true);
                break;
            case Kind::Submission:
                contest->StartMiniGameDMG_Player1();
                break;
            case Kind::Escape:
                contest->StartMiniGameDMG_Player2();
                break;
            case Kind::KeepTop:
                contest->StartContinueMiniGame();
                break;
            case Kind::GetUp:
                contest->StartContinueMiniGame_Player_On_Ground();
                break;
        }
    }
    bool running(Kind k) const {
        switch (k) {
            case Kind::TakeDown:
                return contest->PlayerTackleDown;
            case Kind::Defence:
                return contest->AI_TackleDownBool;
            case Kind::Clinch:
                return contest->Clich_Stay_Event;
            case Kind::Submission:
                return contest->Player1_DMG_MiniGame;
            case Kind::Escape:
                return contest->Player2_DMG_MiniGame;
            case Kind::KeepTop:
                return contest->PlayerGetTackledContinue;
            case Kind::GetUp:
                return contest->PlayerPlayer_On_Ground;
        }
        return false;
    }
    using FightScene::tapBar;
    // The using-declaration keeps the base class's tapBar() visible; this overload would otherwise
    // hide it and the inner call would not compile. Each tap also lets time pass, so a drain tick
    // can fall between taps.
    void tapBar(int n) {
        for (int i = 0; i < n; ++i) tapBar();
    }
    bool shown() const { return miniGameGO->activeSelf(); }
    int submissionInt(const fight::FighterRig& r) const {
        return r.animator->GetInteger("SubmissionInt");
    }
    // Physics steps of the contest alone, each one fixed step long.
    void physicsSteps(int n) {
        // Stops as soon as the bar is hidden, so a contest that has ended gets no further steps.
        // The rest of the scene does not advance.
        for (int i = 0; i < n && shown(); ++i) contest->FixedUpdate();
    }

    // These four are filled by buildContest. A test that calls build() alone must set the ones it
    // uses, as the creation test does.
    GameObject* miniGameGO = nullptr;
    Image* barImage = nullptr;
    CornerMiniGame* contest = nullptr;
    LessonProbe* probe = nullptr;
};

}  // namespace

// --- creation and the tap --------------------------------------------------------------------

TEST_F(TapContest, CreationTakesLivesAndBarAndHidesTheObject) {
    // Uses build() and not buildContest(), which would overwrite the sizes checked here.
    build();
    miniGameGO = grapple.miniGame;
    contest = grapple.contest;
    EXPECT_FALSE(shown());
    EXPECT_FLOAT_EQ(contest->MaxSizeF, fight::kTapBarHeight);
    EXPECT_FLOAT_EQ(contest->SizeMultiplicator, fight::kTapBarHeight / fight::kTapBarFull);
    EXPECT_FLOAT_EQ(contest->MaxHealth_Player1, 1000);
    EXPECT_FLOAT_EQ(contest->MaxHealth_Player2, 1000);
    // The tick is the starting life divided by 150, about 6.67 for a life of 1000.
    EXPECT_FLOAT_EQ(contest->Damage_Tick_Player1, 1000.0f / 150);
    EXPECT_FLOAT_EQ(contest->Damage_Tick_Player2, 1000.0f / 150);
    EXPECT_FLOAT_EQ(contest->BarHeight(), 0);
    EXPECT_EQ(contest->Player1DmgMiniGame_Counter, 1);
    tapBar();
    EXPECT_FLOAT_EQ(contest->CurrentSize, 0) << "a hidden bar takes no taps";
}

// A scene that writes the lives after the bar woke: the first start takes them.
TEST_F(TapContest, LivesMissingAtCreationAreTakenAtTheFirstStart) {
    build();
    p1.health->StartLife = 0;
    GameObject* go = GameObject::Create("MiniGame");
    // Inactive while the component is added, so the two fighters can be assigned before
    // setActive(true) wakes it and it looks for their lives.
    go->setActive(false);
    auto* c = go->addComponent<CornerMiniGame>();
    c->Player_1 = p1.fighter;
    c->Player_2 = p2.fighter;
    go->setActive(true);
    // Confirms that waking found no life, so the 900 seen later can only come from the start.
    EXPECT_FLOAT_EQ(c->MaxHealth_Player1, 0);
    p1.health->StartLife = 900;
    c->ArmBarBool = true;
    c->ArmbarDmg_P1 = 12;
    c->StartMiniGameDMG_Player1();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FLOAT_EQ(c->MaxHealth_Player1, 900);
    // 900 / 150 = 6.
    EXPECT_FLOAT_EQ(c->Damage_Tick_Player1, 6);
    EXPECT_FLOAT_EQ(c->Damage_Tick_Player2, 12) << "the kind's value wins over the start value";
    // A second reading would give 500 / 150, about 3.33; the tick must stay at 6.
    p1.health->StartLife = 500;
    c->StartMiniGameTackleDown();
    EXPECT_FLOAT_EQ(c->Damage_Tick_Player1, 6) << "taken once";
}

// An object hidden in the scene wakes at its first start: it must stay shown.
TEST_F(TapContest, FirstShowByAStartKeepsTheBar) {
    build();
    GameObject* go = GameObject::Create("MiniGame");
    go->setActive(false);
    auto* c = go->addComponent<CornerMiniGame>();
    c->Player_1 = p1.fighter;
    c->Player_2 = p2.fighter;
    // No setActive(true) comes first, so waking happens inside this call. Waking hides the bar, as
    // the creation test shows, and the start has to win over that.
    c->StartMiniGameTackleDown();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_TRUE(c->PlayerTackleDown);
    EXPECT_FLOAT_EQ(c->MaxHealth_Player2, 1000);
}

TEST_F(TapContest, TenthTapIsExactlyFullWithoutAWinEleventhWins) {
    buildContest();
    start(Kind::TakeDown);
    ASSERT_TRUE(shown());
    // Ten taps of 10 give exactly 100; the win needs more than full, so the contest goes on.
    tapBar(10);
    EXPECT_FLOAT_EQ(contest->BarHeight(), 100);
    EXPECT_TRUE(contest->PlayerTackleDown);
    EXPECT_TRUE(shown());
    tapBar();
    EXPECT_FALSE(contest->PlayerTackleDown);
    EXPECT_FALSE(shown());
    // The eleventh tap would make 110, but the drawn height stays at the maximum.
    EXPECT_FLOAT_EQ(contest->BarHeight(), 100);
}

// --- drain and smoothing -----------------------------------------------------------------------

TEST_F(TapContest, DrainTickShrinksTheFillInProportionPerKind) {
    struct Case {
        Kind kind;
        float factor;  // d x counter of the kind at its first contest
    };
    // The second number is the kind's counter after its first start, for example 2 for the defence
    // and 4 for the submission. The escape has a single fixed factor of 2.5.
    const Case cases[] = {
        {Kind::TakeDown, 0.85f * 1},   {Kind::Defence, 0.85f * 2}, {Kind::Clinch, 0.75f * 3},
        {Kind::Submission, 0.85f * 4}, {Kind::Escape, 2.5f},       {Kind::KeepTop, 0.85f * 1},
        {Kind::GetUp, 0.85f * 3},
    };
    for (const Case& c : cases) {
        buildContest(0.5f);
        start(c.kind);
        tapBar(6);
        contest->CurrentSize = 6;  // the taps' own steps may have ticked
        // Makes the drain tick due in the very next FixedUpdate.
        contest->timer = contest->Interval;
        float before = contest->BarHeight();
        // Copied before the step because SmoothDamp changes the velocity it is given; the expected
        // height has to start from the same velocity as the contest.
        Vector2 velocity = contest->ZeroV;
        contest->FixedUpdate();
        // The drain grows with the fill. For the takedown it is 0.6 x 0.5 x 0.85 = 0.255, which
        // leaves 5.745; for the escape it is 0.6 x 0.5 x 2.5 = 0.75, which leaves 5.25.
        float expected = 6 + (6.0f / 10) * 0.5f * c.factor * -1;
        EXPECT_NEAR(contest->CurrentSize, expected, 1e-4f) << name(c.kind);
        EXPECT_FLOAT_EQ(contest->timer, 0) << name(c.kind);
        // The drawn height moves towards ten times the new fill, 57.45 for the takedown, over one
        // fixed step. The width is 60 at both ends, so only y changes.
        float smoothed = Vector2::SmoothDamp({60, before}, {60, expected * 10}, velocity, 1.0f,
                                             Mathf::Infinity, Time::fixedDeltaTime())
                             .y;
        EXPECT_FLOAT_EQ(contest->BarHeight(), smoothed) << name(c.kind);
    }
}

TEST_F(TapContest, NoDrainBeforeTheTickAndTheFillNeverBelowZero) {
    // Large enough to overshoot: a tick at fill 3 takes 0.3 x 40 x 0.85 = 10.2, so the result must
    // stop at 0.
    buildContest(40);
    start(Kind::TakeDown);
    contest->CurrentSize = 3;
    contest->timer = 0;
    contest->FixedUpdate();
    EXPECT_FLOAT_EQ(contest->CurrentSize, 3) << "only the tick drains";
    contest->timer = contest->Interval;
    contest->FixedUpdate();
    EXPECT_FLOAT_EQ(contest->CurrentSize, 0);
}

// Counters without a floor must not turn the drain into a fill, and the smoothing must not
// carry a bar past what was tapped.
TEST_F(TapContest, BarsNeverFillByThemselves) {
    buildContest(1);
    // The start adds 1 and leaves -3. Unchecked, a tick at fill 4 would then add 0.4 x 1 x 0.85 x
    // 3 = 1.02 where it should take away.
    contest->PlayerGetTackledContinue_Counter = -4;
    start(Kind::KeepTop);
    ASSERT_EQ(contest->PlayerGetTackledContinue_Counter, -3);
    tapBar(4);
    float tapped = contest->CurrentSize;
    // Well past the 2.5 s limit, so the contest has both ticked many times and timed out.
    stepSeconds(3.5f);
    EXPECT_LE(contest->CurrentSize, tapped);
    EXPECT_FALSE(contest->PlayerGetTackledContinue) << "timed out, not won";
    // 500 is keep-top's time-out result; a full bar would have given 501.
    EXPECT_EQ(submissionInt(p1), 500);

    // A velocity left by an earlier contest does not raise the fresh bar.
    contest->ZeroV = Vector2(0, 400);
    start(Kind::TakeDown);
    // Steps the contest alone, with no taps, so any height that appears could only come from the
    // leftover velocity.
    physicsSteps(20);
    EXPECT_FLOAT_EQ(contest->BarHeight(), 0);
    EXPECT_TRUE(contest->PlayerTackleDown);
}

// --- time limits and outcomes
// ---------------------------------------------------------------------

TEST_F(TapContest, TimeOutPerKind) {
    struct Case {
        Kind kind;
        float limit;
        int submissionInt;  // on both fighters after the time-out (0: untouched)
        bool reject;
    };
    const Case cases[] = {
        {Kind::TakeDown, 2.5f, 0, true},   {Kind::Defence, 2.5f, 0, false},
        {Kind::Clinch, 3.75f, 500, false}, {Kind::Submission, 5, 500, false},
        {Kind::Escape, 5, 500, false},     {Kind::KeepTop, 2.5f, 500, false},
        {Kind::GetUp, 2.5f, 501, false},
    };
    for (const Case& c : cases) {
        buildContest();
        // Raised by hand so that the kinds which clear it on a time-out can be seen to do so.
        camera->GroundBool = true;
        start(c.kind);
        EXPECT_FLOAT_EQ(contest->CompleteEventTime, c.limit) << name(c.kind);
        double begin = Time::time();
        bool ended = engine().runUntil([&] { return !running(c.kind); }, 600);
        ASSERT_TRUE(ended) << name(c.kind);
        double took = Time::time() - begin;
        // The contest must last longer than its limit, but by less than 0.1 s, the length of one
        // tick here.
        EXPECT_GT(took, c.limit) << name(c.kind);
        EXPECT_LT(took, c.limit + 0.1) << name(c.kind);
        EXPECT_FALSE(shown()) << name(c.kind);
        // Holds for the submission too, although its start raises this counter to 4: the time-out
        // puts it back to 1.
        EXPECT_EQ(contest->Player1DmgMiniGame_Counter, 1);
        EXPECT_EQ(submissionInt(p1), c.submissionInt) << name(c.kind);
        EXPECT_EQ(submissionInt(p2), c.submissionInt) << name(c.kind);
        // The player is the one whose takedown failed, so the rejection shows on p1; in the
        // defence it is p2 that is rejected, and only when the player wins.
        EXPECT_EQ(p1.animator->GetBool("RejectTacle"), c.reject) << name(c.kind);
        if (c.kind == Kind::TakeDown) {
            EXPECT_FLOAT_EQ(p1.lookAt->TimerFloat, 2);
            EXPECT_FLOAT_EQ(p2.lookAt->TimerFloat, 2);
            EXPECT_EQ(contest->I_TackledownCounter, 0) << "1 - 2, not below 0";
        }
        if (c.kind == Kind::KeepTop) {
            // Starts at 0, gains 1 at the start and loses 2 at the time-out.
            EXPECT_EQ(contest->PlayerGetTackledContinue_Counter, -1);
        }
        if (c.kind != Kind::GetUp && c.kind != Kind::Clinch) {
            EXPECT_FALSE(camera->GroundBool) << name(c.kind);
        }
        if (c.kind == Kind::Clinch) {
            EXPECT_FALSE(camera->CamShakingBool);
        }
    }
}

TEST_F(TapContest, FullBarOutcomePerKind) {
    struct Case {
        Kind kind;
        int submissionInt;
        bool reject;
        bool ends;  // a full bar ends the contest at once
    };
    // Keep-top and get-up swap their time-out results: a full bar gives 501 and 500, a time-out
    // 500 and 501. The clinch is left out because a full bar ends it only at a tick, which the
    // next test covers.
    const Case cases[] = {
        {Kind::TakeDown, 0, false, true}, {Kind::Defence, 0, true, true},
        {Kind::Escape, 500, false, true}, {Kind::KeepTop, 501, false, true},
        {Kind::GetUp, 500, false, true},  {Kind::Submission, 0, false, false},
    };
    for (const Case& c : cases) {
        buildContest();
        start(c.kind);
        // One tap past full, the smallest number that wins.
        tapBar(11);
        EXPECT_EQ(running(c.kind), !c.ends) << name(c.kind);
        EXPECT_EQ(shown(), !c.ends) << name(c.kind);
        EXPECT_EQ(submissionInt(p2), c.submissionInt) << name(c.kind);
        // The player beat off the computer's takedown, so the rejected fighter is p2.
        EXPECT_EQ(p2.animator->GetBool("RejectTacle"), c.reject) << name(c.kind);
        if (c.kind == Kind::Defence) {
            EXPECT_EQ(contest->AI_TackleStrength, 2) << "a tap win keeps the strength";
            EXPECT_FLOAT_EQ(p1.lookAt->TimerFloat, 2);
        }
    }
}

// The clinch ends at the tick after a full bar; the takedown defence won there costs the
// computer 2 of its strength.
TEST_F(TapContest, FullAtTheTickEndsClinchAndDefence) {
    buildContest();
    start(Kind::Clinch);
    EXPECT_TRUE(camera->CamShakingBool);
    tapBar(11);
    EXPECT_TRUE(contest->Clich_Stay_Event) << "no outcome at the tap";
    engine().runUntil([&] { return !contest->Clich_Stay_Event; }, 120);
    EXPECT_FALSE(contest->Clich_Stay_Event);
    EXPECT_FALSE(camera->CamShakingBool);
    EXPECT_EQ(submissionInt(p1), 500);
    EXPECT_FALSE(shown());

    buildContest();
    // Started twice to bring the strength from 1 to 3; the loss of 2 then ends at 1, clear of
    // zero.
    start(Kind::Defence);
    start(Kind::Defence);
    ASSERT_EQ(contest->AI_TackleStrength, 3);
    // Fill and height are written directly, past full, so the tick has to find the win; a tap
    // would have ended the contest first.
    contest->CurrentSize = 12;
    contest->timer = contest->Interval;
    barImage->getComponent<RectTransform>()->setSizeDelta({60, 120});
    camera->GroundBool = true;
    contest->FixedUpdate();
    EXPECT_FALSE(contest->AI_TackleDownBool);
    EXPECT_EQ(contest->AI_TackleStrength, 1);
    EXPECT_FALSE(camera->GroundBool);
    EXPECT_FALSE(shown());
}

// The player's submission may stay full; it ends only by its limit, while below full.
TEST_F(TapContest, PlayerSubmissionHurtsPerTapAndEndsOnlyByItsLimit) {
    buildContest();
    contest->KneeBarBool = true;
    contest->GuitineBool = true;
    contest->KneeBarDmg_P1 = 20;
    contest->GuitineDmg_P1 = 30;
    start(Kind::Submission);
    EXPECT_FLOAT_EQ(contest->Damage_Tick_Player2, 30) << "the later flag wins";
    // The start uses up the flags, so a kind chosen for one submission does not carry over to the
    // next.
    EXPECT_FALSE(contest->KneeBarBool);
    EXPECT_FALSE(contest->GuitineBool);
    EXPECT_EQ(contest->Player1DmgMiniGame_Counter, 4);
    float before = p2.health->life;
    tapBar();
    // 1.1 x 30 x -1, then the intake's -3.
    EXPECT_NEAR(p2.health->life, before - 33 - 3, 1e-3f);
    // Fifteen taps in all, well past full, and the submission still runs.
    tapBar(14);
    EXPECT_TRUE(contest->Player1_DMG_MiniGame);
    // Held full by taps, the limit waits.
    contest->EventTimer = 6;
    contest->timer = 0;
    barImage->getComponent<RectTransform>()->setSizeDelta({60, 100});
    contest->FixedUpdate();
    EXPECT_TRUE(contest->Player1_DMG_MiniGame);
    EXPECT_GT(contest->EventTimer, 6);

    // Without a flag the tick keeps the value of the last start that found one.
    contest->ArmBarBool = true;
    // The escape's start stores this in Damage_Tick_Player2 as well, so the later submission
    // start, which finds no flag, keeps 9 and not the earlier 30.
    contest->ArmbarDmg_P2 = 9;
    start(Kind::Escape);
    // Lowered by hand so that the escape is not still running beside the next submission.
    contest->Player2_DMG_MiniGame = false;
    start(Kind::Submission);
    EXPECT_FLOAT_EQ(contest->Damage_Tick_Player2, 9);
}

TEST_F(TapContest, SubmissionEscapeTicksOnThePlayer) {
    buildContest(1);
    contest->RegenPowerClinch_AI = 1.25f;
    contest->GuitineBool = true;
    // A value that would stand out if the kind's damage were used for the escape's tick.
    contest->GuitineDmg_P2 = 99;
    start(Kind::Escape);
    float before = p1.health->life;
    contest->timer = contest->Interval;
    // The tick costs about 4.17 and the intake 3, so the player loses about 7.17.
    contest->FixedUpdate();
    // 1.25 x 0.5 x 1000 / 150 x -1, whatever the kind, then -3.
    EXPECT_NEAR(p1.health->life, before - 1.25f * 0.5f * 1000.0f / 150 - 3, 1e-3f);
    contest->SubmissionEventInt = 1;
    // With the drain off, eleven taps are sure to pass full.
    contest->HardTime = 0;
    tapBar(11);
    EXPECT_FALSE(contest->Player2_DMG_MiniGame);
    EXPECT_EQ(submissionInt(p1), 500);
    EXPECT_FALSE(shown());
}

TEST_F(TapContest, ClinchRegeneration) {
    // Started by the player: each tap heals the player; regeneration never ends it.
    buildContest();
    // Well below the starting life, so the healing has room to show: one tap adds about 6.67 x
    // 1.25 = 8.33.
    p1.health->life = 500;
    contest->StartStay_Clinch_Attacker(true);
    tapBar();
    EXPECT_NEAR(p1.health->life, 500 + 1000.0f / 150 * 1.25f, 1e-3f);
    // Far above the 15 % that ends the computer's clinch, to show that the player's has no such
    // end.
    contest->Regend_Max_Life = 1000;
    contest->timer = contest->Interval;
    contest->FixedUpdate();
    EXPECT_TRUE(contest->Clich_Stay_Event);

    // Started by the computer: taps lower its power, ticks heal it until more than 15 %.
    buildContest();
    p2.health->life = 400;
    p2.health->CriticalCounter = 10;
    contest->StartStay_Clinch_Attacker(false);
    EXPECT_FLOAT_EQ(contest->RegenPowerClinch_AI, 1.25f);
    tapBar(5);
    // Read against the current height, since the power falls as the bar fills: at height 50 it
    // would be 0.75.
    EXPECT_NEAR(contest->RegenPowerClinch_AI, 1.25f - contest->BarHeight() / 100, 1e-5f);
    int ticks = 0;
    // The cap of 100 ticks keeps a clinch that never ends from hanging the test; the check after
    // the loop then fails.
    while (contest->Clich_Stay_Event && ticks < 100) {
        contest->timer = contest->Interval;
        contest->FixedUpdate();
        ++ticks;
    }
    EXPECT_FALSE(contest->Clich_Stay_Event);
    // 15 % of 1000 is 150, so the life must pass 550; the small slack covers the rounding of many
    // additions.
    EXPECT_GT(p2.health->life, 400 + 150 - 1e-3f);
    // Cleared at the end, so the next clinch counts its healing from zero.
    EXPECT_FLOAT_EQ(contest->Regend_Max_Life, 0);
    EXPECT_EQ(p2.health->CriticalCounter, 6);
    EXPECT_EQ(submissionInt(p2), 500);
    EXPECT_FALSE(camera->CamShakingBool);
    EXPECT_FALSE(shown());
}

// --- counters across contests and the tutorial
// -----------------------------------------------------

TEST_F(TapContest, CountersAcrossContests) {
    buildContest();
    std::vector<int> clinch, ground;
    // Each flag is lowered by hand right after its start, so no outcome changes a counter and the
    // lists show the starts alone.
    for (int i = 0; i < 5; ++i) {
        start(Kind::Clinch);
        clinch.push_back(contest->ClinchInt_Player_Clinch_Attacker);
        contest->Clich_Stay_Event = false;
        start(Kind::GetUp);
        ground.push_back(contest->Player_On_Ground_Counter);
        contest->PlayerPlayer_On_Ground = false;
    }
    // The clinch counter cycles 3, 4, 2 and the get-up counter runs 3, 2, 1 before it goes back to
    // 4.
    EXPECT_EQ(clinch, (std::vector<int>{3, 4, 2, 3, 4}));
    EXPECT_EQ(ground, (std::vector<int>{3, 2, 1, 4, 3}));

    // Takedowns: +1 each, -2 per failure, never below 0.
    start(Kind::TakeDown);
    // Past the 2.5 s limit: 1 for the start less 2 for the failure stops at 0.
    stepSeconds(2.7f);
    EXPECT_EQ(contest->I_TackledownCounter, 0);
    start(Kind::TakeDown);
    // A second start without a time-out in between, so the count climbs from 0 to 2.
    start(Kind::TakeDown);
    EXPECT_EQ(contest->I_TackledownCounter, 2);
    contest->PlayerTackleDown = false;

    // Keep top has no floor.
    for (int i = 0; i < 2; ++i) {
        start(Kind::KeepTop);
        stepSeconds(2.7f);
    }
    // Each round adds 1 and takes 2, so the counter goes 0, -1, -2.
    EXPECT_EQ(contest->PlayerGetTackledContinue_Counter, -2);

    start(Kind::Defence);
    EXPECT_EQ(contest->AI_TackleStrength, 2);
}

TEST_F(TapContest, ResetAllKeepsTheClinch) {
    buildContest();
    // All seven are left running together, since no start lowers another's flag; the reset
    // therefore has every one of them to deal with.
    for (Kind k : {Kind::TakeDown, Kind::Defence, Kind::Clinch, Kind::Submission, Kind::Escape,
                   Kind::KeepTop, Kind::GetUp})
        start(k);
    contest->ResetMiniBarAll();
    EXPECT_TRUE(contest->Clich_Stay_Event);
    for (Kind k : {Kind::TakeDown, Kind::Defence, Kind::Submission, Kind::Escape, Kind::KeepTop,
                   Kind::GetUp})
        EXPECT_FALSE(running(k)) << name(k);
    // The clinch is still running, so its bar must stay on screen.
    EXPECT_TRUE(shown());
    EXPECT_FLOAT_EQ(contest->CompleteEventTime, 2.5f);
}

TEST_F(TapContest, TutorialTakedownWaitsOneHundredAndTwoAndAHalfSeconds) {
    buildContest(0, true);
    start(Kind::TakeDown);
    EXPECT_FLOAT_EQ(contest->EventTimer, -100);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"FreezeTutorial_TakeDown"}));
    // The timer begins at -100 and the limit is 2.5, so the end is due at 102.5 s. The two checks
    // fall at 102.3 and 102.7 s.
    stepSeconds(102.3f);
    EXPECT_TRUE(contest->PlayerTackleDown);
    stepSeconds(0.4f);
    EXPECT_FALSE(contest->PlayerTackleDown);
}

TEST_F(TapContest, TutorialKindsAndHooks) {
    // The drain is on here, so the get-up check further down shows a real exception and not a
    // drain that was off anyway.
    buildContest(1, true);
    start(Kind::Defence);
    // Outside the tutorial a first start gives 2.
    EXPECT_EQ(contest->AI_TackleStrength, 6);
    contest->AI_TackleDownBool = false;
    start(Kind::KeepTop);
    EXPECT_EQ(contest->PlayerGetTackledContinue_Counter, 1);
    EXPECT_FLOAT_EQ(contest->EventTimer, -100);
    contest->PlayerGetTackledContinue = false;
    start(Kind::Clinch);
    // Longer than the clinch's 3.75 s limit, so it times out and reports its end to the tutorial.
    stepSeconds(4);
    // Assigned only now, because buildContest leaves it null; the get-up start then has buttons to
    // hide.
    contest->GroundButtons = controls.groundButtonsTop;
    controls.groundButtonsTop->setActive(true);
    start(Kind::GetUp);
    EXPECT_FALSE(controls.groundButtonsTop->activeSelf());
    // A counter of 0 makes the drain factor 0.85 x 0, which is why the fill holds still below.
    EXPECT_EQ(contest->Player_On_Ground_Counter, 0);
    tapBar(5);
    float tapped = contest->CurrentSize;
    physicsSteps(30);
    EXPECT_FLOAT_EQ(contest->CurrentSize, tapped) << "no drain in the tutorial's get-up";
    // With the five before, eleven taps: the get-up is won and the last hook is called.
    tapBar(6);
    // The defence and keep-top add nothing to this list; the clinch and the get-up each report a
    // start and an end.
    EXPECT_EQ(probe->calls,
              (std::vector<std::string>{"FreezeTutorial_Clinch", "EndOf_Clinch_Event_Tutorial",
                                        "FreezeGround_bottom_Clinch_Hints", "END_Ground"}));
}
