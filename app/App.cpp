#include "app/App.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "app/Autoplay.h"
#include "app/FrontEnd.h"
#include "app/SessionAutoplay.h"
#include "framework/GameFramework.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"
#include "platform/device/Screen.h"
#include "platform/storage/Storage.h"
#include "platform/ui/InputPlayback.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Widgets.h"

namespace app {

namespace {

std::atomic<bool> interrupted{false};

void onInterrupt(int) { interrupted = true; }

bool displayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// Shown in a window instead of the game when the data folder cannot hold the stored files.
class DataFolderNotice : public engine::Behaviour {
  public:
    std::string text;
    void OnGUI() override {
        const float width = static_cast<float>(engine::Screen::width());
        engine::GUI::Label(engine::Rect(20, 20, width - 40, 60), text);
    }
};

void describeObject(const engine::GameObject& go, int depth, std::string& out) {
    std::string indent(static_cast<size_t>(depth) * 2, ' ');
    out += indent + go.name();
    if (go.tag() != "Untagged") out += " [" + go.tag() + "]";
    if (!go.activeSelf()) out += " (inactive)";
    out += "\n";
    for (const auto& c : go.components()) {
        if (c.get() == static_cast<const engine::Component*>(go.transform())) continue;
        out += indent + "  - " + c->classInfo().name;
        if (auto* b = dynamic_cast<const engine::Behaviour*>(c.get()); b && !b->enabled())
            out += " (disabled)";
        out += "\n";
        for (const auto& [field, value] : engine::describeFields(*c))
            out += indent + "      " + field + " = " + value + "\n";
    }
    for (const std::string& line : engine::UiQuery::describe(go))
        out += indent + "    " + line + "\n";
    for (engine::Transform* child : go.transform()->children())
        describeObject(*child->gameObject(), depth + 1, out);
}

}  // namespace

std::string startScene(const Options& options) {
    if (options.scene) return *options.scene;
    for (const engine::SceneEntry* e : engine::SceneRegistry::all())
        if (e->buildIndex >= 0) return e->name;
    return {};
}

std::string describeScene(engine::Engine& engine) {
    std::string out;
    engine::Scene* scene = engine.activeScene();
    if (!scene) return out;
    out += "scene " + scene->name() + "\n";
    for (engine::GameObject* root : scene->rootObjects()) describeObject(*root, 0, out);
    return out;
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ParseResult parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        err << "mma: " << parsed.error << "\n";
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help) {
        out << usage();
        return 0;
    }
    if (o.listScenes) {
        for (const engine::SceneEntry* e : engine::SceneRegistry::all())
            out << e->buildIndex << " " << e->name << "\n";
        return 0;
    }
    std::string scene = o.listScene ? *o.listScene : startScene(o);
    if (!scene.empty() && !engine::SceneRegistry::find(scene)) {
        err << "mma: unknown scene '" << scene << "'\n";
        return 2;
    }

    bool headless = o.headless;
    bool autoplay = o.autoplay;
    long long frames = o.frames ? *o.frames : -1;
    std::unique_ptr<FrontEnd> window;
    if (!headless && !o.listScene) {
        std::string why;
        if (!displayAvailable())
            why = "no display found";
        else if (!frontEndFactory())
            why = "no window backend in this build";
        else
            window = frontEndFactory()(why);
        if (!window) {
            err << "mma: " << why << "; running headless\n";
            headless = true;
            // Without a window, a plain start plays the whole session by itself and ends.
            if (frames < 0) autoplay = true;
        }
    }

    engine::EngineConfig config;
    config.headless = headless;
    config.dev = o.dev;
    if (o.seed) config.seed = *o.seed;
    config.dataDir = o.dataDir ? std::filesystem::path(*o.dataDir) : engine::DefaultDataDir();

    // Checked before anything waits on the folder: a run over a folder that cannot hold the
    // stored files would lose the player's progress, or wait for files that never appear.
    std::string dataProblem = o.listScene ? std::string() : engine::DataDirProblem(config.dataDir);
    if (!dataProblem.empty()) {
        err << "mma: " << dataProblem << "\n";
        if (!window) return 2;
    }

    // A script is read and checked before the run starts, so a bad one costs no frame.
    std::vector<engine::PlaybackStep> script;
    if (o.inputScript && dataProblem.empty()) {
        try {
            script = engine::InputPlayback::readFile(*o.inputScript);
        } catch (const std::exception& e) {
            err << "mma: " << e.what() << "\n";
            return 2;
        }
    }

    // The log: every line to the data folder's log file, only warnings and errors on stderr
    // unless --verbose. Put back when the run ends (tests run the app in their own process).
    struct LogSetup {
        explicit LogSetup(const Options& o, const std::filesystem::path& dir) {
            engine::Log::SetStderrLevel(o.verbose ? engine::LogLevel::Info
                                                  : engine::LogLevel::Warning);
            if (!engine::Log::SetFile(dir / kLogFileName))
                engine::Log::Warning("cannot write the log file " + (dir / kLogFileName).string());
        }
        ~LogSetup() {
            engine::Log::SetFile({});
            engine::Log::SetStderrLevel(engine::LogLevel::Info);
        }
    } logSetup(o, config.dataDir);

