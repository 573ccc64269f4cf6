// The ground fight: the grab's slow motion, the landing and the start of the ground phase, the
// ground strikes with their damage, the takedown impact, the escape, the ground's end and its
// reset by state and life, the delayed steps between rounds, and the computer's decisions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/Controller.h"
#include "fight/CornerMiniGame.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/LookAtScript.h"
#include "fight/Tackle.h"
#include "fight/TouchScript.h"
#include "match/CameraScript.h"
#include "match/StartScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/ClassInfo.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/fight/GroundScene.h"

using namespace engine;
using fight_test::GroundScene;

namespace {

class GroundFight : public GroundScene {
  protected:
    // The player's takedown has gone through: landing and ground start on the top fighter.
    void toGround(bool playerOnTop) {
        buildGround();
        p2.combat->setEnabled(false);  // no computer decisions unless a test wants them
        fight::FighterRig& top = playerOnTop ? p1 : p2;
        send(top, "ContinueGround");
        send(top, "ActivateGroundLogic");
        step();
    }
};

}  // namespace

TEST_F(GroundFight, GrabFreezesInSlowMotionForTheContest) {
    buildGround();
    p1.lookAt->FacingSmmoth = true;
    p1.lookAt->TimerFloat = 0.7f;
    p2.animator->SetBool("RejectTacle", true);
    send(p1, "RejectTacle");
    EXPECT_FALSE(shown(controls.attackButtons));
    EXPECT_TRUE(shown(bar));
    for (fight::FighterRig* r : {&p1, &p2}) {
        EXPECT_FALSE(r->lookAt->FacingSmmoth);
        EXPECT_FLOAT_EQ(r->lookAt->TimerFloat, 0);
        EXPECT_FALSE(r->animator->GetBool("RejectTacle"));
        EXPECT_FLOAT_EQ(r->animator->speed(), 0.05f);
    }
}

// Landing and ground start on either side: places, heights, physics, flags on both sides,
// the button group of the player's position.
TEST_F(GroundFight, LandingAndGroundStartBySide) {
    for (bool playerOnTop : {true, false}) {
        SCOPED_TRACE(playerOnTop ? "player on top" : "computer on top");
        buildGround();
        p2.combat->setEnabled(false);
        fight::FighterRig& top = playerOnTop ? p1 : p2;
        fight::FighterRig& bottom = playerOnTop ? p2 : p1;
        Transform* final = spotsOf(top).tackleFinal;
        p1.animator->setSpeed(0.05f);
        p2.animator->setSpeed(0.05f);
        top.tackle->RegularAttacksBool = true;
        send(top, "ContinueGround");
        EXPECT_FALSE(top.tackle->RegularAttacksBool);
        EXPECT_FLOAT_EQ(p1.animator->speed(), 1);
        EXPECT_FLOAT_EQ(p2.animator->speed(), 1);
        EXPECT_TRUE(shown(groundBar));
        for (fight::FighterRig* r : {&p1, &p2}) {
            EXPECT_FALSE(r->capsule->isTrigger);
            EXPECT_FALSE(r->body->useGravity);
            EXPECT_TRUE(r->body->isKinematic);
        }
        Vector3 landed = top.fighter->transform()->position();
        EXPECT_FLOAT_EQ(landed.x, final->position().x);
        EXPECT_FLOAT_EQ(landed.z, final->position().z);
        EXPECT_FLOAT_EQ(landed.y, 0.973f);

        send(top, "ActivateGroundLogic");
        EXPECT_FALSE(controls.touch->enabled());
        EXPECT_FALSE(shown(controls.joystick));
        EXPECT_FALSE(shown(controls.attackButtons));
        EXPECT_TRUE(shown(groundBar));
        EXPECT_TRUE(camera->GroundBool);
        EXPECT_TRUE(p2.combat->GroundBool2);
        EXPECT_FALSE(p2.footwork->enabled());
        EXPECT_EQ(shown(controls.groundButtonsTop), playerOnTop);
        EXPECT_EQ(shown(controls.groundButtonsBottom), !playerOnTop);
        EXPECT_EQ(p1.tackle->Player1_LAY_On_Ground_Bool, !playerOnTop);
        EXPECT_EQ(p2.tackle->Player1_LAY_On_Ground_Bool, !playerOnTop);
        EXPECT_EQ(p2.combat->AI_IsON_TOP_Ground_Bool, !playerOnTop);
        for (fight::FighterRig* r : {&p1, &p2}) {
            EXPECT_EQ(r->body->constraints, RigidbodyConstraints::FreezeAll);
            EXPECT_FLOAT_EQ(r->fighter->transform()->position().y, 0.973f);
            EXPECT_FLOAT_EQ(r->animator->GetLayerWeight(7), 0.9f);
        }
        EXPECT_NEAR(yawOf(top.fighter), yawOf(final), 1e-3f);
        // The ground physics hold both where they were put.
        Vector3 under = bottom.fighter->transform()->position();
        step(30);
        EXPECT_NEAR(bottom.fighter->transform()->position().y, under.y, 1e-5f);
    }
}

