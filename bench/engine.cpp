// Cost of one engine frame: 1,000 objects each with an updating behaviour and a running
// sequence, and 10,000 idle components that must cost nothing. Dispatch: an engine frame of N
// updating objects beside its baseline, the same N Update calls made through a bare loop of
// virtual calls (goal: within 1.5 times); DispatchSideBySide times both over the same objects
// in alternating batches and prints the ratio. Creation: making N updating objects, one frame, and
// destroying them again (goal: linear in N; 32,000 under 50 ms of CPU).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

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

class Counter : public Behaviour {
  public:
    long long ticks = 0;
    void Update() override { ++ticks; }
};

void DispatchEngineFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    const int n = static_cast<int>(state.range(0));
    engine.loadSceneNow("Bench", [n] {
        for (int i = 0; i < n; ++i) GameObject::Create("Counter")->addComponent<Counter>();
    });
    engine.step();
    for (auto _ : state) engine.step();
    state.counters["objects"] = n;
}
BENCHMARK(DispatchEngineFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void DispatchBareLoop(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    const int n = static_cast<int>(state.range(0));
    std::vector<Behaviour*> list;
    engine.loadSceneNow("Bench", [n, &list] {
        for (int i = 0; i < n; ++i)
            list.push_back(GameObject::Create("Counter")->addComponent<Counter>());
    });
    for (auto _ : state) {
        for (Behaviour* b : list) b->Update();
        benchmark::ClobberMemory();
    }
    state.counters["objects"] = n;
}
BENCHMARK(DispatchBareLoop)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The engine frame and the bare loop over the same N objects, in alternating batches of
// frames, so that both see the same memory and the same load on the machine. Counters: the CPU
// time of one frame and of one bare pass, and their ratio (goal: at most 1.5).
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void DispatchSideBySide(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    const int n = static_cast<int>(state.range(0));
    std::vector<Behaviour*> list;
    engine.loadSceneNow("Bench", [n, &list] {
        for (int i = 0; i < n; ++i)
            list.push_back(GameObject::Create("Counter")->addComponent<Counter>());
    });
    engine.step();
    const int batch = std::max(1, 100000 / n);
    double frameTime = 0, bareTime = 0;
    long long passes = 0;
    for (auto _ : state) {
        double t0 = threadSeconds();
        for (int i = 0; i < batch; ++i) engine.step();
        double t1 = threadSeconds();
        for (int i = 0; i < batch; ++i) {
            for (Behaviour* b : list) b->Update();
            benchmark::ClobberMemory();
        }
        double t2 = threadSeconds();
        frameTime += t1 - t0;
        bareTime += t2 - t1;
        passes += batch;
    }
    state.counters["objects"] = n;
    state.counters["frame_us"] = frameTime / static_cast<double>(passes) * 1e6;
    state.counters["bare_us"] = bareTime / static_cast<double>(passes) * 1e6;
    state.counters["ratio"] = bareTime > 0 ? frameTime / bareTime : 0;
}
BENCHMARK(DispatchSideBySide)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void CreateAndDestroyUpdatingObjects(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    engine.loadSceneNow("Bench", {});
    const int n = static_cast<int>(state.range(0));
    std::vector<GameObject*> made;
    made.reserve(static_cast<size_t>(n));
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            GameObject* g = GameObject::Create("Counter");
            g->addComponent<Counter>();
            made.push_back(g);
        }
        engine.step();
        for (GameObject* g : made) Object::Destroy(g);
        engine.step();
        made.clear();
    }
    state.counters["objects"] = n;
}
BENCHMARK(CreateAndDestroyUpdatingObjects)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
