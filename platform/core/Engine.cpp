/*
 * Runs the game loop: it owns scenes, systems, sequences and delayed invocations, and decides when
 * each component wakes, starts, ticks and is torn down. A frame advances the clocks, starts new
 * behaviours, runs fixed steps, then the update, late and overlay passes, and ends with
 * destruction and scene changes. Callbacks may change nearly everything while a list is being
 * walked, so the code marks entries first and removes them later, walks copies, or re-checks flags
 * after each call. Destroyed objects stay in memory until their scene lets go of them, which keeps
 * raw pointers usable in between.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/base/Log.h"
#include "platform/math/Random.h"
#include "platform/storage/Storage.h"
#include "platform/core/Transform.h"

#ifndef MMA_DEFAULT_CONTENT_DIR
#define MMA_DEFAULT_CONTENT_DIR "content"
#endif
#ifndef MMA_DEFAULT_COMPILED_DIR
#define MMA_DEFAULT_COMPILED_DIR ""
#endif

namespace engine {

// ---------------------------------------------------------------------------
// Registries

namespace {


// One registered kind of system. The slot is its index in systemsBySlot_, and bit h of hooks puts
// it in the list hookSystems_[h].
struct SystemEntry {
    std::type_index type;
    size_t slot;
    int order;
    unsigned hooks;
    std::function<std::unique_ptr<EngineSystem>()> make;
};
// The list is a local static, so it is built on first use and registrations made during static
// initialisation find it ready, whatever order the source files initialise in.
std::vector<SystemEntry>& systemEntries() {
    static std::vector<SystemEntry> list;
    return list;
}

std::vector<std::pair<std::string, std::function<void()>>>& staticResets() {
    static std::vector<std::pair<std::string, std::function<void()>>> list;
    return list;
}

// Slack in seconds for comparing a clock with a target. The clocks are sums of many frame times,
// and a sum that lands a hair below its target would otherwise count as due one frame late.
constexpr double kTimeEpsilon = 1e-9;

bool isBehaviour(const Component& c) { return dynamic_cast<const Behaviour*>(&c) != nullptr; }

unsigned hooksOf(const Component& c) { return c.classInfo().hooks; }

}  // namespace

namespace detail {
// Hands out 0, 1, 2 and so on, a new number at each call. The numbers stay small and dense because
// the engine sizes a vector by them.
size_t nextTypeSlot() {
    static size_t next = 0;
    return next++;
}

void registerSystem(std::type_index type, size_t slot, int order, unsigned hooks,
                    std::function<std::unique_ptr<EngineSystem>()> make) {
    // A type registered twice keeps its first entry, with that entry's order and hooks.
    for (auto& e : systemEntries())
        if (e.type == type) return;
    systemEntries().push_back({type, slot, order, hooks, std::move(make)});
}
}  // namespace detail

void StaticsRegistry::add(std::string owner, std::function<void()> reset) {
    staticResets().emplace_back(std::move(owner), std::move(reset));
}
void StaticsRegistry::resetAll() {
    // Resets run in the order they were added. The engine's constructor calls this, so state kept
    // in statics does not leak from one engine into the next.
    for (auto& [owner, reset] : staticResets()) reset();
}
std::vector<std::string> StaticsRegistry::owners() {
    std::vector<std::string> out;
    for (auto& [owner, reset] : staticResets()) out.push_back(owner);
    return out;
}

// ---------------------------------------------------------------------------
// Internal lists

struct Engine::RunningSequence {
    Behaviour* owner = nullptr;
    std::string name;
    Sequence::handle_type handle;
    int id = 0;
    // Stopping only sets this mark. The entry and its coroutine frame stay until compactSequences,
    // because the sequence may be stopping itself from inside its own body.
    bool stopped = false;
    // True while the coroutine is on the call stack, when it may be neither resumed again nor
    // destroyed.
    bool running = false;
};

struct Engine::PendingInvoke {
    Behaviour* owner = nullptr;
    std::string method;
    // Due time on the scaled clock. For a repeating invocation it moves on by the rate at each
    // call.
    double at = 0;
    // Seconds between calls; zero or less means the invocation fires once.
    float rate = -1;
    bool cancelled = false;
};

// Components that override one hook, ordered by (execution order, creation).
// Removals leave a hole and additions wait in `pending`; both are settled at the start of the
// next pass (and after a pass), so a removal during a pass leaves a hole and an addition
// joins the next pass. Settling merges the sorted additions in one go, so adding or removing
// N components costs O(N log N) however they are spread over frames.
// A component's slot: its index in `items` (>= 0), not listed (-1), or -(2 + its index in
// `pending`).
struct Engine::TickList {
    std::vector<Component*> items;
    std::vector<Component*> pending;
    std::vector<Component*> merged;  // room for settling
    bool iterating = false;
    bool dirty = false;

    // Lower execution order goes first, and the older component wins a tie. Both the sort and the
    // merge in settle depend on this same ordering.
    static bool before(const Component* a, const Component* b) {
        int oa = a->classInfo().executionOrder, ob = b->classInfo().executionOrder;
        return oa != ob ? oa < ob : a->serial_ < b->serial_;
    }
    // The slot is stored as -2 minus the index, which keeps it apart from -1: the first pending
    // entry gets -2 and the fourth gets -5. The caller must have checked that the component is not
    // listed yet, as addToTicks does.
    void add(Component* c, int kind) {
        c->tickSlot_[kind] = -2 - static_cast<int>(pending.size());
        pending.push_back(c);
        dirty = true;
    }
    void remove(Component* c, int kind) {
        int slot = c->tickSlot_[kind];
        c->tickSlot_[kind] = -1;
        // A slot of -5 decodes to pending index 3. The entry is set to null rather than erased, so
        // the slots of the entries behind it stay right.
        if (slot <= -2) {
            size_t p = static_cast<size_t>(-2 - slot);
            if (p < pending.size() && pending[p] == c) pending[p] = nullptr;
        } else if (slot >= 0 && slot < static_cast<int>(items.size()) && items[slot] == c) {
            items[static_cast<size_t>(slot)] = nullptr;
            dirty = true;
        }
    }
    // During a pass the caller holds a reference to items and a fixed count, so the list must not
    // be rebuilt under it. The dirty flag keeps the work for later.
    void compact(int kind) {
        if (dirty && !iterating) settle(kind);
    }
    // Drops the holes, merges the sorted additions into the already sorted items and rewrites the
    // slots. Null entries have to go first, since the ordering dereferences what it compares.
    void settle(int kind) {
        dirty = false;
        items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
        pending.erase(std::remove(pending.begin(), pending.end(), nullptr), pending.end());
        if (!pending.empty()) {
            // Creation serials differ, so the order is total: a plain sort and merge (into kept
            // room) give the stable result.
            std::sort(pending.begin(), pending.end(), before);
            // Both rooms take some headroom when they grow (objects switched on and off in a
            // fight then find room in them).
            const size_t n = items.size() + pending.size();
            // Adds half the size or 64 entries, whichever is more: 100 components reserve room for
            // 164, and 200 reserve room for 300.
            if (merged.capacity() < n) merged.reserve(n + std::max(n / 2, size_t{64}));
            merged.resize(n);
            std::merge(items.begin(), items.end(), pending.begin(), pending.end(), merged.begin(),
                       before);
            // After the swap, merged holds the old items array. Its contents no longer matter,
            // only its room.
            items.swap(merged);
            // The other room grows with it, so the next settle finds room there too.
            if (merged.capacity() < items.capacity()) merged.reserve(items.capacity());
            pending.clear();
        }
        // Erasing and merging shift positions, and entries that were pending still carry negative
        // slots, so each slot is written afresh. A stale one would make remove miss its component.
        for (size_t i = 0; i < items.size(); ++i) items[i]->tickSlot_[kind] = static_cast<int>(i);
    }
};

// ---------------------------------------------------------------------------
// Construction

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    // Engines nest like a stack: the newest is current and remembers the one before it. They have
    // to be destroyed in reverse order of creation for the pointer to be restored properly.
    previous_ = current_;
    current_ = this;
    // The function captures nothing and looks up the current engine at each call, so it holds no
    // pointer to this engine. Without an engine the frame number is -1.
    Log::SetFrameSource([]() -> long long {
        Engine* e = Engine::currentOrNull();
        return e ? e->frameCount() : -1;
    });
    for (auto& t : ticks_) t = std::make_unique<TickList>();

    contentDir_ = config_.contentDir;
    // The configured path wins, then a non-empty environment variable, then the path set at build
    // time. The compiled content directory below is chosen the same way.
    if (contentDir_.empty()) {
        const char* env = std::getenv("MMA_CONTENT_DIR");
        contentDir_ = env && *env ? std::filesystem::path(env)
                                  : std::filesystem::path(MMA_DEFAULT_CONTENT_DIR);
    }
    compiledContentDir_ = config_.compiledContentDir;
    if (compiledContentDir_.empty()) {
        const char* env = std::getenv("MMA_COMPILED_CONTENT_DIR");
        compiledContentDir_ = env && *env ? std::filesystem::path(env)
                                          : std::filesystem::path(MMA_DEFAULT_COMPILED_DIR);
    }
    dataDir_ = config_.dataDir;
    // mkdtemp replaces the X characters inside the string, which is why pattern is a modifiable
    // local. tempDataDir_ is set only for a directory made here, so the destructor does not delete
    // one that was configured.
    if (dataDir_.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "mma-data-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) {
            tempDataDir_ = made;
            dataDir_ = tempDataDir_;
        }
    }

    // Comes before any system is made, so their constructors and later scenes meet freshly reset
    // statics.
    StaticsRegistry::resetAll();
    random_ = std::make_unique<RandomGenerator>(config_.seed);
    storage_ = std::make_unique<Storage>(dataDir_);

    // Two scenes exist beside the active one. Objects in the asset store are templates and are
    // kept inactive in the hierarchy, while those in the persistent scene outlive scene switches.
    assets_ = std::make_unique<Scene>("(assets)", -1);
    assets_->assetStore_ = true;
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    persistent_->persistent_ = true;

    // Sorts a copy, leaving the shared registry in registration order. Systems with equal order
    // keep that order among themselves.
    auto entries = systemEntries();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const SystemEntry& a, const SystemEntry& b) { return a.order < b.order; });
    for (auto& e : entries) {
        systems_.push_back(e.make());
        // Slots may arrive in any order because systems are made by their order value, so the
        // table grows as needed and gaps hold null. These are plain pointers; systems_ owns the
        // objects.
        if (e.slot >= systemsBySlot_.size()) systemsBySlot_.resize(e.slot + 1, nullptr);
        systemsBySlot_[e.slot] = systems_.back().get();
        // With hooks equal to 5, bits 0 and 2 are set and the system joins lists 0 and 2. Each
        // list inherits the sorted order of this loop.
        for (int h = 0; h < detail::kSystemHookCount; ++h)
            if (e.hooks & (1u << h)) hookSystems_[h].push_back(systems_.back().get());
    }
}

Engine::~Engine() {
    // Scenes go first so that components can still reach systems and services.
    if (active_) unloadScene(active_);
    if (persistent_) unloadScene(persistent_);
    // The teardown callbacks above may have queued further objects for destruction.
    flushDestroys();
    // Sequences that remain still own coroutine frames, which have to be destroyed through their
    // handles; clearing the list would not free them.
    for (auto& s : sequences_)
        if (s->handle) s->handle.destroy();
    sequences_.clear();
    invokes_.clear();
    assets_.reset();
    services_.clear();
    systems_.clear();
    if (storage_) {
        storage_->FlushFrame();
        storage_.reset();
    }
    if (!tempDataDir_.empty()) {
        // The error code overload is used so that a failed removal does not throw out of a
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(tempDataDir_, ec);
    }
    // Restored last, so callbacks during the teardown above still find this engine as the current
    // one.
    current_ = previous_;
}

void Engine::noEngine() { throw std::logic_error("no engine is running"); }

// ---------------------------------------------------------------------------
// The frame

void Engine::step() {
    // The clocks move first, so the whole frame sees one time. The order of the calls below is the
    // frame's contract: code in LateUpdate, for example, relies on updates, sequences and
    // invocations having run.
    advanceTime();
    for (EngineSystem* s : systemsFor(detail::SystemBeginFrame)) s->beginFrame();
    if (!pendingStarts_.empty()) runPendingStarts();
    physicsPhase();
    // Runs a second time because fixed steps can create or enable behaviours, and those need their
    // Start before the update pass below.
    if (!pendingStarts_.empty()) runPendingStarts();
    runTick(TickUpdate);
    if (!sequences_.empty()) resumeSequences(WaitKind::None);
    if (!invokes_.empty()) runInvokes();
    for (EngineSystem* s : systemsFor(detail::SystemAfterUpdate)) s->afterUpdate();
    runTick(TickLate);
    for (EngineSystem* s : systemsFor(detail::SystemBeginGui)) s->beginGui();
    runTick(TickGui);
    for (EngineSystem* s : systemsFor(detail::SystemEndGui)) s->endGui();
    endOfFrame();
}

void Engine::run(int frames) {
    // A quit request lets the current frame finish and prevents the next one.
    for (int i = 0; i < frames && !quitRequested_; ++i) step();
}

// The condition is tested before each frame and once more after the last, so a condition met by
// the final frame counts. With maxFrames 0 it is tested once and no frame runs.
bool Engine::runUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        step();
    }
    return done();
}

// Only the scaled clock is capped and scaled. With a frame of 0.5 s, a maximum of 0.1 and a time
// scale of 0.5, unscaled and real time gain 0.5 while deltaTime_ is 0.05.
void Engine::advanceTime() {
    float dt = nextFrameTime_ >= 0 ? nextFrameTime_ : config_.frameTime;
    // The override serves one frame. Minus one marks it as absent, because zero is a valid frame
    // time.
    nextFrameTime_ = -1;
    unscaledDeltaTime_ = dt;
    unscaledTime_ += dt;
    realtime_ += dt;
    float capped = std::min(dt, maximumDeltaTime_);
    deltaTime_ = capped * timeScale_;
    time_ += static_cast<double>(deltaTime_);
    ++frameCount_;
}

void Engine::physicsPhase() {
    // A step of zero would make no progress in the loop below and never end it.
    if (fixedDeltaTime_ <= 0) return;
    // Catches up with the scaled clock in whole steps. From zero, with a step of 0.02 and time at
    // 0.05, it runs at 0.02 and 0.04; the remaining 0.01 carries over to the next frame. A short
    // frame may run no step at all.
    while (fixedTime_ + fixedDeltaTime_ <= time_ + kTimeEpsilon) {
        fixedTime_ += fixedDeltaTime_;
        inFixedStep_ = true;
        runTick(TickFixed);
        for (EngineSystem* s : systemsFor(detail::SystemPhysicsStep)) s->physicsStep(fixedDeltaTime_);
        // Raised before sequences resume, since a fixed wait is due only once this counter exceeds
        // the number stored in the wait.
        ++fixedStepCounter_;
        if (!sequences_.empty()) resumeSequences(WaitKind::FixedStep);
        inFixedStep_ = false;
    }
}

void Engine::runPendingStarts() {
    // A Start may enable or create other behaviours, which land in the emptied list and are
    // started in another round before this method returns.
    while (!pendingStarts_.empty()) {
        // The batch and the list trade their room, kept between frames. A component is
        // queued once until started and serials differ, so a plain sort gives the stable order.
        std::vector<Component*> batch = std::move(startBatch_);
        batch.clear();
        batch.swap(pendingStarts_);
        std::sort(batch.begin(), batch.end(), TickList::before);
        for (Component* c : batch) {
            // Cleared before the checks, so a component that is no longer live is dropped here but
            // can be queued again when it next becomes live.
            c->startQueued_ = false;
            if (c->started_ || !c->live_ || c->destroyed()) continue;
            // Set before the call, so becoming live again inside Start does not queue a second
            // Start.
            c->started_ = true;
            if (hooksOf(*c) & HookStart) {
                auto* b = static_cast<Behaviour*>(c);
                guarded(c, "Start", [b] { b->Start(); });
            }
            // Start may have disabled the component. In that case becomeLive lists it later, as it
            // now counts as started. If Start switched it off and on again it is already listed,
            // and addToTicks changes nothing.
            if (c->live_) addToTicks(*c);
        }
        batch.clear();
        startBatch_ = std::move(batch);
    }
}

namespace {
// One pass of a hook over a tick list. The loop stays tight: an exception leaves it, is logged
// with the component and the hook, and the pass goes on with the next component.
template <void (Behaviour::*Hook)()>
void runHookPass(Engine& engine, const std::vector<Component*>& items, size_t n,
                 const char* hook) {
    size_t i = 0;
    Component* current = nullptr;
    // The outer loop re-enters the try block after a failure. At that point i still stands at the
    // component that threw, so the handlers step past it; otherwise it would be called again
    // without end.
    while (i < n) {
        try {
            for (; i < n; ++i) {
                current = items[i];
                if (!current) continue;  // removed during this pass
                (static_cast<Behaviour*>(current)->*Hook)();
            }
        } catch (const std::exception& e) {
            engine.logException(current, hook, e.what());
            ++i;
        } catch (...) {
            engine.logException(current, hook, "unknown exception");
            ++i;
        }
    }
}
}  // namespace

void Engine::runTick(TickKind kind) {
    TickList& list = *ticks_[kind];
    // Brings in additions made since the last pass and fixes the order before the count is taken.
    list.compact(kind);
    list.iterating = true;
    // Only started components are listed; additions wait for the next pass.
    const size_t n = list.items.size();
    switch (kind) {
        case TickUpdate:
            runHookPass<&Behaviour::Update>(*this, list.items, n, "Update");
            break;
        case TickFixed:
            runHookPass<&Behaviour::FixedUpdate>(*this, list.items, n, "FixedUpdate");
            break;
        case TickLate:
            runHookPass<&Behaviour::LateUpdate>(*this, list.items, n, "LateUpdate");
            break;
        case TickGui:
            runHookPass<&Behaviour::OnGUI>(*this, list.items, n, "OnGUI");
            break;
    }
    // Cleared before the second compact, which would otherwise do nothing. That call closes the
    // holes left by components removed during this pass.
    list.iterating = false;
    list.compact(kind);
}

void Engine::endOfFrame() {
    if (!sequences_.empty()) resumeSequences(WaitKind::EndOfFrame);
    // Expired entries go to the ordinary destroy queue, so they are destroyed by the flush below
    // in this same frame. After an erase the next entry slides into position i, so i stays. A
    // handle that reads null means the object has already gone.
    for (size_t i = 0; i < timedDestroys_.size();) {
        if (time_ + kTimeEpsilon >= timedDestroys_[i].at) {
            Handle<Object> h = timedDestroys_[i].object;
            timedDestroys_.erase(timedDestroys_.begin() + static_cast<long>(i));
            if (Object* o = h.get()) destroy(o);
        } else {
            ++i;
        }
    }
    for (EngineSystem* s : systemsFor(detail::SystemEndFrame)) s->endFrame();
    if (!destroyQueue_.empty() || !sequences_.empty()) flushDestroys();

    // With four frames in total, the first brings progress to 0.225 and the fourth to 0.9. It is
    // held there until activation is allowed, then jumps to 1.
    for (auto& op : asyncOps_) {
        if (op->done_) continue;
        if (op->framesLeft_ > 0) --op->framesLeft_;
        float p = 0.9f * static_cast<float>(op->framesTotal_ - op->framesLeft_) /
                  static_cast<float>(op->framesTotal_);
        op->progress_ = std::min(p, 0.9f);
        // Only one scene can be pending, so a second operation that is ready in the same frame, or
        // one that meets a plain load request, waits for a later frame.
        if (op->framesLeft_ == 0 && op->allowSceneActivation && !pendingScene_) {
            pendingScene_ = SceneRegistry::find(op->scene_);
            op->done_ = true;
            op->progress_ = 1.0f;
        }
    }
    asyncOps_.erase(std::remove_if(asyncOps_.begin(), asyncOps_.end(),
                                   [](const auto& op) { return op->done_; }),
                    asyncOps_.end());

    if (const SceneEntry* next = pendingScene_) {
        // Cleared before the switch, because an Awake in the new scene may ask for another load.
        // That request then survives until the end of the next frame.
        pendingScene_ = nullptr;
        switchScene(*next);
    }
    if (!sequences_.empty()) compactSequences();
    // Comes after the scene switch, whose teardown and wake callbacks may still use the storage.
    if (storage_) storage_->FlushFrame();
}

// ---------------------------------------------------------------------------
// Scenes

Scene* Engine::targetScene() const {
    // Objects can be created before a scene has been loaded. The first one makes an untitled scene
    // to hold them.
    if (!active_) {
        auto* self = const_cast<Engine*>(this);
        self->active_ = std::make_unique<Scene>("Untitled", -1);
    }
    return active_.get();
}

// Only records the request; the switch happens in endOfFrame, so the caller's objects stay alive
// for the rest of the frame. A later request in the same frame replaces this one, while an unknown
// name leaves an earlier request in place.
void Engine::loadScene(std::string_view name) {
    const SceneEntry* e = SceneRegistry::find(name);
    if (!e) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    pendingScene_ = e;
}

void Engine::loadScene(int buildIndex) {
    const SceneEntry* e = SceneRegistry::find(buildIndex);
    if (!e) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it has not been added to the build settings");
        return;
    }
    pendingScene_ = e;
}

std::shared_ptr<AsyncOperation> Engine::loadSceneAsync(std::string_view name) {
    const SceneEntry* e = SceneRegistry::find(name);
    if (!e) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = e->name;
    // At least one frame, since progress is divided by this number.
    op->framesTotal_ = std::max(1, asyncLoadFrames);
    op->framesLeft_ = op->framesTotal_;
    asyncOps_.push_back(op);
    return op;
}

// Switches inside the call instead of at the end of the frame, and throws for an unknown name
// where loadScene logs. The caller must not be running in an object of the active scene that it
// still needs afterwards.
void Engine::loadSceneNow(std::string_view name) {
    const SceneEntry* e = SceneRegistry::find(name);
    if (!e) throw std::invalid_argument("unknown scene: " + std::string(name));
    switchScene(*e);
}

void Engine::loadSceneNow(const SceneEntry& entry) { switchScene(entry); }

void Engine::loadSceneNow(std::string name, const SceneBuilder& build) {
    if (active_) unloadScene(active_);
    buildScene(std::move(name), -1, build);
}

void Engine::switchScene(const SceneEntry& entry) {
    if (active_) unloadScene(active_);
    // Destroyed survivors are freed at each switch; their handles read null from now on.
    for (auto& obj : persistent_->objects_) (void)obj;
    persistent_->objects_.erase(
        std::remove_if(persistent_->objects_.begin(), persistent_->objects_.end(),
                       [](const std::shared_ptr<GameObject>& g) { return g->destroyed(); }),
        persistent_->objects_.end());
    // Frees the components destroyed one by one on persistent objects. They were kept until now so
    // that pointers to them stayed usable.
    persistent_->graveyard_.clear();
    buildScene(entry.name, entry.buildIndex, entry.build);
}

void Engine::buildScene(std::string name, int index, const SceneBuilder& build) {
    active_ = std::make_unique<Scene>(std::move(name), index);
    // While this is set, adding components, instantiating and switching objects on or off run no
    // lifecycle callbacks. The first Awake therefore sees a scene whose objects are all in place.
    loading_ = true;
    try {
        if (build) build();
    } catch (const std::exception& e) {
        Log::Error("Exception while building scene '" + active_->name() + "': " + e.what());
    }
    loading_ = false;
    wakeTrees(active_->roots_);
    for (auto& listener : sceneLoadedListeners_) listener(*active_);
}

void Engine::unloadScene(std::unique_ptr<Scene>& scene) {
    // Systems are told first, while the scene's objects are still whole and can be inspected.
    for (EngineSystem* s : systemsFor(detail::SystemSceneWillUnload)) s->sceneWillUnload(*scene);
    // The scene is about to be freed, and flushDestroys would otherwise use this pointer
    // afterwards.
    scenesWithDeadRoots_.erase(
        std::remove(scenesWithDeadRoots_.begin(), scenesWithDeadRoots_.end(), scene.get()),
        scenesWithDeadRoots_.end());
    // A copy, because destroyTreeNow takes each root out of the scene's own list. A root may also
    // be destroyed by an earlier root's callback, hence the check.
    auto roots = scene->roots_;
    for (GameObject* root : roots)
        if (!root->destroyed()) destroyTreeNow(*root);
    // Anything still listed (detached during destruction) goes too.
    for (auto& obj : scene->objects_)
        if (!obj->destroyed()) destroyTreeNow(*obj);
    // The list holds plain pointers into the scene, which would dangle once it is freed.
    pendingStarts_.erase(std::remove_if(pendingStarts_.begin(), pendingStarts_.end(),
                                        [&](Component* c) {
                                            return !c->gameObject() ||
                                                   c->gameObject()->scene() == scene.get();
                                        }),
                         pendingStarts_.end());
    // Outside a sequence pass this frees the coroutine frames of the destroyed owners while the
    // owners' memory still exists, as locals in a frame may refer to them.
    compactSequences();
    scene.reset();
}

void Engine::dontDestroyOnLoad(GameObject* object) {
    // The whole tree moves, from its topmost object, even if a child was passed in. Objects that
    // are already persistent, or in the asset store, stay where they are.
    Transform* root = object->transform()->root();
    GameObject* go = root->gameObject();
    Scene* from = go->scene();
    if (!from || from == persistent_.get() || from->isAssetStore()) return;
    auto& roots = from->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
    persistent_->roots_.push_back(go);
    Transform::moveSubtree(*go, *from, *persistent_);
}

// ---------------------------------------------------------------------------
// Objects

GameObject* Engine::createObject(std::string name, Transform* parent, Scene* scene) {
    auto go = std::make_shared<GameObject>(std::move(name));
    // A parent decides the scene, whatever was passed, so a tree does not span two scenes. Without
    // either, the active scene is used.
    Scene* s = parent ? parent->gameObject()->scene() : (scene ? scene : targetScene());
    go->scene_ = s;
    s->objects_.push_back(go);

    auto t = std::make_shared<Transform>();
    t->classInfo_ = &ClassInfo::of<Transform>();
    t->serial_ = nextSerial_++;
    // The transform is set up by hand and counts as awake from the start. A later wake pass then
    // goes straight to becomeLive for it.
    t->awoken_ = true;
    go->transform_ = t.get();
    go->attachComponent(std::move(t));

    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
    } else {
        s->roots_.push_back(go.get());
        // Roots in the asset store start inactive, which keeps lifecycle callbacks away from
        // templates.
        go->activeInHierarchy_ = !s->isAssetStore();
    }
    return go.get();
}

Component* Engine::addComponent(GameObject& object, const ClassInfo& cls) {
    if (!cls.create) {
        Log::Error("Cannot add component '" + cls.name + "': it cannot be created");
        return nullptr;
    }
    std::shared_ptr<Component> c = cls.create();
    // Must be set before the wake below, which reads the class's hooks through this pointer.
    c->classInfo_ = &cls;
    c->serial_ = nextSerial_++;
    Component* raw = c.get();
    object.attachComponent(std::move(c));
    // On an active object outside a load, Awake and OnEnable run before this returns, while Start
    // waits for the next round of pending starts. During a load the wake pass at its end takes
    // over.
    if (!loading_ && object.activeInHierarchy_) wakeComponent(*raw);
    return raw;
}

GameObject* Engine::instantiate(const GameObject& original, Transform* parent) {
    // Maps each original object, transform and component to its copy. It has to be complete before
    // references are fixed, since a component may refer to one that is copied after it.
    std::map<const Object*, Object*> copies;
    std::vector<Component*> made;

    std::function<GameObject*(const GameObject&, Transform*, bool)> copyTree =
        [&](const GameObject& src, Transform* into, bool isRoot) -> GameObject* {
        std::string name = isRoot ? src.name() + "(Clone)" : src.name();
        Scene* scene = into ? nullptr : targetScene();
        GameObject* go = createObject(std::move(name), into, scene);
        go->tag_ = src.tag_;
        go->layer_ = src.layer_;
        go->activeSelf_ = src.activeSelf_;
        bool parentActive =
            into ? into->gameObject()->activeInHierarchy() : !go->scene_->isAssetStore();
        // Computed again because createObject set the flag before activeSelf_ was copied. The
        // parent is finished before its children are made, so they read the right value.
        go->activeInHierarchy_ = parentActive && go->activeSelf_;
        Transform* t = go->transform_;
        t->localPosition_ = src.transform_->localPosition_;
        t->localRotation_ = src.transform_->localRotation_;
        t->localScale_ = src.transform_->localScale_;
        copies[&src] = go;
        copies[src.transform_] = t;
        for (const auto& c : src.components_) {
            if (c.get() == src.transform_ || c->destroyed()) continue;
            const ClassInfo& cls = c->classInfo();
            if (!cls.clone) {
                Log::Error("Cannot copy component '" + cls.name + "' of '" + src.name() + "'");
                continue;
            }
            // The clone runs the class's copy constructor, which leaves a fresh serial and
            // lifecycle state, so the copy gets its own Awake and Start. Only whether it is
            // enabled carries over.
            std::shared_ptr<Component> copy = cls.clone(*c);
            copy->classInfo_ = &cls;
            copy->serial_ = nextSerial_++;
            copies[c.get()] = copy.get();
            made.push_back(copy.get());
            go->attachComponent(std::move(copy));
        }
        for (Transform* child : src.transform_->children_)
            if (!child->gameObject()->destroyed()) copyTree(*child->gameObject(), t, false);
        return go;
    };

    GameObject* root = copyTree(original, parent, true);
    // A reference to something inside the copied tree is turned to its copy; one that points
    // outside keeps its target.
    ClassInfo::RemapFn remap = [&](Object* o) -> Object* {
        auto it = copies.find(o);
        return it == copies.end() ? o : it->second;
    };
    // Goes up the chain of base classes, so references declared by a parent class are fixed too.
    for (Component* c : made)
        for (const ClassInfo* cls = &c->classInfo(); cls; cls = cls->base)
            for (auto& fix : cls->refRemaps) fix(*c, remap);
    // Waking comes last, so Awake sees the finished tree with its references already turned to the
    // copies.
    if (!loading_ && root->activeInHierarchy_) wakeTree(*root);
    return root;
}

// Queues the object for the flush at the end of the frame and leaves it usable until then. With a
// delay the request is parked as a handle and comes back through this method when due; a delay of
// zero or less means this frame.
void Engine::destroy(Object* object, float delay) {
    if (!object || object->destroyed()) return;
    if (delay > 0) {
        timedDestroys_.push_back({Handle<Object>(object), time_ + static_cast<double>(delay)});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->scene_ && go->scene_->isAssetStore()) {
            Log::Error("Destroying assets is not permitted to avoid data loss ('" + go->name() +
                       "')");
            return;
        }
        // Several requests for one object in a frame lead to a single teardown.
        if (go->destroyQueued_) return;
        go->destroyQueued_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        // The engine reads an object's transform without checking it, so a transform can go only
        // together with its object.
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Can't destroy Transform component of '" + c->objectName() +
                       "'. Destroy the GameObject instead");
            return;
        }
        if (c->destroyQueued_) return;
        c->destroyQueued_ = true;
    }
    destroyQueue_.push_back(Handle<Object>(object));
}

void Engine::destroyImmediate(Object* object) {
    if (!object || object->destroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        destroyTreeNow(*go);
    else if (auto* c = dynamic_cast<Component*>(object); c && !dynamic_cast<Transform*>(c))
        destroyComponentNow(*c);
}

void Engine::flushDestroys() {
    while (!destroyQueue_.empty()) {
        std::vector<Handle<Object>> batch;
        // The batch is taken out first because OnDestroy may queue more objects. Those fill the
        // emptied queue and are handled by the next round, still within this flush.
        batch.swap(destroyQueue_);
        for (auto& h : batch) {
            Object* o = h.get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                destroyTreeNow(*go, true);
            else if (auto* c = dynamic_cast<Component*>(o))
                destroyComponentNow(*c);
        }
        // Removes the dead roots of a scene in one sweep after the batch, which completes what
        // destroyTreeNow left undone when told to defer.
        for (Scene* scene : scenesWithDeadRoots_) {
            auto& roots = scene->roots_;
            roots.erase(std::remove_if(roots.begin(), roots.end(),
                                       [](const GameObject* g) { return g->destroyed(); }),
                        roots.end());
        }
        scenesWithDeadRoots_.clear();
    }
    compactSequences();
}

void Engine::destroyTreeNow(GameObject& root, bool deferRootRemoval) {
    // Collected up front, parents before children, so callbacks that change the hierarchy do not
    // disturb the passes below.
    std::vector<GameObject*> tree;
    std::function<void(GameObject&)> collect = [&](GameObject& g) {
        tree.push_back(&g);
        for (Transform* c : g.transform_->children_) collect(*c->gameObject());
    };
    collect(root);
    // OnDisable over the subtree first, then OnDestroy, as deactivation then teardown.
    for (GameObject* g : tree) {
        g->activeInHierarchy_ = false;
        // A copy of the shared pointers: a callback may remove components from this object, and
        // the copy keeps them alive while the loop runs.
        auto comps = g->components_;
        for (auto& c : comps) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) stopAllSequences(*b);
            loseLive(*c);
        }
    }
    for (GameObject* g : tree) {
        auto comps = g->components_;
        // OnDestroy goes only to components that had their Awake, so a component on an object that
        // was never active gets neither.
        for (auto& c : comps)
            if (c->awoken_ && (hooksOf(*c) & HookOnDestroy)) {
                auto* b = static_cast<Behaviour*>(c.get());
                guarded(c.get(), "OnDestroy", [b] { b->OnDestroy(); });
            }
    }
    // Marking waits until each OnDestroy in the tree has run, so the callbacks still find one
    // another undestroyed.
    for (GameObject* g : tree) {
        for (auto& c : g->components_) {
            dropOwnedBy(*c);
            c->markDestroyed();
        }
        g->markDestroyed();
    }
    // Detach the root; the subtree stays owned by its scene until that unloads.
    Transform* t = root.transform_;
    if (t->parent_) {
        auto& sib = t->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), t), sib.end());
        t->parent_ = nullptr;
    } else if (root.scene_ && !deferRootRemoval) {
        auto& roots = root.scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), &root), roots.end());
    } else if (root.scene_) {
        // Left in the scene's roots, marked destroyed, until the batch is through: removing
        // each at once made destroying N roots cost N squared.
        if (std::find(scenesWithDeadRoots_.begin(), scenesWithDeadRoots_.end(), root.scene_) ==
            scenesWithDeadRoots_.end())
            scenesWithDeadRoots_.push_back(root.scene_);
    }
}

// Same order as for a tree: OnDisable if it was live, then OnDestroy if it was awake, and only
// then the destroyed mark.
void Engine::destroyComponentNow(Component& c) {
    loseLive(c);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) stopAllSequences(*b);
    if (c.awoken_ && (hooksOf(c) & HookOnDestroy)) {
        auto* b = static_cast<Behaviour*>(&c);
        guarded(&c, "OnDestroy", [b] { b->OnDestroy(); });
    }
    dropOwnedBy(c);
    c.markDestroyed();
    GameObject* go = c.gameObject_;
    if (!go) return;
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        // The component moves to the scene's graveyard instead of being freed, since the caller
        // may be one of its own methods. It lives there until the scene lets go.
        if (go->scene_) go->scene_->graveyard_.push_back(*it);
        list.erase(it);
    }
}

std::vector<GameObject*> Engine::allObjects(bool includeInactive) const {
    std::vector<GameObject*> out;
    // The active scene comes first and the persistent one second. Templates in the asset store are
    // not searched.
    for (Scene* s : {active_.get(), persistent_.get()}) {
        if (!s) continue;
        for (auto& g : s->objects_)
            if (!g->destroyed() && (includeInactive || g->activeInHierarchy_))
                out.push_back(g.get());
    }
    return out;
}

// Stops at the first match and builds no list, unlike allObjects. The context pointer goes to the
// test unchanged, so a plain function can receive search data.
GameObject* Engine::findObject(bool includeInactive,
                              bool (*test)(const GameObject&, const void*),
                              const void* context) const {
    for (Scene* s : {active_.get(), persistent_.get()}) {
        if (!s) continue;
        for (auto& g : s->objects_)
            if (!g->destroyed() && (includeInactive || g->activeInHierarchy_) &&
                test(*g, context))
                return g.get();
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Lifecycle

void Engine::wakeTree(GameObject& root) { wakeTrees({&root}); }

void Engine::wakeTrees(const std::vector<GameObject*>& roots) {
    std::vector<Component*> order;
    std::function<void(GameObject&)> collect = [&](GameObject& g) {
        // An inactive object hides its whole subtree; its components wake when it is activated.
        if (!g.activeInHierarchy_) return;
        for (auto& c : g.components_) order.push_back(c.get());
        for (Transform* child : g.transform_->children_) collect(*child->gameObject());
    };
    for (GameObject* root : roots) collect(*root);
    // Sorted across all the roots together, so a low execution order in the last tree still
    // precedes a higher one in the first. Equal orders keep the walk's sequence, parents before
    // children.
    std::stable_sort(order.begin(), order.end(), [](const Component* a, const Component* b) {
        return a->classInfo().executionOrder < b->classInfo().executionOrder;
    });
    // An Awake may destroy components further down the list. Handles let the loop notice that,
    // where plain pointers would not.
    std::vector<Handle<Component>> handles(order.begin(), order.end());
    for (auto& h : handles) {
        Component* c = h.get();
        // Tested again at each turn, since an earlier callback may have switched the object off.
        if (!c || !c->gameObject_->activeInHierarchy_) continue;
        if (!c->awoken_)
            wakeComponent(*c);
        else if (c->enabled_)
            becomeLive(*c);
    }
}

void Engine::wakeComponent(Component& c) {
    if (c.awoken_) return;
    // Set before the call, so activating the object from inside Awake cannot run it twice. A
    // disabled component gets its Awake as well; only becoming live depends on the flag.
    c.awoken_ = true;
    if (hooksOf(c) & HookAwake) {
        auto* b = static_cast<Behaviour*>(&c);
        guarded(&c, "Awake", [b] { b->Awake(); });
    }
    // Awake may have destroyed or disabled the component, or switched its object off, so each
    // condition is read afterwards.
    if (!c.destroyed() && c.enabled_ && c.gameObject_->activeInHierarchy_) becomeLive(c);
}

void Engine::becomeLive(Component& c) {
    if (c.live_ || c.destroyed()) return;
    // Set before any callback, so a nested request to become live returns at once.
    c.live_ = true;
    // A component joins the tick lists once started (below, or after its Start).
    if (c.started_) addToTicks(c);
    bool behaviour = isBehaviour(c);
    // A behaviour that is switched off and on again before its Start is still in the queue, and
    // startQueued_ keeps it from being entered twice.
    if (behaviour && !c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStarts_.push_back(&c);
    }
    c.onBecameLive();
    if (behaviour && (hooksOf(c) & HookOnEnable)) {
        auto* b = static_cast<Behaviour*>(&c);
        guarded(&c, "OnEnable", [b] { b->OnEnable(); });
    }
}

void Engine::loseLive(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    // Unlisting comes before the callbacks, so a pass in progress skips this component from here
    // on. The started flag is kept, and Start does not run again when the component returns.
    removeFromTicks(c);
    c.onLostLive();
    if (hooksOf(c) & HookOnDisable) {
        auto* b = static_cast<Behaviour*>(&c);
        guarded(&c, "OnDisable", [b] { b->OnDisable(); });
    }
}

void Engine::addToTicks(Component& c) {
    unsigned h = hooksOf(c);
    // Only overridden hooks get a listing, so passes make no empty calls. The slot test keeps a
    // component from being listed twice for one hook.
    auto join = [&](unsigned hook, TickKind kind) {
        if ((h & hook) && c.tickSlot_[kind] == -1) ticks_[kind]->add(&c, kind);
    };
    join(HookUpdate, TickUpdate);
    join(HookFixedUpdate, TickFixed);
    join(HookLateUpdate, TickLate);
    join(HookOnGUI, TickGui);
}

void Engine::removeFromTicks(Component& c) {
    for (int k = 0; k < 4; ++k)
        if (c.tickSlot_[k] != -1) ticks_[k]->remove(&c, k);
}

void Engine::objectActivationChanged(GameObject& object) {
    Transform* parent = object.transform_->parent_;
    bool parentActive = parent ? parent->gameObject()->activeInHierarchy_
                               : !(object.scene_ && object.scene_->isAssetStore());
    setHierarchyActive(object, parentActive);
}

void Engine::setHierarchyActive(GameObject& object, bool parentActive) {
    bool now = parentActive && object.activeSelf_ && !object.destroyed();
    if (object.scene_ && object.scene_->isAssetStore()) now = false;
    // A child's state follows from its own flag and its parent's state, so when nothing changes
    // here nothing below changes either. A child with its own flag off stays inactive when the
    // parent is switched on, and the walk ends there.
    if (now == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = now;
    if (loading_) {
        // The load's wake pass handles components; only the flags change now.
        for (Transform* child : object.transform_->children_)
            setHierarchyActive(*child->gameObject(), now);
        return;
    }
    // Snapshots, in room kept per depth of nested activations (a callback may switch other
    // objects on or off, or change this one's components and children).
    if (activationDepth_ == activationScratch_.size()) activationScratch_.emplace_back();
    ActivationScratch& scratch = activationScratch_[activationDepth_];
    // Lowers the depth on every way out, including an exception. The outermost call uses scratch
    // entry 0, and a nested one, from a callback or a child, uses entry 1.
    struct Depth {
        size_t& depth;
        ~Depth() { --depth; }
    } depth{++activationDepth_};
    auto& comps = scratch.components;
    comps.assign(object.components_.begin(), object.components_.end());
    if (now) {
        for (auto& c : comps) {
            // A callback may have switched the object off again. The nested call has then already
            // dealt with the components that were live, so the rest must not be woken.
            if (!object.activeInHierarchy_) break;
            if (c->destroyed()) continue;
            if (!c->awoken_)
                wakeComponent(*c);
            else if (c->enabled_)
                becomeLive(*c);
        }
    } else {
        // Runs for disabled behaviours too, since their sequences keep going until the object
        // itself is switched off.
        for (auto& c : comps) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) stopAllSequences(*b);
            loseLive(*c);
        }
    }
    auto& children = scratch.children;
    children.assign(object.transform_->children_.begin(), object.transform_->children_.end());
    // Passes the flag as it stands now rather than the local value, so children follow a change
    // made by the callbacks above.
    for (Transform* child : children)
        setHierarchyActive(*child->gameObject(), object.activeInHierarchy_);
    // Empties the scratch but keeps its room, so later activations at this depth need not
    // allocate.
    children.clear();
    comps.clear();
}

void Engine::componentEnabledChanged(Component& c) {
    // In these cases the stored flag is enough: the wake pass or the next activation reads it when
    // the component's turn comes.
    if (!c.gameObject_ || !c.gameObject_->activeInHierarchy_ || loading_ || !c.awoken_) return;
    if (c.enabled_)
        becomeLive(c);
    else
        loseLive(c);
}

// ---------------------------------------------------------------------------
// Calls by name and failures

bool Engine::callMethod(Component& component, std::string_view method, const MethodArg& arg) {
    // The lookup is by registered name. The result tells only whether the class has such a method,
    // not how the call went.
    const MethodInfo* m = component.classInfo().findMethod(method);
    if (!m) return false;
    guarded(&component, m->name.c_str(), [&] { m->call(component, arg); });
    return true;
}

void Engine::logException(Component* component, std::string_view callback, std::string_view what) {
    // A failure without a component is logged under the name engine. For class Door, callback
    // Start, object path Gate and text boom, the line reads: Exception in Door.Start on 'Gate':
    // boom.
    std::string where = component ? component->classInfo().name : std::string("engine");
    std::string object =
        component && component->gameObject() ? component->gameObject()->path() : "";
    Log::Error("Exception in " + where + "." + std::string(callback) +
               (object.empty() ? "" : " on '" + object + "'") + ": " + std::string(what));
}

// ---------------------------------------------------------------------------
// Sequences

int Engine::startSequence(Behaviour& owner, Sequence sequence, std::string name) {
    // Zero means that nothing was started, either because the sequence is empty or because the
    // owner is not on an active object.
    if (!sequence.valid()) return 0;
    if (!owner.gameObject() || !owner.gameObject()->activeInHierarchy() || owner.destroyed()) {
        Log::Error("Coroutine couldn't be started because the game object '" +
                   (owner.gameObject() ? owner.gameObject()->name() : std::string()) +
                   "' is inactive!");
        return 0;
    }
    std::unique_ptr<RunningSequence> run;
    if (sequencePool_.empty()) {
        run = std::make_unique<RunningSequence>();
    } else {
        run = std::move(sequencePool_.back());
        sequencePool_.pop_back();
        *run = RunningSequence{};
    }
    run->owner = &owner;
    run->name = std::move(name);
    // The engine takes over the coroutine frame here and has to destroy it itself, in
    // compactSequences or in the destructor.
    run->handle = sequence.release();
    run->handle.promise().owner = &owner;
    run->id = nextSequenceId_++;
    RunningSequence* raw = run.get();
    sequences_.push_back(std::move(run));
    // The body runs up to its first wait before this method returns. It may start other sequences
    // and make the list grow, but the entry is held by pointer, so raw stays valid.
    resume(*raw);
    return raw->id;
}

void Engine::resume(RunningSequence& s) {
    // The cached summary of waits is dropped on both sides of the call: the body can start a
    // nested pass that rebuilds it, and afterwards this sequence has a different wait.
    sequenceWaitsKnown_ = false;
    s.running = true;
    // While the depth is above zero compactSequences does nothing, so no frame on the stack is
    // freed even if its owner is destroyed by the body.
    ++sequencePassDepth_;
    s.handle.resume();
    --sequencePassDepth_;
    s.running = false;
    sequenceWaitsKnown_ = false;
    auto& p = s.handle.promise();
    // The coroutine keeps its exception in the promise. It is rethrown here only to read its text,
    // and the sequence ends.
    if (p.error) {
        std::exception_ptr error = p.error;
        p.error = nullptr;
        s.stopped = sequenceEnded_ = true;
        std::string label = "sequence" + (s.name.empty() ? std::string() : " " + s.name);
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            logException(s.owner, label, e.what());
        } catch (...) {
            logException(s.owner, label, "unknown exception");
        }
    }
    if (p.finished) s.stopped = sequenceEnded_ = true;
}

bool Engine::sequenceDue(const RunningSequence& s, WaitKind phase) const {
    if (s.stopped || s.running) return false;
    const WaitState& w = s.handle.promise().wait;
    switch (w.kind) {
        case WaitKind::ScaledTime:
            // Both the frame and the clock must have moved on. A wait stored with frame 10 and
            // target 2.0 is due in the first update phase from frame 11 on with time at 2.0, give
            // or take the epsilon.
            return phase == WaitKind::None && frameCount_ > w.frame &&
                   time_ + kTimeEpsilon >= w.target;
        case WaitKind::RealTime:
            return phase == WaitKind::None && frameCount_ > w.frame &&
                   realtime_ + kTimeEpsilon >= w.target;
        case WaitKind::NextFrame:
            return phase == WaitKind::None && frameCount_ > w.frame;
        case WaitKind::FixedStep:
            return phase == WaitKind::FixedStep && fixedStepCounter_ > w.frame;
        case WaitKind::EndOfFrame:
            // Needs no frame check: a sequence that waits for the end of the frame again has
            // already been passed by the loop and is picked up in the next frame.
            return phase == WaitKind::EndOfFrame;
        case WaitKind::Until:
            return phase == WaitKind::None && frameCount_ > w.frame;
        case WaitKind::Child: {
            if (phase != WaitKind::None) return false;
            for (auto& other : sequences_)
                if (other->id == w.child) return other->stopped;
            // A child that is no longer listed has ended and been compacted away, so the wait is
            // over.
            return true;
        }
        case WaitKind::None:
            return phase == WaitKind::None;
    }
    return false;
}

// A quick test that spares the walk over the list when nothing can be due. It may answer no
// without need, for instance because of a stopped entry, but a yes has to be certain, or a
// sequence would miss its turn.
bool Engine::noSequenceDue(WaitKind phase) {
    SequenceWaits& w = sequenceWaits_;
    if (!sequenceWaitsKnown_) {
        constexpr double never = std::numeric_limits<double>::infinity();
        // With scaled targets at 3.0 and 5.0, and no other waits, the update phase is skipped
        // until the clock reaches 3.0.
        w = {never, never, false, false, false};
        for (const auto& s : sequences_) {
            const WaitState& wait = s->handle.promise().wait;
            switch (wait.kind) {
                case WaitKind::ScaledTime:
                    if (wait.target < w.earliestScaled) w.earliestScaled = wait.target;
                    break;
                case WaitKind::RealTime:
                    if (wait.target < w.earliestReal) w.earliestReal = wait.target;
                    break;
                case WaitKind::FixedStep:
                    w.fixedWaits = true;
                    break;
                case WaitKind::EndOfFrame:
                    w.endWaits = true;
                    break;
                default:
                    // The remaining kinds have no target time to compare, so one of them is enough
                    // to have the list walked every frame.
                    w.frameWaits = true;
                    break;
            }
        }
        sequenceWaitsKnown_ = true;
    }
    // As sequenceDue: a timed wait is due once the clock is within kTimeEpsilon of its target.
    switch (phase) {
        case WaitKind::None:
            return !w.frameWaits && time_ + kTimeEpsilon < w.earliestScaled &&
                   realtime_ + kTimeEpsilon < w.earliestReal;
        case WaitKind::FixedStep:
            return !w.fixedWaits;
        case WaitKind::EndOfFrame:
            return !w.endWaits;
        default:
            return false;
    }
}

void Engine::resumeSequences(WaitKind phase) {
    if (sequences_.empty()) return;
    if (noSequenceDue(phase)) {
        // Sequences may have been stopped from outside since the last pass and still need to be
        // freed.
        compactSequences();
        return;
    }
    // The size is read at each turn because a resumed body may append new sequences.
    for (size_t i = 0; i < sequences_.size(); ++i) {
        RunningSequence* s = sequences_[i].get();
        if (!sequenceDue(*s, phase)) continue;
        const WaitState& w = s->handle.promise().wait;
        // The condition is asked once per frame. While it is false, or if there is none, the
        // sequence goes on waiting.
        if (w.kind == WaitKind::Until) {
            bool ready = false;
            guarded(s->owner, "sequence wait", [&] { ready = w.until && w.until(); });
            if (!ready) continue;
        }
        resume(*s);
    }
    compactSequences();
}

void Engine::compactSequences() {
    // Outside a pass no sequence is running, so the ended ones are the stopped ones, and
    // there are some only when one was stopped since the last compaction.
    if (sequencePassDepth_ > 0 || !sequenceEnded_) return;
    // Cleared before any frame is freed, so a sequence stopped by a local's destructor below sets
    // it again and is not forgotten.
    sequenceEnded_ = false;
    auto finished = [](const std::unique_ptr<RunningSequence>& s) {
        return s->stopped && !s->running;
    };
    auto first = std::find_if(sequences_.begin(), sequences_.end(), finished);
    if (first == sequences_.end()) return;
    // The ended ones leave in order and keep their entries for later sequences; the room of
    // the list of their frames is kept too (taken here: freeing a frame may start and end
    // sequences).
    std::vector<Sequence::handle_type> dead;
    dead.swap(deadFrames_);
    // From here kept is the place for the next survivor. With four entries and the second ended,
    // kept starts at 1, the third moves to 1, the fourth to 2, and the list shrinks to three.
    size_t kept = static_cast<size_t>(first - sequences_.begin());
    for (size_t i = kept; i < sequences_.size(); ++i) {
        std::unique_ptr<RunningSequence>& s = sequences_[i];
        if (finished(s)) {
            dead.push_back(s->handle);
            // The pooled entry must not keep a handle to a frame that is about to be destroyed.
            s->handle = {};
            sequencePool_.push_back(std::move(s));
        } else {
            sequences_[kept] = std::move(s);
            ++kept;
        }
    }
    sequences_.resize(kept);
    // Frames are freed after the list is consistent: their locals may own sequences.
    for (auto h : dead)
        if (h) h.destroy();
    dead.clear();
    // Gives the room back for the next compaction, which can also be one nested in the
    // destructions above.
    if (deadFrames_.empty()) deadFrames_.swap(dead);
}

void Engine::stopSequence(Behaviour& owner, std::string_view name) {
    // Stops each sequence of this owner that carries the name, not just the first. Unnamed
    // sequences match an empty name.
    for (auto& s : sequences_)
        if (s->owner == &owner && !s->stopped && s->name == name)
            s->stopped = sequenceEnded_ = true;
}

void Engine::stopAllSequences(Behaviour& owner) {
    for (auto& s : sequences_)
        if (s->owner == &owner) s->stopped = sequenceEnded_ = true;
}

int Engine::runningSequenceCount(const Behaviour& owner) const {
    int n = 0;
    for (auto& s : sequences_)
        if (s->owner == &owner && !s->stopped) ++n;
    return n;
}

// ---------------------------------------------------------------------------
// Delayed invocations

void Engine::invoke(Behaviour& owner, std::string_view method, float delay, float rate) {
    auto inv = std::make_unique<PendingInvoke>();
    inv->owner = &owner;
    inv->method = std::string(method);
    // A negative delay counts as zero. The method name is not looked up until the invocation is
    // due, so a wrong name shows only then.
    inv->at = time() + static_cast<double>(std::max(0.0f, delay));
    inv->rate = rate;
    invokes_.push_back(std::move(inv));
}

// An empty name cancels all of the owner's invocations. Entries are only marked, because the
// caller may be running inside runInvokes.
void Engine::cancelInvoke(Behaviour& owner, std::string_view method) {
    for (auto& inv : invokes_)
        if (inv->owner == &owner && (method.empty() || inv->method == method))
            inv->cancelled = true;
}

bool Engine::isInvoking(const Behaviour& owner, std::string_view method) const {
    for (auto& inv : invokes_)
        if (inv->owner == &owner && !inv->cancelled && (method.empty() || inv->method == method))
            return true;
    return false;
}

void Engine::runInvokes() {
    if (invokes_.empty()) return;
    // Tells dropOwnedBy to leave the list alone, since this loop still uses its indices and the
    // current entry.
    invokePass_ = true;
    // Fixed in advance, so invocations added by the called methods wait for the next frame even
    // with no delay.
    size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        PendingInvoke* inv = invokes_[i].get();
        // A repeating invocation catches up within the frame. Due at 1.0 with a rate of 0.25 and
        // the clock at 1.6, it is called three times and is next due at 1.75. The limit of 1000
        // calls stops a tiny rate from stalling the frame.
        for (int guard = 0; guard < 1000 && !inv->cancelled && time_ + kTimeEpsilon >= inv->at;
             ++guard) {
            // The entry is moved on or retired before the call, so a method that cancels its own
            // repetition has the last word, and a single call no longer counts as pending while it
            // runs.
            if (inv->rate > 0)
                inv->at += static_cast<double>(inv->rate);
            else
                inv->cancelled = true;
            Behaviour* owner = inv->owner;
            if (!callMethod(*owner, inv->method, {})) {
                Log::Error("Trying to Invoke method: " + owner->classInfo().name + "." +
                           inv->method + " couldn't be called.");
                // A missing method would fail at every repetition, so the invocation is dropped
                // after one message.
                inv->cancelled = true;
            }
        }
    }
    invokePass_ = false;
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [](const auto& inv) { return inv->cancelled; }),
                   invokes_.end());
}

// Sequences and invocations hold plain pointers to their owner, so they are ended before the
// component is marked destroyed. Sequences are only marked here and freed by the next compaction.
void Engine::dropOwnedBy(Component& c) {
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b) return;
    for (auto& s : sequences_)
        if (s->owner == b) s->stopped = sequenceEnded_ = true;
    for (auto& inv : invokes_)
        if (inv->owner == b) inv->cancelled = true;
    // Outside a pass the entries can be erased at once; during one, runInvokes erases them when it
    // finishes.
    if (!invokePass_)
        invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                      [](const auto& inv) { return inv->cancelled; }),
                       invokes_.end());
}

}  // namespace engine
