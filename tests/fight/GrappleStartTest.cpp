// Grapple starts of both sides: takedown cycling, the computer's entry checks, the grab
// sequence's placement and what each side's start switches off, and the player's clinch glide.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/Controller.h"
#include "fight/CornerMiniGame.h"
#include "fight/HitScript.h"
#include "fight/InputScript.h"
#include "fight/LookAtScript.h"
#include "fight/MidPosition.h"
#include "fight/Tackle.h"
#include "fight/TouchScript.h"
#include "match/CameraScript.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/fight/FightScene.h"

using namespace engine;
using fight_test::FightScene;
using fight_test::SceneOptions;

namespace {

// Calls the grapple starters of both sides directly and reads the flags, animator parameters and
// positions they leave behind, running frames only for the clinch glide. A test calls rig() first,
// because the spot and contest pointers come from the scene it builds, and calls it again when it
// needs unmoved fighters. closeInTheRing() then supplies what the computer's starters check before
// they act, and takedownOn() reads back which takedown began. A start leaves the event flags set,
// so tests that start the computer repeatedly in one scene call clearEvent() in between.
class GrappleStart : public FightScene {
  protected:
    // The fight scene with the clinch spot, the tap bar and the camera wired for grapples.
    void rig(float distance = 1.0f) {
        build(SceneOptions{.distance = distance});
        // The computer's decisions would start grapples of their own.
        p2.combat->setEnabled(false);
        spot = grapple.clinchSpot;
        spot->setPosition({0.4f, 1.01f, 0.2f});
        // Turned a quarter from the z axis, so a fighter that takes the spot's rotation can be
        // told from one that merely faces its opponent.
        spot->setRotation(Quaternion::Euler(0, 90, 0));
        contest = grapple.contest;
        fight::Controller* c = controls.controller;
        // Both sides get the same spot, contest and camera, so a test reads the outcome in one
        // place whichever side started the grapple.
        c->ClinchStayPos = spot;
        c->MiniGameBorderScript = contest;
        c->camScript = camera;
        c->CamScript = camera;
        fight::AICombat* ai = p2.combat;
        ai->ClinchStayPos = spot;
        ai->MiniGameBorderScript = contest;
        ai->CamScript = camera;
        // The two speeds differ so that a start which swapped them between the fighters would fail
        // the check.
        ai->Player1SpeedF = 1.2f;
        ai->Player2SpeedF = 1.15f;
        p1.tackle->AllButtonsGO = controls.attackButtons;
        p2.tackle->AllButtonsGO = controls.attackButtons;
    }
    // What the computer's entry check reads.
    void closeInTheRing(float d = 1.0f, int inRing = 2) {
        // Only the stored distance changes; the fighters stay where they are. Call it right before
        // the starter, with no frame in between, because the facing measures the distance itself
        // as frames run.
        p2.lookAt->Distance = d;
        p1.lookAt->Distance = d;
        mid->PlayersInTheRing = inRing;
    }
    // The takedown code whose attacker trigger is set on `a` (0 for none).
    static int takedownOn(Animator* a) {
        // The first trigger found wins, so a slam left over from an earlier start would hide a
        // later throw-down or trip. Loops that expect 0 or repeat a takedown therefore rebind the
        // animator before each call.
        if (a->GetBool("SlamAttacker")) return 1;
        if (a->GetBool("ThrowDownAttacker")) return 2;
        if (a->GetBool("TripTakeDownAttacker")) return 3;
        return 0;
    }
    // The computer's clinch and takedown pick refuse to run while its flag is set, and every
    // successful start sets it.
    void clearEvent() {
        p1.input->NoEventBool = false;
        p2.combat->NoEventBool = false;
    }
    Vector3 pos(const fight::FighterRig& r) const { return r.fighter->transform()->position(); }

