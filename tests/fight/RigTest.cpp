// The fighter rig: the animator controller's vocabulary, the clips' events and reach, facing
// and distance, the ring-centre count, idle variants, the look-at pass and the knockout pose fix.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/FighterMotion.h"
#include "fight/FixRotationOnKeyFrame.h"
#include "fight/HealthScript.h"
#include "fight/HitScript.h"
#include "fight/IK.h"
#include "fight/Idle_Generator.h"
#include "fight/InputScript.h"
#include "fight/LookAtScript.h"
#include "fight/MidPosition.h"
#include "fight/StrikeTable.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/ClassInfo.h"
#include "platform/physics/Collider.h"
#include "platform/core/Resources.h"
#include "tests/fight/FightScene.h"
#include "tests/support/CaseNames.h"

using namespace engine;
using fight_test::FightScene;
using fight_test::SceneOptions;

namespace {

const AnimatorController& fighterController() {
    auto* c = Resources::Load<AnimatorController>(fight::kFighterController);
    if (!c) throw std::runtime_error("no fighter controller");
    return *c;
}

bool hasState(const AnimatorController& c, int layer, const std::string& name) {
    return c.layers().at(static_cast<size_t>(layer)).findState(name) >= 0;
}

const std::vector<int>& strikeIds() {
    static const std::vector<int> ids = [] {
        std::vector<int> v;
        for (int i = 1; i <= 42; ++i) v.push_back(i);
        for (int i = 100; i <= 116; ++i) v.push_back(i);
        return v;
    }();
    return ids;
}

}  // namespace

class ControllerContent : public FightScene {};

TEST_F(ControllerContent, LoadsCleanlyWithTheVocabularyTheFightUses) {
    const AnimatorController& c = fighterController();
    EXPECT_EQ(errors(), "");
    EXPECT_FALSE(log.contains(LogLevel::Warning, "Content"));
    ASSERT_EQ(c.layers().size(), 8u);
    struct Named {
        int layer;
        const char* state;
    };
    const Named tested[] = {{1, "NoAttack"},
                            {1, "None"},
                            {1, "LeftJab"},
                            {1, "LeftHook"},
                            {1, "LeftUppercut"},
                            {1, "LeftJabBody"},
                            {1, "LeftHookBody"},
                            {1, "RightUppercutBody"},
                            {2, "NoAttack"},
                            {2, "New State"},
                            {3, "NoPassiv"},
                            {4, "New State"},
                            {4, "IdleAttacker"},
                            {4, "ClinchIdleDefnder"},
                            {4, "Guitine Attacker Idle"},
                            {4, "GuitineDefenderIdle"},
                            {5, "NoBlock"},
                            {6, "ExitAnim"},
                            {7, "New State"},
                            // The match plays these by name on the base layer.
                            {0, "StartAnimation"},
                            {0, "WarmingUp1"},
                            {0, "WarmingUp5"},
                            {0, "WarmingUpP1"},
                            {0, "WarmingUpP2"},
                            {0, "SittingDazedKO"},
                            {0, "EndingVictory"},
                            {0, "FinalIdleEnding_Winner"},
                            {0, "FinalIdleEnding_Looser"},
                            {0, "DefeatCelebration"},
                            {0, "VictoryJump"}};
    for (const Named& n : tested) EXPECT_TRUE(hasState(c, n.layer, n.state)) << n.state;
    // States played without a layer are found on the right one first.
    EXPECT_FALSE(hasState(c, 0, "NoAttack"));
    for (int layer = 0; layer < 6; ++layer) EXPECT_FALSE(hasState(c, layer, "ExitAnim"));
    EXPECT_FLOAT_EQ(c.layers().at(7).defaultWeight, 0.0f);

    for (const char* p : {"Attack", "Passiv", "KO", "SubmissionInt", "GroundInt", "IdleInt",
                          "DodgeInt", "Block", "EndingInt"})
        EXPECT_EQ(c.parameters().at(static_cast<size_t>(c.findParameter(p))).type,
                  AnimatorControllerParameterType::Int)
            << p;
    for (const char* p :
         {"BlockUp", "BlockBreaker", "HardBreak", "Injured", "TiredBool2", "RejectTacle",
          "StartFight", "StepForward", "BigStepRight", "ForwardBool", "RightBool", "StayUpKO"})
        EXPECT_GE(c.findParameter(p), 0) << p;
    for (const char* p : {"Speed", "IdleFloat", "distance"}) EXPECT_GE(c.findParameter(p), 0) << p;
    for (const char* p :
         {"SlamAttacker", "GuitineDefender", "InstantTransitionClinchTop", "GRHammerRight"})
        EXPECT_EQ(c.parameters().at(static_cast<size_t>(c.findParameter(p))).type,
                  AnimatorControllerParameterType::Trigger)
            << p;
    EXPECT_FLOAT_EQ(c.parameters().at(static_cast<size_t>(c.findParameter("Speed"))).defaultFloat,
                    1.0f);
    EXPECT_FALSE(c.parameters().at(static_cast<size_t>(c.findParameter("TiredBool2"))).defaultBool);
}

