// Cost of one engine frame: 1,000 objects each with an updating behaviour and a running
// sequence, and 10,000 idle components that must cost nothing.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/base/Log.h"

using namespace engine;

namespace {

class Mover : public Behaviour {
  public:
    float t = 0;
    int wakes = 0;
    void Update() override { t += Time::deltaTime(); }
    Sequence Pulse() {
        while (true) {
            co_await WaitForSeconds(0.25f);
            ++wakes;
        }
    }
};

class Idle : public Behaviour {
  public:
    int value = 0;
};

void FrameWithActiveObjects(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    engine.loadSceneNow("Bench", [] {
        for (int i = 0; i < 1000; ++i) GameObject::Create("Mover")->addComponent<Mover>();
    });
    for (GameObject* g : engine.allObjects(false)) {
        auto* m = g->getComponent<Mover>();
        m->startSequence(m->Pulse());
    }
    engine.step();
    for (auto _ : state) engine.step();
    state.counters["objects"] = 1000;
}
BENCHMARK(FrameWithActiveObjects)->Unit(benchmark::kMicrosecond);

void FrameWithIdleComponents(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    engine.loadSceneNow("Bench", [] {
        for (int i = 0; i < 1000; ++i) {
            auto* g = GameObject::Create("Idle");
            for (int k = 0; k < 10; ++k) g->addComponent<Idle>();
        }
    });
    engine.step();
    for (auto _ : state) engine.step();
    state.counters["components"] = 10000;
}
BENCHMARK(FrameWithIdleComponents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
