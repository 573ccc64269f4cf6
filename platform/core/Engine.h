#pragma once
// The engine context: time, scenes and their objects, the lifecycle and tick lists,
// timed sequences, delayed invocations, and the systems (physics, animation, input,
// audio...) that plug into the frame. Static facades (Time, Random, SceneManager,
// StoredSettings, ...) forward to Engine::current(), so every test makes a fresh one.
//
// One frame (Engine::step):
//   1. time advances (headless: a fixed frame time; capped at maximumDeltaTime)
//   2. systems: input
//   3. pending Starts; physics steps (FixedUpdate, the step, its contact callbacks,
//      sequences waiting for the step), each of fixedDeltaTime scaled seconds
//   4. pending Starts; Update
//   5. timed sequences and delayed invocations that are due
//   6. systems: after update (animators evaluate and fire clip events)
//   7. LateUpdate, then OnGUI (between the systems' beginGui and endGui)
//   8. end of frame: sequences waiting for it, destroys, a pending scene switch,
//      systems' end of frame, the storage flush
#include <bit>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/ClassInfo.h"
#include "platform/core/Scene.h"
#include "platform/core/Sequence.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Transform;
class RandomGenerator;
class Storage;

struct EngineConfig {
    float frameTime = 1.0f / 60.0f;  // headless frame time in seconds (unscaled)
    uint32_t seed = 1;
    std::filesystem::path dataDir;     // empty: a fresh temporary folder
    std::filesystem::path contentDir;  // empty: the build's content folder
    // Compiled forms of content (CompiledContent.h); empty: the build's, or the folder named
    // by MMA_COMPILED_CONTENT_DIR.
    std::filesystem::path compiledContentDir;
    bool dev = false;
    bool headless = true;
};

// A subsystem that takes part in the frame. Systems register once at start-up with
// EngineSystemRegistration; every Engine makes one instance of each, by `order`.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void beginFrame() {}               // input
    virtual void physicsStep(float /*dt*/) {}  // after FixedUpdate, one step
    virtual void afterUpdate() {}              // after sequences and invocations
    virtual void beginGui() {}                 // after LateUpdate, before OnGUI
    virtual void endGui() {}                   // after every OnGUI of the frame
    virtual void endFrame() {}                 // before destroys are flushed
    virtual void sceneWillUnload(Scene& /*scene*/) {}
};

namespace detail {
// A small number per type, handed out on first use in the process: systems and services are
// found by it in a plain array (a frame looks them up often).
size_t nextTypeSlot();
template <class T>
size_t typeSlot() {
    static const size_t slot = nextTypeSlot();
    return slot;
}
// The frame hooks of EngineSystem, as bits: an engine calls a system only for the hooks its
// class overrides (found at compile time; the others do nothing).
enum SystemHook : unsigned {
    SystemBeginFrame = 1u << 0,
    SystemPhysicsStep = 1u << 1,
    SystemAfterUpdate = 1u << 2,
    SystemBeginGui = 1u << 3,
    SystemEndGui = 1u << 4,
    SystemEndFrame = 1u << 5,
    SystemSceneWillUnload = 1u << 6,
};
inline constexpr int kSystemHookCount = 7;

template <class Fn>
constexpr bool systemOverrides(Fn) {
    return !std::is_same_v<Fn, void (EngineSystem::*)()> &&
           !std::is_same_v<Fn, void (EngineSystem::*)(float)> &&
           !std::is_same_v<Fn, void (EngineSystem::*)(Scene&)>;
}

template <class T>
constexpr unsigned systemHooks() {
    unsigned h = 0;
    if (systemOverrides(&T::beginFrame)) h |= SystemBeginFrame;
    if (systemOverrides(&T::physicsStep)) h |= SystemPhysicsStep;
    if (systemOverrides(&T::afterUpdate)) h |= SystemAfterUpdate;
    if (systemOverrides(&T::beginGui)) h |= SystemBeginGui;
    if (systemOverrides(&T::endGui)) h |= SystemEndGui;
    if (systemOverrides(&T::endFrame)) h |= SystemEndFrame;
    if (systemOverrides(&T::sceneWillUnload)) h |= SystemSceneWillUnload;
    return h;
}

void registerSystem(std::type_index type, size_t slot, int order, unsigned hooks,
                    std::function<std::unique_ptr<EngineSystem>()> make);
}  // namespace detail