// Every AttackId of the strike table has a strike that calls AttackFunction with it; every
// PassivCode a reaction; every KoCode a knockout.
TEST_F(ControllerContent, StrikesReactionsAndKnockoutsCoverTheirCodes) {
    build();
    Animator* a = p1.animator;
    for (int id : strikeIds()) {
        a->Rebind();
        a->SetInteger("Attack", id);
        step();
        AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(1);
        AnimatorStateInfo next = a->GetNextAnimatorStateInfo(1);
        std::string strike = next.stateName.empty() ? info.stateName : next.stateName;
        EXPECT_NE(strike, "NoAttack") << "AttackId " << id;
        const AnimatorController& c = fighterController();
        const auto& layer = c.layers().at(1);
        const AnimatorState& state = layer.states.at(static_cast<size_t>(layer.findState(strike)));
        ASSERT_TRUE(state.clip) << strike;
        int armed = 0;
        for (const auto& e : state.clip->events())
            if (e.functionName == "AttackFunction") armed = e.intParameter;
        EXPECT_EQ(armed, id) << strike;
    }
    for (int code :
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 30, 40, 41, 42, 130, 131, 132}) {
        a->Rebind();
        a->SetInteger("Passiv", code);
        step(8);
        EXPECT_FALSE(inState(p1, 3, "NoPassiv")) << "PassivCode " << code;
    }
    for (int code : {1, 2, 3, 4, 5, 6, 21, 999, 100, 10}) {
        a->Rebind();
        a->SetInteger("KO", code);
        step(14);
        EXPECT_FALSE(inState(p1, 0, "Idle")) << "KoCode " << code;
    }
}

// Every event of every clip names a method a fighter component registers, so no event ever
// logs "has no receiver".
TEST_F(ControllerContent, EveryClipEventHasAReceiverOnTheFighter) {
    build();
    std::set<std::string> methods;
    for (const auto& component : p1.fighter->components())
        for (const ClassInfo* info = &component->classInfo(); info; info = info->base)
            for (const auto& [name, m] : info->methods) methods.insert(name);
    std::set<std::string> events;
    for (const AnimationClip* clip : fighterController().animationClips())
        for (const auto& e : clip->events()) events.insert(e.functionName);
    for (const char* expected :
         {"AttackFunction", "EndOfAttack",      "EndOfHitTrigger", "EndOfPassiv",
          "EndOfBlock",     "EndOFKO",          "EndingEnd",       "IdleEnd",
          "EndOfEtnry",     "EndOfMovement",    "BlockBreaker",    "HardBreakFalse",
          "SendDodge",      "CancledDodge",     "CheckDistance",   "HeadBlockBool",
          "BodyBlockBool",  "KnockDown_SoundF", "Rotation_TO_Fix", "GotHitted2",
          "YouCanCounter"})
        EXPECT_TRUE(events.count(expected)) << expected;
    for (const std::string& e : events) EXPECT_TRUE(methods.count(e)) << e;
}

// The pose fix gets the knockout clips' own names.
TEST_F(ControllerContent, KnockoutClipsPassTheirNamesToThePoseFix) {
    std::set<std::string> names;
    for (const AnimationClip* clip : fighterController().animationClips())
        for (const auto& e : clip->events())
            if (e.functionName == "Rotation_TO_Fix") {
                EXPECT_EQ(e.stringParameter, clip->name());
                names.insert(e.stringParameter);
            }
    for (const char* n :
         {"KOStomach 1", "KOFront", "LeftHitKO", "RightHitKO", "AnyKO", "FrontKickKO"})
        EXPECT_TRUE(names.count(n)) << n;
}

