// Frame time in the window at 1280 x 720 with Mesa's software renderer, on a private Xvfb
// display: the "WindowDemo" ring (two fighters, the ring, particles, the fight UI with texts),
// each frame as mma runs it (window events, the engine's step, collecting, drawing, showing
// and the mixer's hand-over), and a frame read back as a screenshot. Printed at the end: the
// demo's and the fight scene's median frame, and the CPU time a still main menu costs per
// second of wall time with the app's frame cap (vsync, else the display's refresh rate).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#ifdef MMA_HAVE_WINDOW
#include <sys/resource.h>

#include "app/Autoplay.h"
#include "platform/core/Engine.h"
#include "window/DemoScene.h"
#include "window/GameWindow.h"
#include "window/VirtualDisplay.h"

namespace {

// One display, engine and window for every benchmark of the run.
struct Stage {
    std::unique_ptr<window::VirtualDisplay> display;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<window::GameWindow> window;
    std::string error;

    Stage() {
        display = window::VirtualDisplay::start(1280, 720, error);
        if (!display) return;
        display->use();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine = std::make_unique<engine::Engine>();
        window::WindowOptions options;
        options.vsync = false;
        window = window::GameWindow::open(options, error);
        if (!window) return;
        window->attach(*engine);
        engine->loadSceneNow(window::kDemoScene);
        for (int i = 0; i < 30; ++i) frame();
    }
    ~Stage() {
        // The window goes before the engine it draws, the display last.
        window.reset();
        engine.reset();
    }
    void frame() {
        window->beforeFrame(*engine);
        engine->step();
        window->afterFrame(*engine);
    }
    bool ready(benchmark::State& state) {
        if (window) return true;
        state.SkipWithError(error.c_str());
        return false;
    }
};

Stage& stage() {
    static Stage s;
    return s;
}

void BM_WindowFrame1280x720(benchmark::State& state) {
    Stage& s = stage();
    if (!s.ready(state)) return;
    double drawing = 0;
    for (auto _ : state) {
        s.frame();
        drawing += s.window->lastDrawSeconds();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_ms"] = drawing * 1000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WindowFrame1280x720)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

void BM_WindowScreenshot1280x720(benchmark::State& state) {
    Stage& s = stage();
    if (!s.ready(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(s.window->capture().rgb.data());
}
BENCHMARK(BM_WindowScreenshot1280x720)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The median of 300 frames of the scene now loaded: whole frame and collecting and drawing.
std::pair<double, double> medianFrame(Stage& s) {
    std::vector<double> frames, draws;
    for (int i = 0; i < 300; ++i) {
        auto start = std::chrono::steady_clock::now();
        s.frame();
        frames.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        draws.push_back(s.window->lastDrawSeconds());
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.at(v.size() / 2);
    };
    return {median(frames), median(draws)};
}

// The figures to quote.
void printFrameTime() {
    Stage& s = stage();
    if (!s.window) {
        std::printf("window frame time: not measured (%s)\n", s.error.c_str());
        return;
    }
    auto [frame, draw] = medianFrame(s);
    std::printf(
        "window frame time at 1280x720 (%s): median %.2f ms over 300 frames (%.0f fps), "
        "of which collecting, drawing and showing %.2f ms\n",
        s.window->describe().c_str(), frame * 1000.0, 1.0 / frame, draw * 1000.0);

    // The fight: the quick-fight hand-over, the fight scene after its opening second.
    app::PrepareAutoplayFight(1);
    s.engine->loadSceneNow("MMA_GameScene");
    for (int i = 0; i < 60; ++i) s.frame();
    auto [fight, fightDraw] = medianFrame(s);
    std::printf(
        "fight frame time at 1280x720: median %.2f ms over 300 frames (%.0f fps), of which "
        "collecting, drawing and showing %.2f ms\n",
        fight * 1000.0, 1.0 / fight, fightDraw * 1000.0);

    // A still main menu in a window opened as mma opens it: CPU time per second of wall time.
    s.window.reset();
    window::WindowOptions options;
    options.maxFps = window::kDisplayRate;
    s.window = window::GameWindow::open(options, s.error);
    if (!s.window) {
        std::printf("idle menu: not measured (%s)\n", s.error.c_str());
        return;
    }
    s.window->attach(*s.engine);
    s.engine->loadSceneNow("MainMenu");
    for (int i = 0; i < 60; ++i) s.frame();
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = cpuSeconds();
    int frames = 0;
    double wall = 0;
    while (wall < 3.0) {
        s.frame();
        ++frames;
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    }
    const double cpu = cpuSeconds() - cpuStart;
    std::printf(
        "idle main menu: %.0f frames per second, %.0f ms of CPU time per second (all threads, "
        "Mesa's renderer included)\n",
        frames / wall, cpu / wall * 1000.0);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    printFrameTime();
    benchmark::Shutdown();
    return 0;
}

#else

namespace {
void BM_WindowFrame1280x720(benchmark::State& state) {
    state.SkipWithError("built without the window backend (SDL2, SDL2_ttf or libpng missing)");
}
BENCHMARK(BM_WindowFrame1280x720);
}  // namespace

BENCHMARK_MAIN();

#endif
