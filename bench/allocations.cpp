// Heap allocations in a steady fight frame, counted by replacing the global operator new of
// this program. Each case warms up first (the first strikes, steps and grapples of a fight fill
// the caches and scratch buffers), then counts over a stretch of frames: the stand-up fight, the
// same fight on the ground, and the whole fight scene with the autoplay player. Goal: 0.
//
// MMA_ALLOC_TRACE=N prints the call stacks of the first N allocations counted (to stderr), to
// find where they come from.
#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include "FightBench.h"

namespace {

// Counted only while armed, on the thread that armed it (the benchmark's).
bool armed = false;
long long allocations = 0;
int traceLeft = 0;
bool tracing = false;

void noteAllocation() {
    if (!armed) return;
    ++allocations;
    if (traceLeft <= 0 || tracing) return;
    tracing = true;  // backtrace may allocate the first time it runs
    --traceLeft;
    void* frames[32];
    int n = backtrace(frames, 32);
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
    static const char rule[] = "----\n";
    if (write(STDERR_FILENO, rule, sizeof rule - 1) < 0) traceLeft = 0;
    tracing = false;
}

void* allocate(std::size_t size) {
    noteAllocation();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    noteAllocation();
    const auto a = static_cast<std::size_t>(alignment);
    const std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded ? rounded : a)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    noteAllocation();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    noteAllocation();
    return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t a) { return allocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocateAligned(size, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

constexpr int kWarmFrames = 1200;  // 20 game seconds
constexpr int kCountedFrames = 3000;

double perFrame[3] = {-1, -1, -1};

// Counts the allocations of each frame `step` makes; reports the mean and the frames with any.
template <class Step>
void countFrames(benchmark::State& state, double& mean, Step&& step) {
    for (int i = 0; i < kWarmFrames; ++i) step();
    if (const char* trace = std::getenv("MMA_ALLOC_TRACE")) traceLeft = std::atoi(trace);
    long long frames = 0, total = 0, framesWithAny = 0;
    for (auto _ : state) {
        allocations = 0;
        armed = true;
        step();
        armed = false;
        total += allocations;
        if (allocations > 0) ++framesWithAny;
        ++frames;
    }
    traceLeft = 0;
    mean = frames ? static_cast<double>(total) / static_cast<double>(frames) : 0;
    state.counters["allocs/frame"] = mean;
    state.counters["frames with any"] = static_cast<double>(framesWithAny);
}

void BM_StandUpAllocations(benchmark::State& state) {
    bench::StandUp fight;
    countFrames(state, perFrame[0], [&] { fight.frame(); });
}
BENCHMARK(BM_StandUpAllocations)->Iterations(kCountedFrames);

void BM_GroundAllocations(benchmark::State& state) {
    bench::StandUp fight(true);
    bench::TakeTheFightDown(fight);
    long long frames = 0, onGround = 0;
    countFrames(state, perFrame[1], [&] {
        if (frames++ % 20 == 0) fight.p1.tackle->RegularAttacks();
        fight.engine->step();
        if (fight.p2.combat->GroundBool2) ++onGround;
    });
    state.counters["on ground"] = static_cast<double>(onGround) / static_cast<double>(frames);
}
BENCHMARK(BM_GroundAllocations)->Iterations(kCountedFrames);

void BM_FightSceneAllocations(benchmark::State& state) {
    bench::LiveFightScene fight;
    countFrames(state, perFrame[2], [&] { fight.engine->step(); });
    state.counters["live"] = fight.timer->isActiveAndEnabled() ? 1 : 0;
}
BENCHMARK(BM_FightSceneAllocations)->Iterations(kCountedFrames);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf(
        "allocations per steady frame: stand-up %.2f, ground %.2f, fight scene %.2f (goal 0)\n",
        perFrame[0], perFrame[1], perFrame[2]);
    return 0;
}