// A jab is quick, a spinning kick slow; the hitbox is armed before contact and the strike
// ends after it.
TEST_F(ControllerContent, StrikeTimingPlaysLikeAFight) {
    auto eventTime = [](const AnimationClip& clip, const char* function) {
        for (const auto& e : clip.events())
            if (e.functionName == function) return e.time;
        return -1.0f;
    };
    const auto& layer = fighterController().layers().at(1);
    auto clipOf = [&](const char* state) -> const AnimationClip& {
        return *layer.states.at(static_cast<size_t>(layer.findState(state))).clip;
    };
    const AnimationClip& jab = clipOf("LeftJab");
    const AnimationClip& spin = clipOf("SpinningHeelKick");
    EXPECT_LT(jab.length(), 0.5f);
    EXPECT_GT(spin.length(), 1.2f);
    EXPECT_LT(eventTime(jab, "AttackFunction"), 0.1f);
    EXPECT_GT(eventTime(spin, "AttackFunction"), 0.5f);
    for (const auto& state : layer.states) {
        if (!state.clip || state.name == "NoAttack") continue;
        float arm = eventTime(*state.clip, "AttackFunction");
        float end = eventTime(*state.clip, "EndOfAttack");
        EXPECT_GT(arm, 0.0f) << state.name;
        EXPECT_GT(end, arm + 0.05f) << state.name;
        EXPECT_LT(end, state.clip->length()) << state.name;
    }
}

// A thrown strike lands on the other body at the striking distances the fight uses: fists up
// close (the computer's close band is below 1.25), kicks further out, and the lunge carries
// strikes thrown from the middle band.
struct ReachCase {
    int attackId;
    float distance;
    bool lands;
};
// Printed as the case's name in test listings and failures.
void PrintTo(const ReachCase& c, std::ostream* os) { *os << "AttackId " << c.attackId << " at " << c.distance << (c.lands ? " lands" : " misses"); }

