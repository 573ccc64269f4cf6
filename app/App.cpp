#include "app/App.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "app/Autoplay.h"
#include "app/SessionAutoplay.h"
#include "app/FrontEnd.h"
#include "framework/GameFramework.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/ui/InputPlayback.h"
#include "platform/base/Log.h"
#include "platform/core/Scene.h"
#include "platform/storage/Storage.h"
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

    engine::Engine engine(config);
    if (window) window->attach(engine);
    bool fightAutoplay = autoplay && scene == AutoplayFightScene();
    if (fightAutoplay) PrepareAutoplayFight(config.seed);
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

    if (o.inputScript) {
        auto& playback = engine.system<engine::InputPlayback>();
        try {
            playback.load(*o.inputScript);
        } catch (const std::exception& e) {
            err << "mma: " << e.what() << "\n";
            return 2;
        }
        // A scripted run without a frame count ends when its script does.
        if (!o.frames) playback.onFinished([&engine] { engine.requestQuit(); });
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

    interrupted = false;
    auto previous = std::signal(SIGINT, onInterrupt);
    for (long long n = 0; (frames < 0 || n < frames) && !engine.quitRequested() && !interrupted;
         ++n) {
        if (window) window->beforeFrame(engine);
        engine.step();
        if (session) session->afterFrame(engine);
        if (window) {
            window->afterFrame(engine);
            if (window->closed()) break;
        }
    }
    std::signal(SIGINT, previous);

    engine.storage().FlushFrame();
    if (o.dumpState) out << engine.storage().DumpState() << "\n";
    return 0;
}

}  // namespace app