template <class T>
struct EngineSystemRegistration {
    explicit EngineSystemRegistration(int order) {
        detail::registerSystem(typeid(T), detail::typeSlot<T>(), order, detail::systemHooks<T>(),
                               [] { return std::make_unique<T>(); });
    }
};

class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws when there is none.
    static Engine& current() {
        if (!current_) noEngine();
        return *current_;
    }
    static Engine* currentOrNull() { return current_; }

    const EngineConfig& config() const { return config_; }

    // --- frames -------------------------------------------------------------
    void step();
    void run(int frames);
    // Steps until the predicate holds; returns false when `maxFrames` ran out first.
    bool runUntil(const std::function<bool()>& done, int maxFrames);
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Withdraws a quit request not yet acted on (the app hands a finished autoplay run to its
    // input script).
    void cancelQuit() { quitRequested_ = false; }

    // --- time ---------------------------------------------------------------
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double unscaledTime() const { return unscaledTime_; }
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float dt) { fixedDeltaTime_ = dt; }
    double fixedTime() const { return fixedTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void setMaximumDeltaTime(float dt) { maximumDeltaTime_ = dt; }
    long long frameCount() const { return frameCount_; }
    // Headless: advances by the unscaled frame time, so runs replay exactly.
    double realtimeSinceStartup() const { return realtime_; }
    void setFrameTime(float dt) { config_.frameTime = dt; }
    // Window backends pass the measured frame time; headless runs leave it unset.
    void setNextFrameTime(float dt) { nextFrameTime_ = dt; }
    bool inFixedStep() const { return inFixedStep_; }
    long long fixedStepCount() const { return fixedStepCounter_; }

    // --- scenes -------------------------------------------------------------
    Scene* activeScene() const { return active_.get(); }
    Scene* persistentScene() const { return persistent_.get(); }
    Scene* assetStore() const { return assets_.get(); }
    // Scene that new objects go into: the one being built during a load, else active.
    Scene* targetScene() const;
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
    // Loads a scene now (between frames): for tests and the app's start.
    void loadSceneNow(std::string_view name);
    void loadSceneNow(const SceneEntry& entry);
    // Builds a scene from a function now, without registering it (tests).
    void loadSceneNow(std::string name, const SceneBuilder& build);
    bool isLoading() const { return loading_; }
    void dontDestroyOnLoad(GameObject* object);
    int asyncLoadFrames = 3;  // frames an asynchronous load takes before it switches

    // Listeners called after each scene load completes (all Awake/OnEnable done).
    void onSceneLoaded(std::function<void(Scene&)> listener) {
        sceneLoadedListeners_.push_back(std::move(listener));
    }

    // --- objects (used by GameObject and Object) -----------------------------
    GameObject* createObject(std::string name, Transform* parent, Scene* scene = nullptr);
    // Copies an object tree. The copy's components wake at once (unless loading).
    GameObject* instantiate(const GameObject& original, Transform* parent);
    Component* addComponent(GameObject& object, const ClassInfo& cls);
    void destroy(Object* object, float delay = -1.0f);
    void destroyImmediate(Object* object);
    std::vector<GameObject*> allObjects(bool includeInactive) const;  // scenes, not assets
    // The first object of allObjects' order that passes `test`, without building the list.
    GameObject* findObject(bool includeInactive, bool (*test)(const GameObject&, const void*),
                           const void* context) const;

    // --- lifecycle (used by GameObject and Component) -------------------------
    void objectActivationChanged(GameObject& object);
    void componentEnabledChanged(Component& component);

    // --- calls by name ------------------------------------------------------
    // Calls `method` on `component` if its class has it; false (and nothing logged)
    // when it has not. Exceptions are caught and logged.
    bool callMethod(Component& component, std::string_view method, const MethodArg& arg);
    // Wraps a callback: exceptions are logged with component and callback name.
    template <class F>
    void guarded(Component* component, const char* callback, F&& fn);
    void logException(Component* component, std::string_view callback, std::string_view what);

    // --- sequences and invocations -----------------------------------------
    int startSequence(Behaviour& owner, Sequence sequence, std::string name);
    void stopSequence(Behaviour& owner, std::string_view name);
    void stopAllSequences(Behaviour& owner);
    int runningSequenceCount(const Behaviour& owner) const;
    void invoke(Behaviour& owner, std::string_view method, float delay, float rate);
    void cancelInvoke(Behaviour& owner, std::string_view method);  // empty: all
    bool isInvoking(const Behaviour& owner, std::string_view method) const;

    // --- systems and services ----------------------------------------------
    template <class T>
    T& system() const;
    RandomGenerator& random() const { return *random_; }
    Storage& storage() const { return *storage_; }
    const std::filesystem::path& contentDir() const { return contentDir_; }
    const std::filesystem::path& compiledContentDir() const { return compiledContentDir_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // For services owned per engine that live elsewhere (resources, input...).
    template <class T>
    T& service() const;
    template <class T>
    [[gnu::noinline]] T& makeService(size_t index) const;

  private:
    static inline Engine* current_ = nullptr;
    [[noreturn]] static void noEngine();

    struct RunningSequence;
    struct PendingInvoke;
    struct TickList;
    enum TickKind { TickUpdate = 0, TickFixed = 1, TickLate = 2, TickGui = 3 };

    const std::vector<EngineSystem*>& systemsFor(detail::SystemHook hook) const {
        return hookSystems_[std::countr_zero(static_cast<unsigned>(hook))];
    }
    void advanceTime();
    void runPendingStarts();
    void runTick(TickKind kind);
    void physicsPhase();
    void resumeSequences(WaitKind phase);
    void runInvokes();
    void endOfFrame();
    void flushDestroys();
    void switchScene(const SceneEntry& entry);
    void buildScene(std::string name, int index, const SceneBuilder& build);
    void unloadScene(std::unique_ptr<Scene>& scene);
    // Awake/OnEnable after a load or instantiate: depth-first, then by execution order.
    void wakeTree(GameObject& root);
    void wakeTrees(const std::vector<GameObject*>& roots);
    void wakeComponent(Component& c);
    void becomeLive(Component& c);
    void loseLive(Component& c);
    void setHierarchyActive(GameObject& object, bool parentActive);
    void addToTicks(Component& c);
    void removeFromTicks(Component& c);
    // With deferRootRemoval, a destroyed root leaves its scene's roots at the end of the
    // destroy batch (flushDestroys) instead of at once.
    void destroyTreeNow(GameObject& object, bool deferRootRemoval = false);
    void destroyComponentNow(Component& c);
    void dropOwnedBy(Component& c);  // sequences and invokes of a destroyed behaviour
    bool sequenceDue(const RunningSequence& s, WaitKind phase) const;
    void resume(RunningSequence& s);
    void compactSequences();

    EngineConfig config_;
    Engine* previous_ = nullptr;
    std::filesystem::path dataDir_, contentDir_, compiledContentDir_, tempDataDir_;

    double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0, realtime_ = 0;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1, maximumDeltaTime_ = 1.0f / 3.0f, nextFrameTime_ = -1;
    long long frameCount_ = 0;
    bool inFixedStep_ = false;
    bool quitRequested_ = false;

    std::unique_ptr<Scene> active_, persistent_, assets_, building_;
    bool loading_ = false;
    const SceneEntry* pendingScene_ = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> asyncOps_;
    std::vector<std::function<void(Scene&)>> sceneLoadedListeners_;

    long long nextSerial_ = 1;
    std::unique_ptr<TickList> ticks_[4];
    std::vector<Scene*> scenesWithDeadRoots_;  // destroyed roots not yet taken out
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> startBatch_;  // room for runPendingStarts
    std::vector<Handle<Object>> destroyQueue_;
    struct TimedDestroy {
        Handle<Object> object;
        double at;
    };
    std::vector<TimedDestroy> timedDestroys_;

    std::vector<std::unique_ptr<RunningSequence>> sequences_;
    std::vector<std::unique_ptr<RunningSequence>> sequencePool_;  // ended, for reuse
    std::vector<Sequence::handle_type> deadFrames_;               // room for compactSequences
    int nextSequenceId_ = 1;
    int sequencePassDepth_ = 0;
    bool sequenceEnded_ = false;  // a sequence stopped since the last compaction
    // What the sequences wait for, worked out again after one ran (only running one sets its
    // wait): a pass in which none of them can be due is skipped.
    struct SequenceWaits {
        double earliestScaled = 0, earliestReal = 0;  // the earliest targets of timed waits
        bool frameWaits = false;  // waits for a later frame, a condition, a child or nothing
        bool fixedWaits = false, endWaits = false;
    };
    SequenceWaits sequenceWaits_;
    bool sequenceWaitsKnown_ = false;
    bool noSequenceDue(WaitKind phase);
    std::vector<std::unique_ptr<PendingInvoke>> invokes_;
    bool invokePass_ = false;

    struct ActivationScratch {
        std::vector<std::shared_ptr<Component>> components;
        std::vector<Transform*> children;
    };
    std::deque<ActivationScratch> activationScratch_;  // by depth; a deque keeps each in place
    size_t activationDepth_ = 0;

    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> systemsBySlot_;  // by detail::typeSlot<T>()
    // For each hook, in order, the systems whose class overrides it.
    std::vector<EngineSystem*> hookSystems_[detail::kSystemHookCount];
    std::unique_ptr<RandomGenerator> random_;
    std::unique_ptr<Storage> storage_;
    // By detail::typeSlot<T>().
    mutable std::vector<std::shared_ptr<void>> services_;
    long long fixedStepCounter_ = 0;
};

template <class F>
void Engine::guarded(Component* component, const char* callback, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        logException(component, callback, e.what());
    } catch (...) {
        logException(component, callback, "unknown exception");
    }
}