class StrikeReach : public FightScene, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(StrikeReach, HitboxMeetsTheBodyAtTheFightsDistances) {
    const ReachCase c = GetParam();
    SceneOptions o;
    o.distance = c.distance;
    build(o);
    p2.combat->setEnabled(false);
    p2.footwork->setEnabled(false);
    step(4);  // the facing measures the distance
    float before = p2.health->life;
    p1.animator->SetInteger("Attack", c.attackId);
    stepSeconds(1.6f);
    EXPECT_EQ(p2.health->life < before, c.lands)
        << "AttackId " << c.attackId << " at " << c.distance;
    EXPECT_EQ(errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Strikes, StrikeReach,
                         ::testing::Values(ReachCase{1, 0.9f, true}, ReachCase{1, 1.2f, true},
                                           ReachCase{4, 1.2f, true}, ReachCase{2, 1.15f, true},
                                           ReachCase{3, 1.1f, true}, ReachCase{7, 1.1f, true},
                                           ReachCase{1, 1.5f, true}, ReachCase{1, 2.4f, false},
                                           ReachCase{14, 1.45f, true}, ReachCase{13, 1.3f, true},
                                           ReachCase{15, 1.6f, true}, ReachCase{37, 1.4f, true},
                                           ReachCase{108, 1.8f, true}, ReachCase{111, 1.0f, false},
                                           ReachCase{13, 2.8f, false}),
                         testing_support::PrintedCaseName());

// --- facing and distance ------------------------------------------------------------------

class Facing : public FightScene {};

TEST_F(Facing, DistanceIsMeasuredOnEveryThirdPhysicsStep) {
    build(SceneOptions{.distance = 1.4f});
    engine().setFixedDeltaTime(0.02f);
    long long steps = engine().fixedStepCount();
    int before = p1.lookAt->noteachFrame;
    engine().runUntil([&] { return engine().fixedStepCount() >= steps + 3; }, 10);
    EXPECT_NEAR(p1.lookAt->Distance, 1.4f, 0.05f);
    EXPECT_EQ((before + 3) % 3, p1.lookAt->noteachFrame % 3);
}

// The ramp grows T only on every third step: 2 s of T take three times 2 s of steps.
TEST_F(Facing, SmoothingRampTakesThreeTimesItsLength) {
    build();
    p1.lookAt->FacingSmmoth = true;
    p1.lookAt->T = 0;
    p1.lookAt->noteachFrame = 0;
    long long first = engine().fixedStepCount();
    ASSERT_TRUE(engine().runUntil([&] { return !p1.lookAt->FacingSmmoth; }, 1000));
    long long steps = engine().fixedStepCount() - first;
    EXPECT_NEAR(static_cast<double>(steps), 300.0, 3.0);
    EXPECT_FLOAT_EQ(p1.lookAt->TimerFloat, 2.0f);
    EXPECT_FLOAT_EQ(p1.lookAt->T, 0.0f);
}

TEST_F(Facing, ResetSmoothIsOverwrittenByTheNextProcessedStep) {
    build();
    p1.lookAt->T = 0.3f;
    p1.lookAt->ResetSmooth();
    EXPECT_FLOAT_EQ(p1.lookAt->TimerFloat, 0.25f);
    EXPECT_TRUE(p1.lookAt->FacingSmmoth);
    p1.lookAt->noteachFrame = 2;
    engine().runUntil([&] { return p1.lookAt->noteachFrame == 0; }, 5);
    EXPECT_NEAR(p1.lookAt->TimerFloat, (0.3f + 0.02f) / 1.5f, 1e-5f);
}

// The look rotation with world forward as up hint, its x and z zeroed: a pure yaw towards the
// opponent, kept as the game computed it.
TEST_F(Facing, HeadingIsTheZeroedLookRotation) {
    build();
    for (Vector3 at : {Vector3(1, 1.01f, 1), Vector3(-2, 1.3f, 0.5f), Vector3(0.3f, 1.01f, -2)}) {
        const bool level = at.y == p1.fighter->transform()->position().y;
        p2.fighter->transform()->setPosition(at);
        Vector3 to = at - p1.fighter->transform()->position();
        Quaternion expected = Quaternion::LookRotation(to, Vector3(0, 0, 1));
        expected.x = 0;
        expected.z = 0;
        Quaternion heading = p1.lookAt->TargetHeading();
        EXPECT_FLOAT_EQ(heading.y, expected.y);
        EXPECT_FLOAT_EQ(heading.w, expected.w);
        EXPECT_EQ(heading.x, 0.0f);
        EXPECT_EQ(heading.z, 0.0f);
        p1.lookAt->InstantRotation();
        Vector3 forward = p1.fighter->transform()->forward();
        Vector3 flat = Vector3(to.x, 0, to.z).normalized();
        // Level with the opponent the heading faces it exactly; a height difference tilts the
        // look rotation before the zeroing, so the yaw is off a little, as in the game.
        EXPECT_NEAR(Vector3::Dot(forward, flat), 1.0f, level ? 2e-4f : 0.02f);
    }
}

// Straight down world back the look rotation is a half turn about x, which the zeroing would
// wipe out; the heading there is the half turn about y, so the computer on +z faces -z.
TEST_F(Facing, OpponentStraightBehindOnTheAxisIsFacedNotTurnedAway) {
    build();
    p2.fighter->transform()->setRotation(Quaternion::Euler(0, 40, 0));
    p2.lookAt->InstantRotation();
    EXPECT_NEAR(p2.fighter->transform()->forward().z, -1.0f, 1e-4f);
    p2.lookAt->TimerFloat = 2;
    p2.fighter->transform()->setRotation(Quaternion::Euler(0, 40, 0));
    step(10);
    EXPECT_NEAR(p2.fighter->transform()->forward().z, -1.0f, 1e-3f);
}

// Straight ahead on the axis with the least height difference (as the fighters stand after the
// round break, back on their start marks), the look rotation is a roll the zeroing wipes out:
// the fighter still faces the other, and so does the other.
TEST_F(Facing, OpponentStraightAheadOnTheAxisIsFacedAtAnyHeight) {
    build();
    for (float dy : {0.01f, -0.01f, 0.3f}) {
        p1.fighter->transform()->setPosition(Vector3(0, 1.01f, -2));
        p2.fighter->transform()->setPosition(Vector3(0, 1.01f + dy, 2));
        p1.fighter->transform()->setRotation(Quaternion::Euler(0, 30, 0));
        p1.lookAt->InstantRotation();
        EXPECT_NEAR(p1.fighter->transform()->forward().z, 1.0f, 1e-4f) << dy;
        p2.lookAt->InstantRotation();
        EXPECT_NEAR(p2.fighter->transform()->forward().z, -1.0f, 1e-4f) << dy;
    }
}

TEST_F(Facing, TurnsAtTwoThirdsWhileLayerTwoIsNotInNoAttack) {
    for (bool walkIn : {true, false}) {
        build(SceneOptions{.withMatch = false});
        p1.fighter->transform()->setRotation(Quaternion::Euler(0, 60, 0));
        p1.animator->SetBool("StartFight", walkIn);
        step(10);  // layer 2 follows "StartFight"
        ASSERT_EQ(inState(p1, 2, "NoAttack"), walkIn);
        p1.lookAt->TimerFloat = 0.3f;
        p1.lookAt->noteachFrame = 2;
        Quaternion from = p1.fighter->transform()->rotation();
        engine().runUntil([&] { return p1.lookAt->noteachFrame == 0; }, 5);
        float factor = walkIn ? 0.3f : 0.3f / 1.5f;
        Quaternion expected = Quaternion::Lerp(from, p1.lookAt->newRotation, factor);
        EXPECT_LT(Quaternion::Angle(expected, p1.fighter->transform()->rotation()), 0.01f)
            << (walkIn ? "walk-in" : "live");
        EXPECT_GT(Quaternion::Angle(from, expected), 5.0f);
    }
}

// --- ring centre, idle, look-at, pose fix -------------------------------------------------------

class RingCentre : public FightScene {};

TEST_F(RingCentre, CountsBothFightersAndClampsToZeroAndTwo) {
    build();
    step(2);
    EXPECT_EQ(mid->PlayersInTheRing, 2);
    EXPECT_TRUE(mid->Player1InsideBool);
    // A third entry without an exit stays at 2; exits beyond entries stay at 0.
    mid->OnTriggerEnter(p1.capsule);
    EXPECT_EQ(mid->PlayersInTheRing, 2);
    for (int i = 0; i < 3; ++i) mid->OnTriggerExit(p2.capsule);
    EXPECT_EQ(mid->PlayersInTheRing, 0);
    // Colliders of other tags (hitboxes, body colliders) do not count.
    mid->OnTriggerEnter(p1.bodyCollider->getComponent<Collider>());
    EXPECT_EQ(mid->PlayersInTheRing, 0);

    // Walking out of the volume counts down.
    mid->PlayersInTheRing = 2;
    p2.fighter->transform()->setPosition({0, 1.01f, 5});
    step(2);
    EXPECT_EQ(mid->PlayersInTheRing, 1);
    p1.fighter->transform()->setPosition({0, 1.01f, -5});
    step(2);
    EXPECT_EQ(mid->PlayersInTheRing, 0);
    EXPECT_FALSE(mid->Player1InsideBool);
}

TEST_F(RingCentre, ResetCountsTheFightersInsideAfresh) {
    build();
    step(2);
    mid->startSequence("ResetFunc");
    EXPECT_EQ(mid->PlayersInTheRing, 0);
    stepSeconds(0.5f);
    EXPECT_EQ(mid->PlayersInTheRing, 2);
}

class IdleVariants : public FightScene {};

TEST_F(IdleVariants, FarApartPicksZeroToFourCloseAlwaysZero) {
    // Each variant plays and ends itself (IdleEnd), so watch every frame.
    build(SceneOptions{.distance = 2.6f, .live = false});
    std::set<int> seen;
    for (int frame = 0; frame < 60 * 80; ++frame) {
        step();
        seen.insert(p1.animator->GetInteger("IdleInt"));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));

