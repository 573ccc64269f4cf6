// What loading the fight scene costs inside the process, step by step. Each case starts from a
// fresh engine (its asset cache empty, as at a program start) and times one step:
//   EngineStart        making the engine (systems, storage, data folder)
//   ControllerParse    the fighters' animator controller read as JSON text into a document
//   Controller         the controller as the resource cache makes it (the compiled form the
//                      build writes, or the JSON where there is none)
//   ControllerFromJson the same controller made from its JSON, the way without a compiled form
//   FighterObjects     the two fighter objects with their rigs (controller already loaded)
//   AutoplayHandOver   the quick fight `mma --autoplay` writes when none was handed over (it
//                      picks two fighters of the roster)
//   FightScene         the whole scene load: fighters' templates, controller, every object,
//                      Awake and OnEnable (goal: under 10 ms)
//   FightSceneAgain    the scene loaded a second time in the same engine (its assets cached)
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "app/Autoplay.h"
#include "fight/FighterRig.h"
#include "platform/animation/AnimatorController.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/core/CompiledContent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "scenes/MMA_GameScene.h"

namespace {

// A quick fight's hand-over, written without loading the roster.
void handOver() {
    engine::SaveFiles::Save("Current_GameMode.txt?tag=Name", std::string("QuickFight"));
    engine::StoredSettings::SetString("Player1", "Oda");
    engine::StoredSettings::SetString("Player2", "Serk");
}

void LoadEngineStart(benchmark::State& state) {
    engine::Log::SetEcho(false);
    for (auto _ : state) {
        engine::Engine engine;
        benchmark::DoNotOptimize(&engine);
        state.PauseTiming();
        {
            engine::Engine* e = &engine;
            benchmark::DoNotOptimize(e);
        }
        state.ResumeTiming();
    }
}
BENCHMARK(LoadEngineStart)->Unit(benchmark::kMillisecond);

void LoadControllerParse(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    const std::string file =
        (engine.contentDir() / "Resources" / (std::string(fight::kFighterController) + ".json"))
            .string();
    for (auto _ : state) {
        std::string error;
        engine::JsonValue json = engine::JsonValue::parseFile(file, &error);
        if (!error.empty() || !json.isObject()) state.SkipWithError("the controller did not parse");
        benchmark::DoNotOptimize(json);
    }
}
BENCHMARK(LoadControllerParse)->Unit(benchmark::kMillisecond);

void loadController(benchmark::State& state, bool compiled) {
    engine::Log::SetEcho(false);
    engine::CompiledContent::setEnabled(compiled);
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<engine::Engine> engine(std::in_place);
        state.ResumeTiming();
        auto* c = engine::Resources::Load<engine::AnimatorController>(fight::kFighterController);
        if (!c || c->layerCount() == 0) state.SkipWithError("no controller");
        benchmark::DoNotOptimize(c);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    engine::CompiledContent::setEnabled(true);
}
void LoadController(benchmark::State& state) { loadController(state, true); }
void LoadControllerFromJson(benchmark::State& state) { loadController(state, false); }
BENCHMARK(LoadController)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadControllerFromJson)->Unit(benchmark::kMillisecond);

void LoadFighterObjects(benchmark::State& state) {
    engine::Log::SetEcho(false);
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<engine::Engine> engine(std::in_place);
        engine::Resources::Load<engine::AnimatorController>(fight::kFighterController);
        state.ResumeTiming();
        engine->loadSceneNow("Fighters", [] {
            fight::FighterRigOptions user;
            fight::BuildFighterObject(user);
            fight::FighterRigOptions computer;
            computer.computer = true;
            fight::BuildFighterObject(computer);
        });
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadFighterObjects)->Unit(benchmark::kMillisecond);

void LoadAutoplayHandOver(benchmark::State& state) {
    engine::Log::SetEcho(false);
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<engine::Engine> engine(std::in_place);
        state.ResumeTiming();
        if (!app::PrepareAutoplayFight(1)) state.SkipWithError("no hand-over written");
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadAutoplayHandOver)->Unit(benchmark::kMillisecond);

void LoadFightScene(benchmark::State& state) {
    engine::Log::SetEcho(false);
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<engine::Engine> engine(std::in_place);
        handOver();
        state.ResumeTiming();
        engine->loadSceneNow(scenes::MMA_GameSceneName());
        state.PauseTiming();
        if (!engine::GameObject::Find("Player1") || !engine::GameObject::Find("GameLogic"))
            state.SkipWithError("the fight scene has no fighters");
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadFightScene)->Unit(benchmark::kMillisecond);

void LoadFightSceneAgain(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    handOver();
    engine.loadSceneNow(scenes::MMA_GameSceneName());
    for (auto _ : state) engine.loadSceneNow(scenes::MMA_GameSceneName());
}
BENCHMARK(LoadFightSceneAgain)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