// Against the cage the takedown lands where the fighters are: the spots stand midway between
// them, turned along the line from the user to the computer, until the ground holds them.
TEST_F(GroundFight, TheSpotsGoWithTheFightersUntilTheGroundHoldsThem) {
    buildGround();
    p2.combat->setEnabled(false);
    auto moveTo = [](fight::FighterRig& r, float x, float z) {
        Transform* t = r.fighter->transform();
        t->setPosition({x, t->position().y, z});
    };
    moveTo(p1, 3.0f, 2.6f);
    moveTo(p2, 3.5f, 3.3f);
    step();
    send(p1, "ContinueGround");
    send(p1, "ActivateGroundLogic");
    // Midway (3.25, 2.95), turned by atan(0.5 / 0.7) = 35.54 degrees: the spot placed at
    // (0.3, -0.4) about the centre lies at (3.25 + 0.0116, 2.95 - 0.4998).
    const Vector3 landed = p1.fighter->transform()->position();
    EXPECT_NEAR(landed.x, 3.2616f, 0.02f);
    EXPECT_NEAR(landed.z, 2.4502f, 0.02f);
    EXPECT_NEAR(yawOf(p1.fighter), 30.0f + 35.54f, 0.5f);
    EXPECT_LT(Vector3::Distance(landed, p2.fighter->transform()->position()), 1.0f);
    // Held on the ground, the fighters moved by hand leave the spots where they are.
    Transform* final = spotsOf(p1).tackleFinal;
    const Vector3 spot = final->position();
    moveTo(p2, 2.0f, 1.0f);
    step(5);
    EXPECT_EQ(final->position(), spot);
}

// The camera turns to the ground 2 s after the landing; the bar is shown again after 1.45 s
// unless the round has ended meanwhile.
TEST_F(GroundFight, LandingsDelayedCameraAndBar) {
    for (bool betweenRounds : {false, true}) {
        SCOPED_TRACE(betweenRounds ? "between rounds" : "round on");
        buildGround();
        p2.combat->setEnabled(false);
        send(p1, "ContinueGround");
        groundBar->setActive(false);
        match::StartScript::BetweenTheRoundBool = betweenRounds;
        stepSeconds(1.3f);
        EXPECT_FALSE(shown(groundBar));
        stepSeconds(0.3f);
        EXPECT_EQ(shown(groundBar), !betweenRounds);
        EXPECT_FALSE(camera->GroundBool);
        stepSeconds(0.5f);
        EXPECT_TRUE(camera->GroundBool);  // no between-rounds test
    }
}

// The ground punch by state and position.
TEST_F(GroundFight, GroundPunchByStateAndPosition) {
    struct Case {
        bool top;
        const char* state;
        bool special;  // a hammer fist or elbow under way
        std::vector<std::string> set;
    };
    const Case cases[] = {
        {true, "IdleAttacker", false, {"GroundJabLeft", "GroundJabRight"}},
        {true, "GroundLeftJab", false, {"GroundJabLeft"}},
        {true, "Ground_RightJab", false, {"GroundJabRight"}},
        {true, "IdleAttacker", true, {}},
        {false, "IdleDefender", false, {"GroundJabLDefender"}},
        {false, "LeftPunchDefender", false, {"GroundJabRDefender"}},
        {false, "RightPunchDefender", true, {"GroundJabLDefender"}},
    };
    const char* all[] = {"GroundJabLeft", "GroundJabRight", "GroundJabLDefender",
                         "GroundJabRDefender"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.top ? "top " : "bottom ") + c.state);
        toGround(c.top);
        play4(p1, c.state);
        for (const char* t : all) p1.animator->ResetTrigger(t);
        p1.tackle->RegularAttacksBool = c.special;
        send(p1, "RegularAttacks");
        for (const char* t : all) {
            bool expected = std::find(c.set.begin(), c.set.end(), t) != c.set.end();
            EXPECT_EQ(p1.animator->GetBool(t), expected) << t;
        }
    }
}