    build(SceneOptions{.distance = 1.8f, .live = false});
    for (int frame = 0; frame < 60 * 20; ++frame) {
        step();
        ASSERT_EQ(p1.animator->GetInteger("IdleInt"), 0);
    }
}

class LookAtPass : public FightScene {};

TEST_F(LookAtPass, LooksAtTheOpponentsHeadOrParksTheTarget) {
    build();
    EXPECT_TRUE(p1.ik->ikActive);
    step();
    const LookAtWeights& w = p1.animator->lookAtWeights();
    EXPECT_FLOAT_EQ(w.weight, 1.0f);
    EXPECT_FLOAT_EQ(w.body, 1.0f);
    EXPECT_FLOAT_EQ(w.head, 0.5f);
    EXPECT_FLOAT_EQ(w.eyes, 0.25f);
    EXPECT_FLOAT_EQ(w.clamp, 1.0f);
    EXPECT_EQ(p1.animator->lookAtPosition(), p2.head->transform()->position());

    p1.ik->ikActive = false;
    step();
    EXPECT_FLOAT_EQ(p1.animator->lookAtWeights().weight, 0.0f);
    Transform* body = p1.fighter->transform();
    Vector3 expected = body->position() + body->rotation() * Vector3(0, 0.5f, 1);
    EXPECT_NEAR(Vector3::Distance(p2.head->transform()->position(), expected), 0.0f, 1e-5f);
}

