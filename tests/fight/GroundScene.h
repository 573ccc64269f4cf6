#pragma once
// The fight scene for the ground and submission tests: the grapple rig's tap bar, ground meter
// and spots, with the ground tuning these tests read, and helpers to drive a fighter's Tackle.
#include <gtest/gtest.h>

#include <cstdint>

#include "fight/GrappleRig.h"
#include "fight/Tackle.h"
#include "match/StartScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Widgets.h"
#include "tests/fight/FightScene.h"

namespace fight_test {

class GroundScene : public FightScene {
  protected:
    void buildGround(uint32_t seed = 12345) {
        build(SceneOptions{.seed = seed});
        match::StartScript::BetweenTheRoundBool = false;
        bar = grapple.miniGame;
        contest = grapple.contest;
        groundBar = controls.groundMeter->gameObject();
        groundBar->setActive(false);
        // Spots off the mat height and off the fighters' own facing, each side its own, so a
        // placement shows which spot it took and whether it took the spot's height and turn.
        fight::GroundSpots& p = grapple.playerSpots;
        fight::GroundSpots& c = grapple.computerSpots;
        place(p.tackleFinal, {0.3f, 0.2f, -0.4f}, 30);
        place(c.tackleFinal, {-0.3f, 0.2f, 0.4f}, 210);
        place(p.endGroundIdle, {1.0f, 0.5f, 1.5f}, 90);
        place(c.endGroundIdle, {-1.0f, 0.6f, -1.5f}, 250);
        place(p.armbar, {0.5f, 0.9f, 0.1f}, 45);
        place(c.armbar, {-0.6f, 0.8f, -0.1f}, 160);
        place(p.kneeBar, {-0.5f, 0.9f, 0.2f}, 120);
        place(c.kneeBar, {0.4f, 0.7f, -0.3f}, 330);
        place(p.guillotine, {0.1f, 0.9f, -0.6f}, 300);
        place(c.guillotine, {-0.2f, 0.8f, 0.7f}, 75);
        // Ground tuning with a value of its own for each side, hand and strike.
        for (fight::FighterRig* r : {&p1, &p2}) {
            fight::Tackle* t = r->tackle;
            t->Player1SpeedF = 1.2f;
            t->Player2SpeedF = 1.3f;
            t->Player1_IdleFloat = 0.25f;
            t->Player2_IdleFloat = 0.75f;
            t->Damage_RegularPunches = 50;
            t->MultiplyDmgValue = -2;
            t->Damage_LeftGroundHammer = 110;
            t->Damage_RightGroundHammer = 120;
            t->Damage_LeftElbow = 130;
            t->Damage_RightElbow = 140;
            t->TakeDownDamageF = {100, 200, 300};
        }
        step();
    }

    // The ground spots of this fighter's Tackle.
    const fight::GroundSpots& spotsOf(const fight::FighterRig& r) const {
        return &r == &p1 ? grapple.playerSpots : grapple.computerSpots;
    }

    // A method of a fighter's Tackle called by name, as a clip or a button sends it.
    void send(fight::FighterRig& r, const char* method, engine::MethodArg arg = {}) {
        ASSERT_TRUE(engine().callMethod(*r.tackle, method, arg)) << method;
    }

    // Puts the fighter's layer 4 in `state` and lets one frame run.
    void play4(fight::FighterRig& r, const char* state) {
        r.animator->Play(state, 4, 0);
        step();
        ASSERT_TRUE(inState(r, 4, state)) << state;
    }

    static bool shown(engine::GameObject* g) { return g && g->activeSelf(); }
    static float yawOf(engine::Transform* t) { return t->eulerAngles().y; }
    static float yawOf(engine::GameObject* g) { return yawOf(g->transform()); }
    static float distance(engine::GameObject* g, engine::Transform* spot) {
        return engine::Vector3::Distance(g->transform()->position(), spot->position());
    }

    engine::GameObject* bar = nullptr;  // the tap bar ("MiniGame")
    fight::CornerMiniGame* contest = nullptr;
    engine::GameObject* groundBar = nullptr;  // the ground meter, hidden at the start

  private:
    static void place(engine::Transform* spot, engine::Vector3 at, float yaw) {
        spot->setPosition(at);
        spot->setRotation(engine::Quaternion::Euler(0, yaw, 0));
    }
};

}  // namespace fight_test