    Transform* spot = nullptr;
    fight::CornerMiniGame* contest = nullptr;
};

// Uses EXPECT for each axis, so one failure lists all the axes that differ and the test carries
// on. The reported position is in this helper, not in the test that called it.
void expectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// --- choosing a takedown -----------------------------------------------------------------------

TEST_F(GrappleStart, PlayerTakedownsCycleFromTheFirstEntry) {
    rig();
    controls.controller->TakeDownList = {1, 3};
    std::vector<int> got;
    // Four calls on two entries show the wrap: entry 0 gives 1, entry 1 gives 3, then the same
    // again. There is no rebind here, so reading 3 after 1 also proves that the trip start drops
    // the slam trigger.
    for (int i = 0; i < 4; ++i) {
        controls.controller->GroundTakeDowns();
        got.push_back(takedownOn(p1.animator));
    }
    EXPECT_EQ(got, (std::vector<int>{1, 3, 1, 3}));
    EXPECT_TRUE(p2.animator->GetBool("TripTakeDownDefender"));
    // A code of no takedown starts nothing; the counter still moves on.
    controls.controller->TakeDownList = {1, 7};
    controls.controller->GroundTakeDown_Counter = 0;
    got.clear();
    for (int i = 0; i < 3; ++i) {
        // Without this the slam trigger of the first call could still be set when code 7 starts
        // nothing, and the expected 0 would read as 1.
        p1.animator->Rebind();
        controls.controller->GroundTakeDowns();
        got.push_back(takedownOn(p1.animator));
    }
    EXPECT_EQ(got, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(controls.controller->GroundTakeDown_Counter, 1);
    // Three kinds, each with its own trigger pair.
    controls.controller->TakeDownList = {2};
    // The counter stands at 1 here, past the only index of this list, so it has to wrap to 0
    // before the entry is read.
    controls.controller->GroundTakeDowns();
    EXPECT_EQ(takedownOn(p1.animator), 2);
    EXPECT_TRUE(p2.animator->GetBool("ThrowDownDefender"));
}

// The computer moves its counter before it picks, where the player picks first. With {1, 2} and
// the counter at 0, the first call goes to index 1 and starts 2, the second wraps to index 0 and
// starts 1, and the third starts 2 again. A list of one wraps straight back to its only entry.
TEST_F(GrappleStart, ComputerTakedownsBeginAtTheSecondEntry) {
    struct Case {
        std::vector<int> list;
        std::vector<int> expected;  // the takedown each call starts, 0 for none
    };
    const Case cases[] = {
        {{1, 2}, {2, 1, 2}},
        {{2}, {2, 2}},
        {{3, 1}, {1, 0, 1}},  // the computer never trips; the counter still moves on
    };
    for (const Case& k : cases) {
        rig();
        p2.combat->TakeDownList = k.list;
        std::vector<int> got;
        for (size_t i = 0; i < k.expected.size(); ++i) {
            clearEvent();
            p2.animator->Rebind();
            closeInTheRing();
            p2.combat->GroundTakeDowns();
            got.push_back(takedownOn(p2.animator));
        }
        EXPECT_EQ(got, k.expected) << "list of " << k.list.size();
    }
}

TEST_F(GrappleStart, EmptyTakedownListsStartNothing) {
    rig();
    closeInTheRing();
    controls.controller->TakeDownList.clear();
    // A counter left over from a longer list must come back to 0 without indexing the empty one.
    controls.controller->GroundTakeDown_Counter = 3;
    controls.controller->GroundTakeDowns();
    EXPECT_EQ(controls.controller->GroundTakeDown_Counter, 0);
    p2.combat->TakeDownList.clear();
    p2.combat->GroundTakeDowns();
    EXPECT_EQ(p2.combat->GroundTakeDown_Counter, 0);
    EXPECT_FALSE(p1.input->NoEventBool);
    EXPECT_FALSE(p2.combat->NoEventBool);
    EXPECT_TRUE(controls.touch->enabled());
}

// --- the computer's entry checks ---------------------------------------------------------------

TEST_F(GrappleStart, ComputerStartsOnlyCloseAndInsideTheRingCentre) {
    // The combat object is a parameter because rig() runs once for each starter, after this table
    // is made; p2.combat is looked up only at the call.
    const std::pair<const char*, void (*)(fight::AICombat&)> starters[] = {
        {"slam", [](fight::AICombat& ai) { ai.GroundFunction(); }},
        {"throw-down", [](fight::AICombat& ai) { ai.GroundFunction_ThrowDown(); }},
        {"clinch", [](fight::AICombat& ai) { ai.ClinchFunction(); }},
        {"knee clinch", [](fight::AICombat& ai) { ai.Clinch_Knee_Kick(); }},
    };
    struct Case {
        float d;
        int inRing;
        bool starts;
    };
    // Both distance limits are exclusive: 0.35 and 1.5 are refused, 0.36 and 1.49 accepted. The
    // last two cases stand at a good distance, so only the ring count can refuse them.
    const Case cases[] = {{0.35f, 2, false}, {0.36f, 2, true}, {1.49f, 2, true},
                          {1.5f, 2, false},  {1.0f, 1, false}, {1.0f, 0, false}};
    for (const auto& starter : starters) {
        const char* name = starter.first;
        auto begin = starter.second;
        rig();
        for (const Case& k : cases) {
            clearEvent();
            // Taken anew for each case, since an accepted start has already moved the computer.
            Vector3 before = pos(p2);
            closeInTheRing(k.d, k.inRing);
            begin(*p2.combat);
            EXPECT_EQ(p2.combat->NoEventBool, k.starts)
                << name << " at " << k.d << ", " << k.inRing;
            if (!k.starts) expectNear(pos(p2), before);
        }
    }
}

TEST_F(GrappleStart, ComputerKneeClinchIgnoresARunningEvent) {
    rig();
    closeInTheRing();
    p2.combat->TakeDownList = {1, 2};
    p2.combat->NoEventBool = true;
    p2.combat->ClinchFunction();
    EXPECT_EQ(p2.animator->GetInteger("SubmissionInt"), 0);
    p2.combat->GroundTakeDowns();
    EXPECT_EQ(p2.combat->GroundTakeDown_Counter, 0) << "a refused pick does not move the counter";
    EXPECT_EQ(takedownOn(p2.animator), 0);
    // Has to come after the refused clinch, because it writes 202 into the same parameter that the
    // clinch must leave at 0.
    p2.combat->Clinch_Knee_Kick();
    EXPECT_EQ(p2.animator->GetInteger("SubmissionInt"), 202);
    EXPECT_EQ(p1.animator->GetInteger("SubmissionInt"), 203);
}

// --- placement ----------------------------------------------------------------------------------

TEST_F(GrappleStart, PlacesTheAttackerAtTheStartersDistance) {
    struct Case {
        // The starters capture the fixture, not the controller or combat object, so each one acts
        // on the scene that rig() builds just before it runs.
        const char* name;
        std::function<void()> start;
        bool computer;
        float r;
    };
    const Case cases[] = {
        {"player slam", [this] { controls.controller->GroundFunction(); }, false, 1.35f},
        {"player throw-down", [this] { controls.controller->GroundFunction_ThrowDown(); }, false,
         1.35f},
        {"player trip", [this] { controls.controller->GroundFunction_TripTakedown(); }, false,
         1.35f},
        {"player clinch", [this] { controls.controller->ClinchFunction(); }, false, 0.8f},
        {"player knee clinch", [this] { controls.controller->Clinch_Knee_Kick(); }, false, 0.8f},
        {"computer slam", [this] { p2.combat->GroundFunction(); }, true, 1.35f},
        {"computer throw-down", [this] { p2.combat->GroundFunction_ThrowDown(); }, true, 1.25f},
        {"computer clinch", [this] { p2.combat->ClinchFunction(); }, true, 0.8f},
        {"computer knee clinch", [this] { p2.combat->Clinch_Knee_Kick(); }, true, 0.95f},
    };
    for (const Case& k : cases) {
        rig(1.0f);
        closeInTheRing();
        // Off the z axis, so that the line between them is not an axis.
        p1.fighter->transform()->setPosition({-0.3f, 1.01f, -0.4f});
        Vector3 p1Before = pos(p1), p2Before = pos(p2);
        k.start();
        const fight::FighterRig& attacker = k.computer ? p2 : p1;
        const fight::FighterRig& defender = k.computer ? p1 : p2;
        Vector3 defenderBefore = k.computer ? p1Before : p2Before;
        Vector3 attackerBefore = k.computer ? p2Before : p1Before;
        expectNear(pos(defender), defenderBefore);
        EXPECT_NEAR(Vector3::Distance(pos(attacker), pos(defender)), k.r, 1e-4f) << k.name;
        // On the line that joined them, on the attacker's side.
        Vector3 expected = defenderBefore + (attackerBefore - defenderBefore).normalized() * k.r;
        // The attacker can end up farther away than it began. With a defender at the origin and an
        // attacker at (0.6, 0, 0.8), a distance of 1.35 gives (0.81, 0, 1.08).
        expectNear(pos(attacker), expected);
        // Dir keeps the full offset from player to computer as it was before the placement, not a
        // unit vector.
        if (k.computer) expectNear(p2.combat->Dir, p2Before - p1Before);
    }
}

TEST_F(GrappleStart, CoincidentFightersBothEndOnTheDefender) {
    rig();
    closeInTheRing();
    Vector3 d = pos(p2);
    // An offset this short normalises to zero, so the starter's distance is multiplied by nothing
    // and the attacker lands on the defender. The tolerance below is ten times the offset.
    p1.fighter->transform()->setPosition(d + Vector3(0.000001f, 0, 0));
    controls.controller->GroundFunction();
    expectNear(pos(p1), d, 1e-5f);
    expectNear(pos(p2), d, 1e-5f);

    rig();
    // The entry check reads the stored distance of 1.0, so the throw-down still starts although
    // the fighters are about to share one position.
    closeInTheRing();
    d = pos(p1);
    p2.fighter->transform()->setPosition(d);
    p2.combat->GroundFunction_ThrowDown();
    expectNear(pos(p1), d, 1e-5f);
    expectNear(pos(p2), d, 1e-5f);
    expectNear(p2.combat->Dir, Vector3::zero);
}

// --- what a start switches off ------------------------------------------------------------------

TEST_F(GrappleStart, PlayersTakedownStopsBothFightersAndOpensTheTakedownContest) {
    rig();
    // These values are the opposite of what the start should leave, so the checks below prove that
    // it wrote them.
    p1.animator->SetBool("RejectTacle", true);
    p2.animator->SetBool("RejectTacle", true);
    p2.combat->DeactivateGroundForNow = true;
    p2.combat->AttackTimer = 2;
    camera->MiddelPointsOnce = true;
    controls.controller->GroundFunction();

    EXPECT_FALSE(p1.animator->GetBool("RejectTacle"));
    EXPECT_FALSE(p2.animator->GetBool("RejectTacle"));
    EXPECT_TRUE(p1.input->NoEventBool);
    EXPECT_TRUE(p2.combat->NoEventBool);
    EXPECT_FALSE(controls.touch->enabled());
    EXPECT_FALSE(controls.joystick->activeSelf());
    EXPECT_FALSE(controls.attackButtons->activeSelf());
    for (fight::FighterRig* r : {&p1, &p2}) {
        for (fight::HitScript* h : {r->rightHand, r->leftHand, r->rightLegLow, r->leftLegLow})
            EXPECT_FALSE(h->gameObject()->activeSelf());
        // As a trigger with a kinematic body, a fighter is no longer pushed by physics while the
        // two are placed and animated close together.
        EXPECT_TRUE(r->capsule->isTrigger);
        EXPECT_TRUE(r->body->isKinematic);
        EXPECT_FALSE(r->lookAt->FacingSmmoth);
        EXPECT_FLOAT_EQ(r->lookAt->TimerFloat, 0);
    }
    EXPECT_FALSE(p2.footwork->enabled());
    EXPECT_TRUE(p2.combat->NoAttacksAIBool2);
    EXPECT_FLOAT_EQ(p2.combat->AttackTimer, 0);
    EXPECT_FALSE(p2.combat->DeactivateGroundForNow);
    EXPECT_TRUE(camera->Player1TopBool);
    EXPECT_FALSE(camera->MiddelPointsOnce);
    EXPECT_TRUE(p1.animator->GetBool("SlamAttacker"));
    EXPECT_TRUE(p2.animator->GetBool("SlamDefender"));
    EXPECT_TRUE(contest->PlayerTackleDown);
    EXPECT_FALSE(controls.controller->ClinchPosFixBool);
    // Facing each other along the line that joins them.
    Vector3 toOther = pos(p2) - pos(p1);
    toOther.y = 0;
    Vector3 facing = p1.fighter->transform()->forward();
    // A dot product above 0.99 allows about 8 degrees between the facing and the line to the
    // opponent.
    EXPECT_GT(Vector3::Dot(facing.normalized(), toOther.normalized()), 0.99f);
}

TEST_F(GrappleStart, PlayersKneeClinchTakesTheSpotsRotationAndOpensTheClinchContest) {
    rig();
    p2.tackle->Player1_LAY_On_Ground_Bool = true;
    controls.controller->Clinch_Knee_Kick();
    EXPECT_EQ(p1.animator->GetInteger("SubmissionInt"), 202);
    EXPECT_EQ(p2.animator->GetInteger("SubmissionInt"), 203);
    EXPECT_FALSE(p2.tackle->Player1_LAY_On_Ground_Bool);
    EXPECT_FALSE(p2.footwork->enabled());
    EXPECT_TRUE(p2.combat->NoAttacksAIBool2);
    EXPECT_TRUE(controls.controller->ClinchPosFixBool);
    // Compared as an angle in degrees, since a quaternion and its negative are the same rotation.
    EXPECT_NEAR(Quaternion::Angle(p1.fighter->transform()->rotation(), spot->rotation()), 0, 0.01f);
    EXPECT_TRUE(contest->Clich_Stay_Event);
    EXPECT_TRUE(contest->Player1_Started_Clinch);
}

TEST_F(GrappleStart, ComputersTakedownLeavesItsFootworkAndRestoresTheSpeeds) {
    rig();
    closeInTheRing();
    camera->Player1TopBool = true;
    p2.combat->Submission_ON_TopCounter = 3;
    p2.combat->GroundFunction();
    // Unlike the player's takedown and the computer's own clinch, this start leaves the footwork
    // running and does not set the no-attacks flag.
    EXPECT_TRUE(p2.footwork->enabled());
    EXPECT_FALSE(p2.combat->NoAttacksAIBool2);
    EXPECT_TRUE(p2.combat->GroundBool2);
    EXPECT_EQ(p2.combat->Submission_ON_TopCounter, 0);
    EXPECT_FALSE(camera->Player1TopBool);
    EXPECT_FLOAT_EQ(p1.animator->GetFloat("Speed"), 1.2f);
    EXPECT_FLOAT_EQ(p2.animator->GetFloat("Speed"), 1.15f);
    EXPECT_TRUE(p2.animator->GetBool("SlamAttacker"));
    EXPECT_TRUE(p1.animator->GetBool("SlamDefender"));
    EXPECT_FALSE(controls.touch->enabled());
    EXPECT_FALSE(controls.attackButtons->activeSelf());
    EXPECT_TRUE(p1.input->NoEventBool);
    EXPECT_TRUE(contest->AI_TackleDownBool);
}

TEST_F(GrappleStart, ComputersClinchSwitchesItsFootworkOffAndOnlyTurnsToTheSpot) {
    rig();
    closeInTheRing();
    p2.combat->ClinchFunction();
    EXPECT_FALSE(p2.footwork->enabled());
    EXPECT_TRUE(p2.combat->NoAttacksAIBool2);
    EXPECT_FALSE(p2.combat->GroundBool2);
    EXPECT_EQ(p2.animator->GetInteger("SubmissionInt"), 200);
    EXPECT_EQ(p1.animator->GetInteger("SubmissionInt"), 201);
    EXPECT_NEAR(Quaternion::Angle(p2.fighter->transform()->rotation(), spot->rotation()), 0, 0.01f);
    EXPECT_TRUE(p2.combat->ClinchPosFixBool);
    EXPECT_FALSE(controls.controller->ClinchPosFixBool);
    EXPECT_TRUE(contest->Clich_Stay_Event);
    EXPECT_FALSE(contest->Player1_Started_Clinch);
    // Placed at 0.8 from the player, not moved to the spot.
    EXPECT_NEAR(Vector3::Distance(pos(p2), pos(p1)), 0.8f, 1e-4f);
    // No frame has run since the start, so this covers the placement alone and not what later
    // frames do while ClinchPosFixBool is set.
    EXPECT_GT(Vector3::Distance(pos(p2), spot->position()), 0.1f);
}

// --- the clinch glide ------------------------------------------------------------------------

TEST_F(GrappleStart, PlayersClinchGlidesToTheSpotForOneAndAHalfSeconds) {
    rig();
    controls.controller->MiniGameBorderScript = nullptr;  // no contest outcome mid-glide
    controls.controller->ClinchFunction();
    Vector3 start = pos(p1);
    Vector3 computer = pos(p2);
    float before = Vector3::Distance(start, spot->position());
    stepSeconds(0.75f);
    float halfway = Vector3::Distance(pos(p1), spot->position());
    EXPECT_LT(halfway, before);
    EXPECT_GT(halfway, 0.0f);
    EXPECT_TRUE(controls.controller->ClinchPosFixBool);
    // Brings the total to 1.55 seconds, just past the glide's end, while the check at 0.75 falls
    // well inside it.
    stepSeconds(0.8f);
    EXPECT_FALSE(controls.controller->ClinchPosFixBool);
    EXPECT_FLOAT_EQ(controls.controller->SmoothF, 0);
    Vector3 stopped = pos(p1);
    // The glide has to bring the player closer but need not reach the spot exactly; it ends by
    // time, not by arrival.
    EXPECT_LT(Vector3::Distance(stopped, spot->position()), halfway);
    stepSeconds(0.5f);
    expectNear(pos(p1), stopped);
    expectNear(pos(p2), computer);
}

TEST_F(GrappleStart, TheGlideStopsWithGameTime) {
    rig();
    controls.controller->MiniGameBorderScript = nullptr;
    controls.controller->ClinchFunction();
    Time::setTimeScale(0);
    Vector3 start = pos(p1);
    // Longer than the whole glide, so the flag still being set shows that its timer stood still
    // along with the movement.
    stepSeconds(2.0f);
    expectNear(pos(p1), start);
    EXPECT_TRUE(controls.controller->ClinchPosFixBool);
    // The time scale is static and not part of the scene, so it is put back for whatever runs
    // next. The checks above use EXPECT, so a failure still reaches this line.
    Time::setTimeScale(1);
}

}  // namespace