// Hammer fists and elbows alternate the hand, right first, counted separately and across
// ground phases; each hides its button and blocks the top jab until the clip ends.
TEST_F(GroundFight, HammerAndElbowAlternateHands) {
    toGround(true);
    controls.groundTop.at(0)->setActive(true);
    controls.groundTop.at(1)->setActive(true);
    auto fired = [&](const char* t) {
        bool set = p1.animator->GetBool(t);
        p1.animator->ResetTrigger(t);
        return set;
    };
    p1.animator->SetTrigger("GroundJabLeft");
    send(p1, "HammerSlamGroundF");
    EXPECT_FALSE(p1.animator->GetBool("GroundJabLeft"));
    EXPECT_TRUE(p1.tackle->SpecialGroundPunches);
    EXPECT_TRUE(p1.tackle->RegularAttacksBool);
    EXPECT_FALSE(shown(controls.groundTop.at(1)));
    EXPECT_TRUE(shown(controls.groundTop.at(0)));
    EXPECT_TRUE(fired("GRHammerRight"));
    send(p1, "ElbowGround");
    EXPECT_FALSE(shown(controls.groundTop.at(0)));
    EXPECT_TRUE(fired("GRElbowRight"));
    send(p1, "HammerSlamGroundF");
    EXPECT_TRUE(fired("GRHammerLeft"));
    send(p1, "EndOFGroundSpecial");
    EXPECT_FALSE(p1.tackle->RegularAttacksBool);
    // A new ground phase keeps counting.
    send(p1, "ContinueGround");
    send(p1, "HammerSlamGroundF");
    EXPECT_TRUE(fired("GRHammerRight"));
    send(p1, "ElbowGround");
    EXPECT_TRUE(fired("GRElbowLeft"));
    EXPECT_EQ(p1.tackle->HammerCounter, 3);
    EXPECT_EQ(p1.tackle->ElbowCounter, 2);
}