struct PoseCase {
    const char* clip;
    float x, z;
    float height;  // < 0: unchanged
};
// Printed as the case's name in test listings and failures.
void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.clip; }

class PoseFix : public FightScene, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(PoseFix, KnockoutClipsLayTheFighterFlatAndStopItsFacing) {
    const PoseCase c = GetParam();
    build();
    Transform* t = p1.fighter->transform();
    t->setPosition({0.5f, 1.2f, -0.5f});
    t->setEulerAngles({0, 37, 0});
    p1.poseFix->Rotation_TO_Fix(c.clip);
    Vector3 e = t->eulerAngles();
    EXPECT_NEAR(e.y, 37.0f, 1e-3f);
    auto wrap = [](float a) { return a > 180 ? a - 360 : a; };
    EXPECT_NEAR(wrap(e.x), c.x, 1e-3f);
    EXPECT_NEAR(wrap(e.z), c.z, 1e-3f);
    EXPECT_FLOAT_EQ(t->position().y, c.height < 0 ? 1.2f : c.height);
    EXPECT_FALSE(p1.lookAt->enabled());
}

INSTANTIATE_TEST_SUITE_P(Clips, PoseFix,
                         ::testing::Values(PoseCase{"KOStomach 1", 0.063975f, -0.0185f, -1},
                                           PoseCase{"KOFront", 3.61f, -0.122f, 0.993f},
                                           PoseCase{"LeftHitKO", 4.193f, -0.2218f, 0.994f},
                                           PoseCase{"RightHitKO", 4.376f, -1.037f, 0.994f},
                                           PoseCase{"AnyKO", 4.376f, -1.037f, 0.994f},
                                           PoseCase{"FrontKickKO", 4.376f, -1.037f, 0.994f}),
                         testing_support::PrintedCaseName());

TEST_F(ControllerContent, OtherClipNamesLeaveThePoseAndFacing) {
    build();
    Transform* t = p1.fighter->transform();
    t->setEulerAngles({0, 37, 0});
    Vector3 p = t->position();
    for (const char* name : {"LowKickKO", "ScissorKickKO", "KOfront", ""})
        p1.poseFix->Rotation_TO_Fix(name);
    EXPECT_TRUE(p1.lookAt->enabled());
    EXPECT_EQ(t->position(), p);
    EXPECT_NEAR(t->eulerAngles().x, 0.0f, 1e-4f);
}

// The clips move the fighter: steps, the walk-in and the lunge are velocities of the motion
// markers that FighterMotion applies to the rigid body.
TEST_F(ControllerContent, StepsMoveTheFighterTheWayTheyAreNamed) {
    struct Move {
        const char* flag;
        Vector3 direction;  // in the fighter's own space
    };
    for (const Move& m : {Move{"StepForward", {0, 0, 1}}, Move{"StepBackward", {0, 0, -1}},
                          Move{"StepLeft", {-1, 0, 0}}, Move{"StepRight", {1, 0, 0}},
                          Move{"BigStepBackward", {0, 0, -1}}}) {
        // The computer's fighter: the player's touch controls lower the step flags while the
        // joystick is not held.
        build(SceneOptions{.distance = 2.4f, .withMatch = false});
        p2.combat->setEnabled(false);
        p2.footwork->setEnabled(false);
        Transform* t = p2.fighter->transform();
        Vector3 from = t->position();
        p2.animator->SetBool(m.flag, true);
        stepSeconds(0.7f);
        Vector3 moved = t->position() - from;
        moved.y = 0;
        EXPECT_GT(Vector3::Dot(moved, t->rotation() * m.direction), 0.2f) << m.flag;
        EXPECT_FALSE(p2.animator->GetBool(m.flag)) << "EndOfMovement clears " << m.flag;
    }
}