    engine::Engine engine(config);
    if (window) window->attach(engine);
    // A headless run (and every autoplay run) says where it goes, one line per scene.
    if ((headless || autoplay) && !o.listScene && dataProblem.empty())
        engine.onSceneLoaded(
            [&out](engine::Scene& loaded) { out << "scene: " << loaded.name() << std::endl; });

    if (!dataProblem.empty()) {
        // In a window the player sees why the game does not start, until the window closes.
        engine.loadSceneNow("Empty", [&dataProblem] {
            auto* notice = engine::GameObject::Create("DataFolderNotice");
            notice->addComponent<DataFolderNotice>()->text = "mma: " + dataProblem;
        });
        interrupted = false;
        auto previous = std::signal(SIGINT, onInterrupt);
        while (!window->closed() && !interrupted) {
            window->beforeFrame(engine);
            engine.step();
            window->afterFrame(engine);
        }
        std::signal(SIGINT, previous);
        return 2;
    }

    bool fightAutoplay = autoplay && scene == AutoplayFightScene();
    // The fight scene started on its own, without the selection screen's hand-over: a quick
    // fight of the default pair instead of an empty cage.
    // (With autoplay that is the plan, so the line stays in the log file.)
    if (scene == AutoplayFightScene() && PrepareAutoplayFight(config.seed))
        engine::Log::Write(autoplay ? engine::LogLevel::Info : engine::LogLevel::Warning,
                           scene + ": no fighters handed over; a quick fight of " +
                               engine::StoredSettings::GetString("Player1") + " against " +
                               engine::StoredSettings::GetString("Player2"));
    // The game runs under the framework's root from the first frame: the first scene builds
    // it; a start anywhere else gets it first.
    const engine::SceneEntry* entry = scene.empty() ? nullptr : engine::SceneRegistry::find(scene);
    if (entry && entry->buildIndex != 0 && !o.listScene) Tarnwell::GameFramework::EnsureRoot();
    if (scene.empty())
        engine.loadSceneNow("Empty", {});
    else
        engine.loadSceneNow(scene);

    if (o.listScene) {
        out << describeScene(engine);
        return 0;
    }

    // With autoplay, the script waits for the scripted player to hand over: at the end of
    // its road, or, when the script begins with `wait-scene NAME`, as that scene becomes
    // active (the script plays from the start and the player stops there).
    auto& playback = engine.system<engine::InputPlayback>();
    bool scriptHeld = false;
    std::string takeOverScene;
    if (o.inputScript) {
        playback.onProbe([&out](const std::string& line) { out << line << std::endl; });
        // A scripted run without a frame count ends when its script does.
        if (!o.frames) playback.onFinished([&engine] { engine.requestQuit(); });
        bool startsWithWaitScene =
            !script.empty() && script.front().op == engine::PlaybackStep::Op::WaitScene;
        if (autoplay && startsWithWaitScene) takeOverScene = script.front().target;
        if (autoplay && !startsWithWaitScene)
            scriptHeld = true;
        else
            playback.play(std::move(script), *o.inputScript);
    }

    if (fightAutoplay) {
        engine::GameObject* player = engine::GameObject::Create("Autoplay");
        player->addComponent<Autoplay>()->configure(&out, config.seed);
    }

    // Autoplay from anywhere but the fight itself drives the whole session.
    std::optional<SessionAutoplay> session;
    if (autoplay && !fightAutoplay) {
        session.emplace(out, config.seed, o.autoplayRoad);
        session->attach(engine);
    }
    bool autoplaying = autoplay;
    auto handOver = [&] {
        autoplaying = false;
        session.reset();
        if (engine::GameObject* go = engine::GameObject::Find("Autoplay"))
            if (auto* player = go->getComponent<Autoplay>()) player->handOver();
    };

    interrupted = false;
    auto previous = std::signal(SIGINT, onInterrupt);
    for (long long n = 0; (frames < 0 || n < frames) && !interrupted; ++n) {
        if (window) window->beforeFrame(engine);
        engine.step();
        if (session) session->afterFrame(engine);
        if (autoplaying && o.inputScript && engine.quitRequested() && !playback.finished()) {
            // The scripted player ended its road: the script goes on from here.
            engine.cancelQuit();
            handOver();
            if (scriptHeld) {
                scriptHeld = false;
                playback.play(std::move(script), *o.inputScript);
            }
        }
        if (autoplaying && !takeOverScene.empty() && engine.activeScene() &&
            engine.activeScene()->name() == takeOverScene && !engine.isLoading())
            handOver();
        if (window) {
            window->afterFrame(engine);
            if (window->closed()) break;
        }
        if (engine.quitRequested()) break;
    }
    std::signal(SIGINT, previous);

    engine.storage().FlushFrame();
    if (o.dumpState) out << engine.storage().DumpState() << "\n";
    // Lines of the script that failed (logged as they ran) fail the run.
    if (o.inputScript && playback.errorCount() > 0) {
        err << "mma: " << playback.errorCount() << " line(s) of " << *o.inputScript
            << " failed (see the log)\n";
        return 1;
    }
    return 0;
}

}  // namespace app
