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

#include "FightBench.h"

namespace {

using bench::StandUp;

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
    bench::TakeTheFightDown(fight);
    fight::AICombat& ai = *fight.p2.combat;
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
    bench::LiveFightScene fight;
    long long frames = 0;
    for (auto _ : state) {
        fight.engine->step();
        ++frames;
    }
    state.counters["live"] = fight.timer->isActiveAndEnabled() ? 1 : 0;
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
