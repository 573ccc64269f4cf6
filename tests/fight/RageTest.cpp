// Rage mode (one spell per fight and instance at a random moment) and the random ground button.
#include <gtest/gtest.h>

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/HealthScript.h"
#include "fight/RandomGround.h"
#include "fight/RandomRage.h"
#include "match/CameraScript.h"
#include "platform/animation/Animator.h"
#include "platform/render/Audio.h"
#include "platform/core/Fields.h"
#include "tests/fight/FightScene.h"

using namespace engine;
using fight_test::FightScene;

// Stands in for the tutorial's component: counts the end-of-rage reports.
class RageLessonProbe : public Behaviour {
  public:
    // Tests read this right after a run, so a report counts even if it arrives in the same frame
    // in which the rage ends.
    int resets = 0;
    void Reset_Rage_Event() { ++resets; }
    static void Reflect(ClassBuilder<RageLessonProbe>& c) {
        // The rage code cannot know this test type, so the report can only arrive through the name
        // registered here. With another string the counter would stay at 0.
        c.method("Reset_Rage_Event", &RageLessonProbe::Reset_Rage_Event);
    }
};
ENGINE_REGISTER(RageLessonProbe);

namespace {

class Rage : public FightScene {
  protected:
    // One rage instance; its Start runs at the next frame.
    void rig(bool computer, float percentage = 100, float interval = 0.5f) {
        // Tests call rig several times, so the pointers are fetched again after each build and
        // none from an earlier scene is used.
        build();
        p2.combat->setEnabled(false);
        p2.footwork->setEnabled(false);
        // The two speeds differ from each other and from the controller's default of 1, so a
        // swapped fighter or a reset to the default shows up in the comparisons.
        p1.animator->SetFloat("Speed", 1.2f);
        p2.animator->SetFloat("Speed", 1.1f);
        // The computer's rage writes 0.5 and later 0 here; 1.3 is neither, so an untouched value
        // can be told from a written one.
        p2.combat->MoreAgressivF = 1.3f;
        // The scene's two instances; the one of the other side and the ground button rest.
        rage = computer ? grapple.computerRage : grapple.playerRage;
        (computer ? grapple.playerRage : grapple.computerRage)->setEnabled(false);
        grapple.randomGround->setEnabled(false);
        icon = computer ? grapple.computerRageIcon : grapple.playerRageIcon;
        background = grapple.rageBackground;
        backgroundAnim = background->getComponent<Animator>();
        sounds = grapple.rageSounds;
        source = sounds->getComponent<AudioSource>();
        clip = rage->RageSound.get();
        // Both settings are written before the step below, so they are in place when Start runs.
        rage->RandomRangePercentage = percentage;
        rage->Interval = interval;
        step();
    }
    // Steps until the rage starts, at most `seconds`; false if it did not.
    bool untilRage(float seconds) {
        // Converts seconds to a frame limit at 60 frames a second: 10 s gives 600 frames. The run
        // stops in the frame where the rage starts, so later waits are measured from that start.
        return engine().runUntil([&] { return rage->RageBool; }, static_cast<int>(seconds * 60.0f));
    }
    float speed(const fight::FighterRig& r) const { return r.animator->GetFloat("Speed"); }