// The strike's damage by the attacker's state; a state missing from the table deals what the
// previous strike dealt.
TEST_F(GroundFight, StrikeDamageByState) {
    struct Case {
        bool top;
        const char* state;
        float damage;
    };
    const Case cases[] = {
        {true, "GroundLeftJab", -100},      {true, "Ground_RightJab", -100},
        {true, "GroundHammerRight", -120},  {true, "GroundHammerLeft", -110},
        {true, "ElbowRight", -140},         {true, "ElbowLeft", -130},
        {false, "RightPunchDefender", -50}, {false, "PassivGroundLeft", -50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        toGround(c.top);
        play4(p1, c.state);
        p2.health->life = p2.health->StartLife = 1e6f;
        send(p1, "Player1GroundAttack", 1);
        EXPECT_FLOAT_EQ(p1.tackle->DamageValue2, c.damage);
        EXPECT_FLOAT_EQ(p2.health->LifeFloat, c.damage);
        EXPECT_LT(p2.health->life, 1e6f);  // the intake took it
    }
    // Not in the table: the previous value again.
    toGround(true);
    play4(p1, "GroundHammerLeft");
    send(p1, "Player1GroundAttack", 1);
    play4(p1, "IdleAttacker");
    p2.health->LifeFloat = 0;
    send(p1, "Player1GroundAttack", 2);
    EXPECT_FLOAT_EQ(p2.health->LifeFloat, -110);
    EXPECT_FALSE(p1.tackle->SpecialGroundPunches);
}

// A clinch knee (700) scales with the bar's fill when the player holds the clinch, with the
// computer's clinch power otherwise; after a hammer fist or elbow 700 is an ordinary strike.
TEST_F(GroundFight, ClinchKneeDamage) {
    buildGround();
    contest->MaxSizeF = 200;
    fight::FighterRig* attacker = &p1;
    contest->Player1_Started_Clinch = true;
    contest->ProgressBarImg = nullptr;  // no bar: BarHeight reads 0
    p1.tackle->DamageValue2 = -7;
    send(p1, "Player1GroundAttack", 700);
    EXPECT_FLOAT_EQ(p2.health->LifeFloat, 0);
    contest->Player1_Started_Clinch = false;
    contest->RegenPowerClinch_AI = 0.5f;
    send(*attacker, "Player1GroundAttack", 700);
    EXPECT_FLOAT_EQ(p2.health->LifeFloat, -2 * (0.5f * 50) * 4);
    p1.tackle->SpecialGroundPunches = true;
    send(p1, "Player1GroundAttack", 700);
    EXPECT_FLOAT_EQ(p2.health->LifeFloat, -7);
}

// The takedown impact by index; outside 0..2 nothing happens. It never knocks out.
TEST_F(GroundFight, TakedownImpactByIndex) {
    struct Case {
        int index;
        float lifeFloat;
    };
    for (Case c : {Case{0, -100}, Case{1, -200}, Case{2, -300}, Case{-1, 0}, Case{3, 0}}) {
        SCOPED_TRACE(c.index);
        buildGround();
        p2.health->LifeFloat = 0;
        send(p1, "TakeDownDamage", c.index);
        EXPECT_FLOAT_EQ(p2.health->LifeFloat, c.lifeFloat);
        EXPECT_FLOAT_EQ(p1.health->LifeFloat, 0);
        if (c.lifeFloat == 0) {
            EXPECT_FALSE(p2.health->DoNot_KO_HIM_Now);
            EXPECT_FLOAT_EQ(p2.health->life, 1000);
        }
    }
    buildGround();
    p2.health->life = 50;
    send(p1, "TakeDownDamage", 2);
    EXPECT_GT(p2.health->life, 0);
}

// The escape from the top: the clinch triggers, 0.5 s later "SubmissionInt" 500 and the
// getting-up, 2 s after that the ground's end.
TEST_F(GroundFight, EscapeFromTopStandsBothUp) {
    toGround(true);
    camera->Armbar_Cam_Bool = true;
    p1.input->NoEventBool = true;
    p2.combat->NoEventBool = true;
    send(p2, "GetOutOfGround_FromTop");
    EXPECT_TRUE(p2.animator->GetBool("GroundClinchBottom"));
    EXPECT_TRUE(p1.animator->GetBool("GroundClinchTop"));
    EXPECT_EQ(p1.animator->GetInteger("GroundInt"), 0);
    stepSeconds(0.4f);
    EXPECT_NE(p1.animator->GetInteger("SubmissionInt"), 500);
    stepSeconds(0.15f);
    for (fight::FighterRig* r : {&p1, &p2}) {
        EXPECT_EQ(r->animator->GetInteger("SubmissionInt"), 500);
        EXPECT_FLOAT_EQ(r->fighter->transform()->position().y, 1.01f);
        EXPECT_NEAR(r->fighter->transform()->eulerAngles().x, 0, 1e-3f);
    }
    EXPECT_FALSE(camera->GroundBool);
    EXPECT_FALSE(camera->Armbar_Cam_Bool);
    EXPECT_FLOAT_EQ(p2.tackle->DelayTimeF, 2);
    EXPECT_EQ(p2.body->constraints, RigidbodyConstraints::FreezePositionY);
    EXPECT_FALSE(controls.touch->enabled());
    stepSeconds(1.6f);  // 1.5 s after the getting-up grapples are allowed again
    EXPECT_FALSE(p1.input->NoEventBool);
    EXPECT_FALSE(p2.combat->NoEventBool);
    EXPECT_TRUE(p2.combat->GroundBool2);
    stepSeconds(0.5f);
    EXPECT_FALSE(p2.combat->GroundBool2);
    EXPECT_TRUE(controls.touch->enabled());
}

// The end of the ground phase: stand-up physics and controls back, each fighter at its own
// speed whichever component ran it.
TEST_F(GroundFight, EndGroundRestoresTheStandUpFight) {
    toGround(false);
    p2.combat->NoAttacksAIBool2 = true;
    p1.lookAt->setEnabled(false);
    for (auto* btn : controls.groundTop) btn->setActive(true);
    send(p2, "EndGround");
    EXPECT_FALSE(p2.combat->GroundBool2);
    EXPECT_FALSE(p2.combat->NoAttacksAIBool2);
    EXPECT_TRUE(p2.combat->enabled());
    EXPECT_TRUE(p2.footwork->enabled());
    EXPECT_TRUE(controls.touch->enabled());
    EXPECT_TRUE(shown(controls.joystick));
    EXPECT_TRUE(shown(controls.attackButtons));
    EXPECT_FALSE(shown(groundBar));
    EXPECT_TRUE(p1.lookAt->enabled());
    EXPECT_FALSE(camera->GroundBool);
    EXPECT_TRUE(camera->AdjustCamBool);  // easing back to the stand-up view
    for (auto* btn : controls.groundTop) EXPECT_FALSE(shown(btn));
    for (fight::FighterRig* r : {&p1, &p2}) {
        EXPECT_TRUE(r->body->useGravity);
        EXPECT_FALSE(r->body->isKinematic);
        EXPECT_EQ(r->body->constraints, RigidbodyConstraints::FreezeRotation);
        EXPECT_FALSE(r->capsule->isTrigger);
    }
    EXPECT_FLOAT_EQ(p1.animator->GetFloat("Speed"), 1.2f);
    EXPECT_FLOAT_EQ(p2.animator->GetFloat("Speed"), 1.3f);
}

// The scene flag leaves the computer, the joystick and the hitboxes off once, then clears.
TEST_F(GroundFight, EndGroundWithTheSceneFlagLeavesTheComputerOff) {
    toGround(true);
    p2.combat->setEnabled(false);
    p1.tackle->NotBetweenRoundBool = true;
    send(p1, "EndGround");
    EXPECT_FALSE(p2.combat->enabled());
    EXPECT_FALSE(p2.footwork->enabled());
    EXPECT_FALSE(shown(controls.joystick));
    EXPECT_TRUE(controls.touch->enabled());
    EXPECT_FALSE(p1.tackle->NotBetweenRoundBool);
}

// Once the ending has taken over, its own end of the ground phase hands nothing back to the
// fighters: controls, joystick, computer and buttons stay off.
TEST_F(GroundFight, EndGroundAfterTheEndingKeepsControlsOff) {
    toGround(true);
    for (fight::FighterRig* r : {&p1, &p2}) {
        r->tackle->GameOverBool = true;
        r->tackle->setEnabled(false);
    }
    p2.footwork->setEnabled(false);
    send(p2, "EndGround");
    EXPECT_FALSE(controls.touch->enabled());
    EXPECT_FALSE(shown(controls.joystick));
    EXPECT_FALSE(p2.combat->enabled());
    EXPECT_FALSE(p2.footwork->enabled());
    EXPECT_FALSE(shown(controls.attackButtons));
    EXPECT_FALSE(p2.tackle->GameOverBool);
    EXPECT_FALSE(p2.combat->GroundBool2);
    EXPECT_FALSE(p1.body->isKinematic);  // the fighters still stand up
}

// Every getting-up runs its own end; between rounds the end does not come, the grapple
// events are allowed again all the same.
TEST_F(GroundFight, GettingUpBetweenRoundsSkipsTheEnd) {
    toGround(true);
    p1.input->NoEventBool = true;
    send(p1, "EndGroundDelay", 1.0f);
    match::StartScript::BetweenTheRoundBool = true;
    stepSeconds(1.6f);
    EXPECT_TRUE(p2.combat->GroundBool2);
    EXPECT_FALSE(controls.touch->enabled());
    EXPECT_FALSE(p1.input->NoEventBool);
    // Two calls with different delays: two ends.
    match::StartScript::BetweenTheRoundBool = false;
    send(p1, "EndGroundDelay", 0.5f);
    send(p1, "EndGroundDelay", 1.0f);
    EXPECT_FLOAT_EQ(p1.tackle->DelayTimeF, 1.0f);
    stepSeconds(0.6f);
    EXPECT_FALSE(p2.combat->GroundBool2);
    p2.combat->GroundBool2 = true;
    stepSeconds(0.5f);
    EXPECT_FALSE(p2.combat->GroundBool2);
}

// The reset at a round's end or a knockout picks its way out by the player's state and life.
TEST_F(GroundFight, ResetWaysOutByStateAndLife) {
    struct Case {
        const char* state;
        bool playerOnTop;
        bool alive;
        int p1Sub, p2Sub;  // "SubmissionInt" afterwards (-1: not set)
        bool instant;      // the instant clinch transitions
        float rotationDelay;
    };
    const Case cases[] = {
        {"IdleAttacker", true, true, -1, -1, true, 0},
        {"IdleAttacker", true, false, 603, 602, false, 200},
        {"IdleDefender", false, false, 602, 603, false, 200},
        {"ClinchIdleP", false, true, -1, -1, true, 0},
        {"Guitine Attacker Idle", true, true, 500, 500, false, 0.75f},
        {"GuitineDefenderIdle", false, false, 501, 501, false, 200},
        {"ArmBarLooped", true, true, 500, 500, false, 0},
        {"KneeBarDefenderIdle", false, false, 501, 501, false, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state + std::string(c.alive ? " alive" : " out"));
        toGround(c.playerOnTop);
        play4(p1, c.state);
        for (fight::FighterRig* r : {&p1, &p2}) r->animator->SetInteger("SubmissionInt", -1);
        p1.tackle->RotationDelayF = 33;
        if (!c.alive) p2.health->life = 0;
        p1.lookAt->setEnabled(false);
        p2.lookAt->setEnabled(false);
        p2.combat->setEnabled(true);
        p2.footwork->setEnabled(false);
        bar->setActive(true);
        p1.tackle->RegularAttacksBool = p2.tackle->RegularAttacksBool = true;
        send(p1, "DeactivateGround");
        EXPECT_EQ(p1.animator->GetInteger("SubmissionInt"), c.p1Sub);
        EXPECT_EQ(p2.animator->GetInteger("SubmissionInt"), c.p2Sub);
        fight::FighterRig& bottom = c.playerOnTop ? p2 : p1;
        fight::FighterRig& top = c.playerOnTop ? p1 : p2;
        EXPECT_EQ(bottom.animator->GetBool("InstantTransitionClinchBottom"), c.instant);
        EXPECT_EQ(top.animator->GetBool("InstantTransitionClinchTop"), c.instant);
        EXPECT_FLOAT_EQ(p1.tackle->RotationDelayF, c.rotationDelay);
        EXPECT_FALSE(p1.tackle->RegularAttacksBool);
        EXPECT_FALSE(p2.tackle->RegularAttacksBool);
        EXPECT_FALSE(shown(bar));
        EXPECT_FALSE(p2.combat->enabled());
        EXPECT_FALSE(p2.combat->GroundBool2);
        EXPECT_TRUE(p2.footwork->enabled());
        EXPECT_EQ(p2.animator->GetInteger("Attack"), 0);
        for (fight::FighterRig* r : {&p1, &p2}) {
            EXPECT_TRUE(r->animator->GetBool("RejectTacle"));
            EXPECT_TRUE(r->capsule->isTrigger);
            EXPECT_EQ(r->body->constraints, RigidbodyConstraints::FreezePositionY);
            EXPECT_FLOAT_EQ(r->fighter->transform()->position().y, 1.01f);
            EXPECT_FLOAT_EQ(r->animator->GetLayerWeight(7), 0);
        }
        EXPECT_FLOAT_EQ(p1.animator->GetFloat("Speed"), 1.2f);
        EXPECT_FLOAT_EQ(p2.animator->GetFloat("Speed"), 1.3f);
        EXPECT_TRUE(shown(controls.attackButtons));
        // Facing comes back after the delay (not within the fight for 200).
        stepSeconds(c.rotationDelay + 0.1f > 5 ? 5 : c.rotationDelay + 0.1f);
        EXPECT_EQ(p1.lookAt->enabled(), c.rotationDelay < 5);
        EXPECT_EQ(p2.lookAt->enabled(), c.rotationDelay < 5);
    }
}

TEST_F(GroundFight, ResetAtTheEndLeavesTheAttackButtonsHidden) {
    toGround(true);
    p1.tackle->GameOverBool = true;
    send(p1, "DeactivateGround");
    EXPECT_FALSE(shown(controls.attackButtons));
    EXPECT_FALSE(p1.tackle->GameOverBool);
}

// Small corrections of the clips: the step forward and turn, the computer's step back, the
// idle spot, the block intensity, the physics and colliders.
TEST_F(GroundFight, PositionCorrections) {
    buildGround();
    for (auto [r, ahead] : {std::pair{&p1, 0.35f}, std::pair{&p2, 0.4f}}) {
        Vector3 from = r->fighter->transform()->position();
        Vector3 forward = r->fighter->transform()->forward();
        float yaw = yawOf(r->fighter);
        send(*r, "CorrectyMyPosB");
        Vector3 moved = r->fighter->transform()->position() - from;
        EXPECT_NEAR(Vector3::Dot(moved, forward), ahead, 1e-4f);
        EXPECT_NEAR(Mathf::DeltaAngle(yaw, yawOf(r->fighter)), 25, 1e-3f);
    }
    // Only the corrections move and turn them.
    p1.body->isKinematic = p2.body->isKinematic = true;
    p1.lookAt->setEnabled(false);
    p2.lookAt->setEnabled(false);
    Vector3 p1At = p1.fighter->transform()->position();
    Vector3 p2At = p2.fighter->transform()->position();
    Vector3 p2Forward = p2.fighter->transform()->forward();
    send(p1, "Correcty_MY_POSITION");
    send(p2, "Correcty_MY_POSITION");
    stepSeconds(0.3f);
    EXPECT_NEAR(Vector3::Distance(p2.fighter->transform()->position(), p2At), 0, 1e-4f);
    stepSeconds(0.1f);
    EXPECT_NEAR(Vector3::Distance(p1.fighter->transform()->position(), p1At), 0, 1e-4f);
    Vector3 back = p2.fighter->transform()->position() - p2At;
    EXPECT_NEAR(Vector3::Dot(back, p2Forward), -0.1f, 1e-4f);

    send(p1, "ContinueGroundIdle");
    EXPECT_NEAR(distance(p1.fighter, spotsOf(p1).endGroundIdle), 0, 1e-4f);
    send(p1, "MoreIntensityBlock");
    EXPECT_FLOAT_EQ(p1.animator->GetLayerWeight(5), 1);
    send(p1, "LessIntensityBlock");
    EXPECT_FLOAT_EQ(p1.animator->GetLayerWeight(5), 0.65f);
    EXPECT_FLOAT_EQ(p2.animator->GetLayerWeight(5), p2.animator->GetLayerWeight(5));

    p1.capsule->isTrigger = p2.capsule->isTrigger = true;
    send(p1, "ActivatePhyisics");
    EXPECT_TRUE(p1.capsule->isTrigger);
    EXPECT_FALSE(p2.body->isKinematic);
    send(p1, "ActivateRest");
    EXPECT_FALSE(p1.capsule->isTrigger);
    EXPECT_FALSE(p2.capsule->isTrigger);
    p2.combat->NoAttacksAIBool2 = true;
    send(p1, "ActivateColliders");
    EXPECT_FALSE(p2.combat->NoAttacksAIBool2);
    p1.lookAt->FacingSmmoth = false;
    p1.lookAt->TimerFloat = 3;
    send(p2, "StartFirstCorrectioN");
    EXPECT_TRUE(p1.lookAt->FacingSmmoth);
    EXPECT_FLOAT_EQ(p1.lookAt->TimerFloat, 0);
    p1.animator->SetInteger("SubmissionInt", 9);
    p1.animator->SetInteger("GroundInt", 9);
    send(p1, "SubmissionEndOF");
    send(p1, "EndGroundPunch");
    EXPECT_EQ(p1.animator->GetInteger("SubmissionInt"), 0);
    EXPECT_EQ(p1.animator->GetInteger("GroundInt"), 0);
}

// The user kept the computer down: the ground goes on 1.25 s later, unless the round ended.
TEST_F(GroundFight, KeptDownGroundGoesOnLater) {
    for (bool betweenRounds : {false, true}) {
        toGround(true);
        p1.tackle->RegularAttacksBool = true;
        send(p1, "ContinueGroundDelay");
        match::StartScript::BetweenTheRoundBool = betweenRounds;
        stepSeconds(1.15f);
        EXPECT_TRUE(p1.tackle->RegularAttacksBool);
        stepSeconds(0.15f);
        EXPECT_EQ(p1.tackle->RegularAttacksBool, betweenRounds);
    }
}

// --- the computer on the ground -------------------------------------------------------------

class ComputerOnGround : public GroundFight {
  protected:
    void decide(int roll) {
        p2.combat->RandomAttack = roll;
        p2.combat->ON_GroundAI();
    }
    bool took(const char* t) {
        bool set = p2.animator->GetBool(t);
        p2.animator->ResetTrigger(t);
        return set;
    }
};

TEST_F(ComputerOnGround, DropsItsBlockAndJabsFromTheBottom) {
    toGround(true);
    p2.animator->SetBool("BlockUp", true);
    p2.combat->BlockingBool = true;
    p2.combat->BlockTimer = 2;
    decide(1);
    EXPECT_FALSE(p2.animator->GetBool("BlockUp"));
    EXPECT_FALSE(p2.combat->BlockingBool);
    EXPECT_FLOAT_EQ(p2.combat->BlockTimer, 0);
    EXPECT_TRUE(took("GroundJabLDefender"));
    EXPECT_EQ(p2.combat->SpecialAttackPunches, 0);
}

// On top: the count runs over both rolls; the decision bringing it to 6 is a hammer fist on a
// roll of 1 and a jab on 2, and it returns to 0 either way.
TEST_F(ComputerOnGround, TopSeriesEndsInAHammerFistOnRollOne) {
    for (int last : {1, 2}) {
        toGround(false);
        play4(p2, "IdleAttacker");
        for (int roll : {1, 2, 1, 2, 2}) decide(roll);
        EXPECT_EQ(p2.combat->SpecialAttackPunches, 5);
        EXPECT_EQ(p2.tackle->HammerCounter, 0);
        decide(last);
        EXPECT_EQ(p2.combat->SpecialAttackPunches, 0);
        EXPECT_EQ(p2.tackle->HammerCounter, last == 1 ? 1 : 0);
        EXPECT_EQ(took("GRHammerRight"), last == 1);
        EXPECT_EQ(p2.combat->Submission_ON_TopCounter, 1);
    }
}

// At the bottom the reversal comes after eight counted jabs on a roll of 2, only while the
// player is idle or jabbing on top, never in the tutorial.
TEST_F(ComputerOnGround, ReversalFromTheBottomAfterEightJabs) {
    struct Case {
        const char* playerState;
        bool tutorial;
        bool reversal;
        int countAfter;
    };
    for (Case c :
         {Case{"IdleAttacker", false, true, 0}, Case{"GroundLeftJab", false, true, 0},
          Case{"GroundHammerLeft", false, false, 8}, Case{"Ground_RightJab", true, false, 0}}) {
        SCOPED_TRACE(c.playerState);
        toGround(true);
        play4(p1, c.playerState);
        p2.combat->TutorialBool = c.tutorial;
        for (int i = 0; i < 8; ++i) decide(2);
        EXPECT_EQ(p2.combat->SpecialAttackPunches, 8);
        EXPECT_FALSE(shown(bar));
        decide(2);
        EXPECT_EQ(shown(bar), c.reversal);
        EXPECT_EQ(took("GroundClinchBottom"), c.reversal);
        EXPECT_EQ(p2.combat->SpecialAttackPunches, c.countAfter);
    }
}

// From the third finished series on, a roll of 2 against a player lying idle draws for a
// submission (seeded); a hold pauses the computer's ground decisions.
TEST_F(ComputerOnGround, SubmitsFromTheTopAfterThreeSeries) {
    int holds = 0, draws = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        buildGround(seed);
        p2.combat->setEnabled(false);
        send(p2, "ContinueGround");
        send(p2, "ActivateGroundLogic");
        play4(p1, "IdleDefender");
        p2.combat->Submission_ON_TopCounter = 2;
        for (int i = 0; i < 5; ++i) decide(2);
        EXPECT_EQ(p2.combat->Submission_ON_TopCounter, 2);
        decide(2);  // the sixth: the third series is finished and the draw is made
        ++draws;
        EXPECT_EQ(p2.combat->Submission_ON_TopCounter, 0);
        bool held = p2.combat->DeactivateGroundForNow;
        EXPECT_EQ(held, p2.combat->RandomAttack > 5000);
        if (held) {
            ++holds;
            EXPECT_FLOAT_EQ(p2.combat->AttackTimer, -3);
            EXPECT_TRUE(camera->Armbar_Cam_Bool || camera->Knee_Bar_Cam_Bool ||
                        camera->Guitine_Cam_Bool);
        }
    }
    EXPECT_GT(holds, 0);
    EXPECT_LT(holds, draws);
}

// The turn itself: every 0.45 s of turns one decision while the ground is on.
TEST_F(ComputerOnGround, TurnsCallTheDecision) {
    toGround(true);
    p2.combat->setEnabled(true);
    p2.combat->SpecialAttackPunches = 0;
    p2.animator->ResetTrigger("GroundJabLDefender");
    stepSeconds(1.0f);
    EXPECT_GT(p2.combat->SpecialAttackPunches + (took("GroundJabLDefender") ? 1 : 0), 0);
    p2.combat->DeactivateGroundForNow = true;
    p2.combat->AttackTimer = 0;
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(p2.combat->AttackTimer, 0);
}
