// A whole seeded fight in the fight scene, headless: the hand-over, intro, three rounds
// with their breaks, the ending and the result board, driven by the autoplay player at
// 60 frames a game second. Reported as simulated game seconds per wall-clock second.
// Goal: at least 2,000 (a frame in about 8 us).
//
// BM_ScriptedPlayerShare: the same fights, timing the scripted player's Update inside each
// frame: its share of the frame's time. Goal: under 5 %.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <sstream>

#include "app/Autoplay.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

// The autoplay player with a stopwatch around its Update.
class TimedAutoplay : public app::Autoplay {
  public:
    void Update() override {
        auto started = std::chrono::steady_clock::now();
        Autoplay::Update();
        seconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    static inline double seconds = 0;  // since last read
};

// The autoplay fight scene loaded, with its player of class P writing to `out`.
template <class P>
void loadFight(engine::Engine& engine, uint32_t seed, std::ostringstream& out) {
    engine.loadSceneNow(app::AutoplayFightScene());
    engine::GameObject::Create("Autoplay")->addComponent<P>()->configure(&out, seed);
}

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
        loadFight<app::Autoplay>(engine, config.seed, out);
        while (!engine.quitRequested() && engine.time() < 1200) engine.step();
        wallSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        gameSeconds += engine.time();
        benchmark::DoNotOptimize(out.str());
    }
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
    std::printf("whole fight: %.1f game seconds per wall-clock second (goal >= 2000)\n",
                gameSeconds / wallSeconds);
}

// Frames longer than this were interrupted by the machine (or load a scene): left out, so that a
// busy machine does not skew the share.
constexpr double kLongFrame = 1e-3;

void BM_ScriptedPlayerShare(benchmark::State& state) {
    double frameSeconds = 0, playerSeconds = 0;
    long long frames = 0, leftOut = 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        engine::EngineConfig config;
        config.seed = seed++;
        engine::Engine engine(config);
        app::PrepareAutoplayFight(config.seed);
        std::ostringstream out;
        loadFight<TimedAutoplay>(engine, config.seed, out);
        while (!engine.quitRequested() && engine.time() < 1200) {
            TimedAutoplay::seconds = 0;
            auto started = std::chrono::steady_clock::now();
            engine.step();
            double frame =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            if (frame > kLongFrame) {
                ++leftOut;
                continue;
            }
            frameSeconds += frame;
            playerSeconds += TimedAutoplay::seconds;
            ++frames;
        }
        benchmark::DoNotOptimize(out.str());
    }
    const double share = frameSeconds > 0 ? playerSeconds / frameSeconds : 0;
    state.counters["player_share"] = share;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["left_out"] = static_cast<double>(leftOut);
    std::printf("scripted player: %.1f %% of a fight frame (goal < 5 %%)\n", 100 * share);
}

}  // namespace

BENCHMARK(BM_WholeFight)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScriptedPlayerShare)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
