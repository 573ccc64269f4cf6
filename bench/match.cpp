// A whole seeded fight in the fight scene, headless: the hand-over, intro, three rounds
// with their breaks, the ending and the result board, driven by the autoplay player at
// 60 frames a game second. Reported as simulated game seconds per wall-clock second.
// Goal: at least 500 (a fight of about 8 game minutes in under a second).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <sstream>

#include "app/Autoplay.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

void BM_WholeFight(benchmark::State& state) {
    double gameSeconds = 0, wallSeconds = 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        engine::EngineConfig config;
        config.seed = seed++;
        engine::Engine engine(config);
        app::PrepareAutoplayFight(config.seed);
        std::ostringstream out;
        auto started = std::chrono::steady_clock::now();
        engine.loadSceneNow(app::AutoplayFightScene());
        engine::GameObject::Create("Autoplay")->addComponent<app::Autoplay>()->configure(&out, config.seed);
        while (!engine.quitRequested() && engine.time() < 1200) engine.step();
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        gameSeconds += engine.time();
        benchmark::DoNotOptimize(out.str());
    }
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
    std::printf("whole fight: %.1f game seconds per wall-clock second (goal >= 500)\n",
                gameSeconds / wallSeconds);
}

}  // namespace

BENCHMARK(BM_WholeFight)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
