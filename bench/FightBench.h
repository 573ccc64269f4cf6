#pragma once
// The fights the frame benchmarks share.
//
// StandUp: the fight's own objects (the builders of fight/FighterRig.h): both fighters with
// their fight components and animators, the computer's decisions and footwork, the player's
// controls, physics with the hitboxes and the ring centre. frame() plays the player through the
// input queue (taps and swipes on the right half every few frames, a step now and then).
// StandUp(true) adds the grappling objects, tuned so that the computer's takedown goes through.
#include <cstdint>
#include <memory>
#include <sstream>

#include "app/Autoplay.h"
#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/Controller.h"
#include "fight/FighterRig.h"
#include "fight/GrappleRig.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/Tackle.h"
#include "fight/TouchScript.h"
#include "match/RoundTimer.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Input.h"
#include "platform/ui/VirtualJoystick.h"

namespace bench {

using engine::Vector2;
using engine::Vector3;

struct StandUp {
    explicit StandUp(bool grappling = false) {
        engine::EngineConfig config;
        config.seed = 99;
        engine = std::make_unique<engine::Engine>(config);
        engine->loadSceneNow("StandUpBench", [this, grappling] {
            fight::BuildFightFloor();
            mid = fight::BuildRingCentre();
            fight::FighterRigOptions a;
            a.position = Vector3(0, 1.01f, -0.6f);
            p1 = fight::BuildFighterObject(a);
            fight::FighterRigOptions b;
            b.computer = true;
            b.position = Vector3(0, 1.01f, 0.6f);
            b.yaw = 180;
            p2 = fight::BuildFighterObject(b);
            controls = fight::BuildFightControls();
            fight::WireFight(p1, p2, controls, mid);
            if (grappling) {
                fight::BuildGrappleRig(p1, p2, controls);
                for (fight::FighterRig* r : {&p1, &p2}) {
                    fight::Tackle* t = r->tackle;
                    t->Damage_RegularPunches = 50;
                    t->MultiplyDmgValue = -1;
                    t->Player1SpeedF = t->Player2SpeedF = 1;
                    t->TakeDownDamageF = {100, 150, 120};
                }
                p2.combat->Player1SpeedF = p2.combat->Player2SpeedF = 1;
                p2.combat->TakeDownList = {1, 2};
            }
            for (fight::FighterRig* r : {&p1, &p2}) {
                r->health->StartLife = r->health->life = 1e9f;  // the fight never ends here
                r->health->StartEnergy = r->health->energy = 100;
                r->health->MaxStepsCounter = 1000000;
                for (int id = 0; id < 150; ++id) r->input->AttackListDmg.push_back(-40);
                r->input->DodgeChance = 10;
            }
            p2.combat->Blockchance = 30;
            p2.combat->MoreAgressivF = 1.0f;
            p2.combat->SuperPunchesF = {108, 113};
            p2.combat->SuperKicksF = {15, 20};
            p2.combat->RandomGroundF = 30;
            p2.health->SpecialGenerationList = {"P", "K", "G"};
        });
        for (fight::FighterRig* r : {&p1, &p2}) {
            r->health->setEnabled(true);
            r->input->setEnabled(true);
            r->animator->SetLayerWeight(2, 0);
        }
        controls.touch->setEnabled(true);
        controls.controller->setEnabled(true);
        p2.combat->setEnabled(true);
        p2.footwork->setEnabled(true);
        for (int i = 0; i < 120; ++i) frame();  // past the first strikes and steps
    }

    // The player: taps and swipes on the right half every few frames, a step now and then.
    void frame() {
        engine::InputQueue& q = engine::Input::queue();
        long long f = engine->frameCount();
        if (f % 24 == 0) q.touchDown(8, 1400, 600);
        if (f % 24 == 3) q.touchMove(8, f % 48 ? 1700.0f : 1400.0f, 620);
        if (f % 24 == 5) q.touchUp(8);
        if (f % 120 == 60) {
            Vector2 c = controls.stick->area().center();
            q.touchDown(7, c.x, c.y);
            q.touchMove(7, c.x + (f % 240 == 60 ? -1 : 1) * controls.stick->radius() * 0.5f, c.y);
        }
        if (f % 120 == 90) q.touchUp(7);
        engine->step();
    }

    engine::LogCapture log;
    std::unique_ptr<engine::Engine> engine;
    fight::FighterRig p1, p2;
    fight::FightControls controls;
    fight::MidPosition* mid = nullptr;
};

// Steps the grappling fight until the computer's takedown went through and it strikes from the
// top (at most ten seconds of game time).
inline void TakeTheFightDown(StandUp& fight) {
    fight::AICombat& ai = *fight.p2.combat;
    ai.RandomGroundF = 0;  // no new grapples once down
    ai.GroundFunction();
    for (int i = 0; i < 50 * 10 && !(ai.GroundBool2 && fight.p1.tackle->Player1_LAY_On_Ground_Bool);
         ++i)
        fight.engine->step();  // the takedown contest times out: the computer lands on top
}

// The whole "MMA_GameScene" as the game runs it (cameras, crowd, clock and the match components
// included), with the autoplay player, once the first round is live. Both fighters have so much
// life that the round goes on.
struct LiveFightScene {
    explicit LiveFightScene(uint32_t seed = 5) {
        engine::EngineConfig config;
        config.seed = seed;
        engine = std::make_unique<engine::Engine>(config);
        app::PrepareAutoplayFight(config.seed);
        engine->loadSceneNow(app::AutoplayFightScene());
        engine::GameObject::Create("Autoplay")
            ->addComponent<app::Autoplay>()
            ->configure(&out, seed);
        timer = engine::GameObject::Find("GameLogic")->getComponent<match::RoundTimer>();
        engine->runUntil([&] { return timer->isActiveAndEnabled(); }, 60 * 60);
        for (engine::GameObject* tag : {engine::GameObject::FindWithTag("Player1"),
                                        engine::GameObject::FindWithTag("Player2")})
            if (tag)
                if (auto* h = tag->getComponent<fight::HealthScript>())
                    h->life = h->StartLife = 1e9f;
    }

    engine::LogCapture log;
    std::unique_ptr<engine::Engine> engine;
    std::ostringstream out;
    match::RoundTimer* timer = nullptr;
};

}  // namespace bench