    // All of these are null until rig has run, so each test calls it first.
    fight::RandomRage* rage = nullptr;
    GameObject* icon = nullptr;
    GameObject* background = nullptr;
    Animator* backgroundAnim = nullptr;
    GameObject* sounds = nullptr;
    AudioSource* source = nullptr;
    AudioClip* clip = nullptr;
};

TEST_F(Rage, TheChanceSettingDecidesTheDraw) {
    struct Case {
        float percentage;
        bool rages;
    };
    // Draws of 1.000 to 99.999: at 1 or less never below it, above 99.999 always.
    for (const Case& c : {Case{1.0f, false}, Case{0.5f, false}, Case{100.0f, true}}) {
        // The 0.05 s interval leaves room for up to about 200 draws in the 10 s wait, so the low
        // settings are tried many times, not once.
        rig(false, c.percentage, 0.05f);
        EXPECT_EQ(untilRage(10.0f), c.rages) << c.percentage;
    }
}

TEST_F(Rage, StartsAtTheFirstDrawAfterTheInterval) {
    rig(false, 100, 0.5f);
    // Together with the one frame stepped in rig this is about 0.42 s, still short of the
    // interval. The next wait brings it to about 0.62 s, past the first draw but before a second
    // at 1.0 s.
    stepSeconds(0.4f);
    EXPECT_FALSE(rage->RageBool);
    EXPECT_FALSE(icon->activeSelf());
    stepSeconds(0.2f);
    EXPECT_TRUE(rage->RageBool);
    EXPECT_TRUE(rage->RageBoolOnce);
    // The rage has been running for about 0.1 s here, so an exact 0 shows that the draw timer
    // stands still during it.
    EXPECT_FLOAT_EQ(rage->RandomTimer, 0);
}

TEST_F(Rage, APlayersRageLastsItsTimeAndComesOncePerFight) {
    rig(false, 100, 0.1f);
    ASSERT_TRUE(untilRage(1.0f));
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_TRUE(background->activeSelf());
    EXPECT_EQ(source->clip(), clip);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(camera->CamRotatePlayer1);
    // The raging fighter gains 15% and the other loses 10%: 1.2 becomes 1.38 and 1.1 becomes 0.99.
    EXPECT_NEAR(speed(p1), 1.2f * 1.15f, 1e-5f);
    EXPECT_NEAR(speed(p2), 1.1f * 0.9f, 1e-5f);
    // The background plays faster as the rage goes on.
    stepSeconds(4.0f);
    float midway = backgroundAnim->speed();
    EXPECT_GT(midway, 1.5f);
    stepSeconds(4.5f);
    EXPECT_GT(backgroundAnim->speed(), midway);
    EXPECT_LT(backgroundAnim->speed(), 2.75f);
    EXPECT_TRUE(rage->RageBool);
    // A slow motion and a speed change during the rage; the end restores the speeds read at start.
    p1.animator->SetFloat("Speed", 2.0f);
    Time::setTimeScale(0.4f);
    // At most about 0.4 s of rage is left. Even if the slow motion stretches that to 1 s, or 60
    // frames, the limit of 120 is enough.
    engine().runUntil([&] { return !rage->RageBool; }, 120);
    EXPECT_FALSE(rage->RageBool);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_FALSE(background->activeSelf());
    EXPECT_FLOAT_EQ(backgroundAnim->speed(), 1.0f);
    EXPECT_FALSE(camera->CamRotatePlayer1);
    // The result is the stored 1.2, neither the 2.0 set during the rage nor 2.0 divided by 1.15.
    EXPECT_FLOAT_EQ(speed(p1), 1.2f);
    EXPECT_FLOAT_EQ(speed(p2), 1.1f);
    EXPECT_FLOAT_EQ(rage->RageTimer, 0);
    EXPECT_FLOAT_EQ(p2.combat->MoreAgressivF, 1.3f) << "the player's rage leaves the aggression";
    // No second rage.
    EXPECT_FALSE(untilRage(3.0f));
    EXPECT_FALSE(icon->activeSelf());
}

TEST_F(Rage, TheRageEndsAfterItsSeconds) {
    rig(false, 100, 0.1f);
    ASSERT_TRUE(untilRage(1.0f));
    // Still raging at 8.6 s and over by 8.9 s: the two waits bracket the duration without relying
    // on an exact frame.
    stepSeconds(8.6f);
    EXPECT_TRUE(rage->RageBool);
    stepSeconds(0.3f);
    EXPECT_FALSE(rage->RageBool);
}

TEST_F(Rage, TheComputersRageSetsAndThenZeroesTheAggression) {
    rig(true, 100, 0.1f);
    ASSERT_TRUE(untilRage(1.0f));
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_FALSE(background->activeSelf());
    EXPECT_FALSE(source->isPlaying()) << "no sound for the computer's rage";
    EXPECT_FALSE(camera->CamRotatePlayer1);
    EXPECT_FLOAT_EQ(p2.combat->MoreAgressivF, 0.5f);
    EXPECT_NEAR(speed(p1), 1.2f * 0.9f, 1e-5f);
    EXPECT_NEAR(speed(p2), 1.1f * 1.15f, 1e-5f);
    // Raised by hand so that the check after the rage can see it being cleared.
    camera->CamRotatePlayer2 = true;
    engine().runUntil([&] { return !rage->RageBool; }, 9 * 60);
    EXPECT_FALSE(rage->RageBool);
    EXPECT_FLOAT_EQ(p2.combat->MoreAgressivF, 0) << "not the value the set-up gave it";
    EXPECT_FALSE(camera->CamRotatePlayer2);
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_FLOAT_EQ(speed(p1), 1.2f);
    EXPECT_FLOAT_EQ(speed(p2), 1.1f);
}

TEST_F(Rage, StaminaBurstGoesToTheRagingFighterClamped) {
    struct Case {
        bool computer;
        float energy;
        float expected;
    };
    // GetEnergy(200): +380 for the player's fighter, +300 for the computer's.
    for (const Case& c : {Case{false, 100, 480}, Case{true, 100, 400}, Case{false, 900, 1000}}) {
        // A chance of 0 and an interval of 100 s keep a drawn rage from interfering; the burst
        // comes only from the direct MoreDamage call.
        rig(c.computer, 0, 100);
        fight::HealthScript* raging = c.computer ? p2.health : p1.health;
        fight::HealthScript* other = c.computer ? p1.health : p2.health;
        // This is the ceiling for the clamp: 900 + 380 would be 1280 and ends at 1000.
        raging->StartEnergy = 1000;
        raging->energy = c.energy;
        other->energy = 50;
        rage->MoreDamage();
        EXPECT_FLOAT_EQ(raging->energy, c.expected) << c.computer << " " << c.energy;
        EXPECT_FLOAT_EQ(other->energy, 50);
    }
}

TEST_F(Rage, ResetEndsTheEffectsStartAgainOnlyTheTimer) {
    rig(false, 100, 0.1f);
    ASSERT_TRUE(untilRage(1.0f));
    stepSeconds(1.0f);
    rage->StartAgain();
    EXPECT_FALSE(rage->RageBool);
    EXPECT_FLOAT_EQ(rage->RageTimer, 0);
    EXPECT_FLOAT_EQ(rage->RandomTimer, 0);
    EXPECT_TRUE(icon->activeSelf()) << "the effects stay";
    EXPECT_NEAR(speed(p1), 1.2f * 1.15f, 1e-5f);
    EXPECT_TRUE(camera->CamRotatePlayer1);
    // Two seconds hold many 0.1 s intervals at full chance, so what prevents a new rage is the
    // once-per-fight flag, not the cleared timer.
    EXPECT_FALSE(untilRage(2.0f)) << "no second rage";
    EXPECT_TRUE(icon->activeSelf());

    // The first scene has used up its one rage, so Reset needs a new scene to be tried on a
    // running one.
    rig(false, 100, 0.1f);
    ASSERT_TRUE(untilRage(1.0f));
    Time::setTimeScale(0.5f);
    rage->Reset();
    EXPECT_FALSE(rage->RageBool);
    // Reset leaves this flag set, so it ends the current rage without allowing another in the same
    // fight.
    EXPECT_TRUE(rage->RageBoolOnce);
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_FLOAT_EQ(speed(p1), 1.2f);
    EXPECT_FALSE(camera->CamRotatePlayer1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(untilRage(2.0f));
}

TEST_F(Rage, TheTutorialHearsTheEndOfThePlayersRage) {
    for (bool tutorial : {true, false}) {
        rig(false, 100, 0.1f);
        GameObject* lesson = GameObject::Create("Tutorial");
        auto* probe = lesson->addComponent<RageLessonProbe>();
        rage->TutorialGO = lesson;
        // The lesson object is assigned in both rounds and only this flag changes, so the count of
        // 0 shows that the flag decides, not a missing object.
        rage->TutorialBool = tutorial;
        ASSERT_TRUE(untilRage(1.0f));
        EXPECT_EQ(probe->resets, 0);
        engine().runUntil([&] { return !rage->RageBool; }, 9 * 60);
        EXPECT_EQ(probe->resets, tutorial ? 1 : 0);
    }
}

// --- the random ground button ----------------------------------------------------------------

class GroundButton : public FightScene {
  protected:
    void rig(float percentage, float interval) {
        build();
        p2.combat->setEnabled(false);
        p2.footwork->setEnabled(false);
        grapple.playerRage->setEnabled(false);
        grapple.computerRage->setEnabled(false);
        ground = grapple.randomGround;
        buttonGO = grapple.randomGroundButton;
        // Hidden before the first frame, so a visible button later can only come from a draw.
        buttonGO->setActive(false);
        ground->Interval = interval;
        ground->RandomRangePercentage = percentage;
    }
    fight::RandomGround* ground = nullptr;
    GameObject* buttonGO = nullptr;
};

TEST_F(GroundButton, ShowsTheButtonAtEveryWinningDrawAndNeverHidesIt) {
    rig(100, 0.5f);
    stepSeconds(0.4f);
    EXPECT_FALSE(buttonGO->activeSelf());
    stepSeconds(0.2f);
    EXPECT_TRUE(buttonGO->activeSelf());
    // The draw at about 0.5 s restarted the timer, leaving roughly 0.1 s; without the restart it
    // would read about 0.6.
    EXPECT_LT(ground->RandomTimer, 0.2f);
    stepSeconds(1.0f);
    EXPECT_TRUE(buttonGO->activeSelf());
    // Hidden by something else: shown again at a later draw.
    buttonGO->setActive(false);
    // Longer than one interval, so at least one draw falls inside the wait wherever the timer
    // stood when the button was hidden.
    stepSeconds(0.6f);
    EXPECT_TRUE(buttonGO->activeSelf());
}

TEST_F(GroundButton, ALowChanceNeverShowsIt) {
    rig(1, 0.05f);
    stepSeconds(5.0f);
    EXPECT_FALSE(buttonGO->activeSelf());
    // A timer this low after 5 s means that losing draws restart it too.
    EXPECT_LT(ground->RandomTimer, 0.1f) << "it keeps drawing";
}

}  // namespace
