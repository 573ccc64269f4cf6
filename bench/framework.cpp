// The framework's hot paths: firing and delivering 10,000 events in one tick (with the count
// of heap allocations per delivered event once the argument pool is warm), and a GetString
// over a 2,000-key dictionary.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "framework/EventComponent.h"
#include "framework/GameEntry.h"
#include "framework/GameFramework.h"
#include "framework/GlobalEventArgs.h"
#include "framework/LocalizationComponent.h"
#include "framework/ReferencePool.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"

namespace {
// Atomic because any thread may allocate. Relaxed order is enough for a plain count that guards no
// other data.
std::atomic<long long> allocations{0};
}  // namespace

// Replaces the allocator for the whole program. The standard array and nothrow forms forward to it
// and are counted too; the over-aligned forms are not.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The replaced new above allocates with malloc, so free is the matching release; GCC cannot
// see that through the replacement.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

class BenchArgs : public Tarnwell::GlobalEventArgs {
  public:
    // The id comes from the type, so it matches the one used to subscribe.
    int Id() const override { return Tarnwell::EventIdOf<BenchArgs>(); }
    // Resets the value so that a reused object does not carry over its last event's data.
    void Clear() override { value = 0; }
    int value = 0;
};

long long handled = 0;
void onBench(engine::Object*, Tarnwell::GlobalEventArgs& e) {
    // The unchecked cast holds because the handler is subscribed under the id of BenchArgs alone.
    handled += static_cast<BenchArgs&>(e).value;
}

// Must exist before the GameEntry lookups in the benchmarks, as its constructor builds the
// framework's root. The log capture comes first so that it also covers the engine's start.
struct Framework {
    engine::LogCapture quiet;
    engine::Engine engine;
    Framework() {
        engine.loadSceneNow("Bench", [] { Tarnwell::GameFramework::BuildRoot(); });
        engine.step();
    }
};

void BM_FireAndDeliverTenThousandEventsInOneTick(benchmark::State& state) {
    Framework fw;
    Tarnwell::EventComponent* events = Tarnwell::GameEntry::Event();
    events->Subscribe(Tarnwell::EventIdOf<BenchArgs>(), onBench);
    constexpr int kEvents = 10000;
    // All events are fired before the one OnUpdate, so the pool and the queue must cope with up to
    // 10,000 at once.
    auto round = [&] {
        for (int i = 0; i < kEvents; ++i) {
            auto e = Tarnwell::ReferencePool::Acquire<BenchArgs>();
            e->value = 1;
            // The move hands the event over to the component, so e must not be used afterwards.
            events->Fire(nullptr, std::move(e));
        }
        // Called directly, which keeps the rest of an engine frame out of the timing.
        events->OnUpdate(0, 0);
    };
    round();  // warms the pool and the queue
    // Read after the warm-up, so the objects first made there do not count. For example, 5
    // allocations over 2 rounds would give 5 / 20,000 = 0.00025 per event.
    long long before = allocations.load();
    long long rounds = 0;
    for (auto _ : state) {
        round();
        ++rounds;
    }
    long long made = allocations.load() - before;
    state.SetItemsProcessed(rounds * kEvents);
    state.counters["allocs_per_event"] =
        static_cast<double>(made) / static_cast<double>(rounds * kEvents);
    state.counters["pooled"] = Tarnwell::ReferencePool::UnusedReferenceCount<BenchArgs>();
}
BENCHMARK(BM_FireAndDeliverTenThousandEventsInOneTick)->Unit(benchmark::kMillisecond);

void BM_GetStringOverTwoThousandKeys(benchmark::State& state) {
    Framework fw;
    Tarnwell::LocalizationComponent* l = Tarnwell::GameEntry::Localization();
    // Clears the dictionary first so that it holds just the 2,000 keys added below.
    l->RemoveAllRawStrings();
    for (int i = 0; i < 2000; ++i)
        l->Manager()->AddRawString("Key." + std::to_string(i), "Text number " + std::to_string(i));
    // Built outside the loop so that making the string is not timed with the lookup.
    const std::string key = "Key.1234";
    for (auto _ : state) benchmark::DoNotOptimize(l->GetString(key));
    state.counters["keys"] = l->DictionaryCount();
}
BENCHMARK(BM_GetStringOverTwoThousandKeys);

}  // namespace

BENCHMARK_MAIN();