template <class T>
T& Engine::system() const {
    const size_t slot = detail::typeSlot<T>();
    if (slot >= systemsBySlot_.size() || !systemsBySlot_[slot])
        throw std::logic_error("engine system not registered: " + std::string(typeid(T).name()));
    return static_cast<T&>(*systemsBySlot_[slot]);
}

// Per-engine services made on first use (T must be default-constructible).
template <class T>
T& Engine::service() const {
    const size_t index = detail::typeSlot<T>();
    if (index < services_.size())
        if (void* made = services_[index].get()) return *static_cast<T*>(made);
    return makeService<T>(index);
}

template <class T>
T& Engine::makeService(size_t index) const {
    if (index >= services_.size()) services_.resize(index + 1);
    auto& slot = services_[index];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
}

// --- static facades ---------------------------------------------------------

namespace Time {
inline float deltaTime() { return Engine::current().deltaTime(); }
inline float unscaledDeltaTime() { return Engine::current().unscaledDeltaTime(); }
inline float fixedDeltaTime() { return Engine::current().fixedDeltaTime(); }
inline float time() { return static_cast<float>(Engine::current().time()); }
inline float unscaledTime() { return static_cast<float>(Engine::current().unscaledTime()); }
inline float fixedTime() { return static_cast<float>(Engine::current().fixedTime()); }
inline float timeScale() { return Engine::current().timeScale(); }
inline void setTimeScale(float scale) { Engine::current().setTimeScale(scale); }
inline long long frameCount() { return Engine::current().frameCount(); }
inline float realtimeSinceStartup() {
    return static_cast<float>(Engine::current().realtimeSinceStartup());
}
}  // namespace Time

// Static fields of game classes survive scene loads; each registers how to reset
// itself so every test (and a fresh engine) starts clean.
class StaticsRegistry {
  public:
    static void add(std::string owner, std::function<void()> reset);
    static void resetAll();
    static std::vector<std::string> owners();
};

struct StaticReset {
    StaticReset(std::string owner, std::function<void()> reset) {
        StaticsRegistry::add(std::move(owner), std::move(reset));
    }
};

}  // namespace engine
