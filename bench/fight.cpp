// One frame of the live stand-up fight: both fighters with their fight components and
// animators, the computer's decisions and footwork, the player's controls, physics with the
// hitboxes and the ring centre, strikes landing. Budget: 333 us per frame (2 % of a 60 fps
// frame) in the release build.
//
// BM_StandUpFrame: the fight's own objects (the builders of fight/FighterRig.h), the player
// scripted through the input queue. BM_GroundFrame: the same fight with its grappling objects
// (fight/GrappleRig.h) after the computer's takedown went through: the computer strikes from
// the top, the player punches from below. BM_LiveFightSceneFrame: the whole "MMA_GameScene" once a
// round is live, with the autoplay player (cameras, crowd, clock and the match components
// included).
#include <benchmark/benchmark.h>

#include <cstdio>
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
#include "fight/LookAtScript.h"
#include "fight/Tackle.h"
#include "fight/TouchScript.h"
#include "match/RoundTimer.h"
#include "match/StartScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Input.h"
#include "platform/base/Log.h"
#include "platform/ui/VirtualJoystick.h"

namespace {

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

void BM_StandUpFrame(benchmark::State& state) {
    StandUp fight;
    int before = fight.p1.input->TotalPunchesStarted + fight.p2.input->TotalPunchesStarted;
    long long frames = 0;
    for (auto _ : state) {
        fight.frame();
        ++frames;
    }
    int thrown = fight.p1.input->TotalPunchesStarted + fight.p2.input->TotalPunchesStarted - before;
    state.counters["strikes/s"] = frames ? thrown * 60.0 / static_cast<double>(frames) : 0;
    state.counters["landed"] = fight.p1.input->TotalPunches + fight.p2.input->TotalPunches;
}
BENCHMARK(BM_StandUpFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_GroundFrame(benchmark::State& state) {
    StandUp fight(true);
    fight::AICombat& ai = *fight.p2.combat;
    ai.RandomGroundF = 0;  // no new grapples once down
    ai.GroundFunction();
    for (int i = 0; i < 50 * 10 && !(ai.GroundBool2 && fight.p1.tackle->Player1_LAY_On_Ground_Bool);
         ++i)
        fight.engine->step();  // the takedown contest times out: the computer lands on top
    long long frames = 0, onGround = 0;
    for (auto _ : state) {
        if (frames % 20 == 0) fight.p1.tackle->RegularAttacks();
        fight.engine->step();
        ++frames;
        if (ai.GroundBool2) ++onGround;
    }
    state.counters["on ground"] = frames ? static_cast<double>(onGround) / frames : 0;
}
BENCHMARK(BM_GroundFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// The fight scene as the game runs it, measured once the first round is live.
void BM_LiveFightSceneFrame(benchmark::State& state) {
    engine::LogCapture log;
    engine::EngineConfig config;
    config.seed = 5;
    engine::Engine engine(config);
    app::PrepareAutoplayFight(config.seed);
    std::ostringstream out;
    engine.loadSceneNow(app::AutoplayFightScene());
    engine::GameObject::Create("Autoplay")->addComponent<app::Autoplay>()->configure(&out, 5);
    auto* timer = engine::GameObject::Find("GameLogic")->getComponent<match::RoundTimer>();
    engine.runUntil([&] { return timer->isActiveAndEnabled(); }, 60 * 60);
    for (engine::GameObject* tag :
         {engine::GameObject::FindWithTag("Player1"), engine::GameObject::FindWithTag("Player2")})
        if (tag)
            if (auto* h = tag->getComponent<fight::HealthScript>()) h->life = h->StartLife = 1e9f;
    long long frames = 0;
    for (auto _ : state) {
        engine.step();
        ++frames;
    }
    state.counters["live"] = timer->isActiveAndEnabled() ? 1 : 0;
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_LiveFightSceneFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("budget: 333 us per live fight frame (2 %% of a 60 fps frame)\n");
    return 0;
}
