// Lifecycle order: scene load, activation, enabling, instantiate, destroy, tick lists.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::calls;

namespace {

// Logs "object.callback" in the shared list, so probes of one class on different objects can be
// told apart and their order compared across objects.
void record(const Component* c, const char* callback) {
    calls().push_back(c->objectName() + "." + callback);
}

// Logs each callback it overrides, so one list shows both which callbacks ran and in what order.
class Probe : public Behaviour {
  public:
    void Awake() override { record(this, "Awake"); }
    void OnEnable() override { record(this, "OnEnable"); }
    void Start() override { record(this, "Start"); }
    void Update() override { record(this, "Update"); }
    void LateUpdate() override { record(this, "LateUpdate"); }
    void OnDisable() override { record(this, "OnDisable"); }
    void OnDestroy() override { record(this, "OnDestroy"); }
    // Plain data, used to check that a destroyed component can still be read through a handle.
    int value = 7;
};

// Runs before every default-order class.
class EarlyProbe : public Behaviour {
  public:
    static constexpr int ExecutionOrder = -100;
    void Awake() override { record(this, "EarlyAwake"); }
    void Update() override { record(this, "EarlyUpdate"); }
};

// Overrides no callback, so its class must end up with no hooks.
class IdleComponent : public Behaviour {};

// Copies the log and empties it, so each check sees just the calls made since the one before. A
// test that skips some calls still has to take them, or they turn up in the next comparison.
std::vector<std::string> take() {
    auto out = calls();
    calls().clear();
    return out;
}

using Lines = std::vector<std::string>;

}  // namespace

class Lifecycle : public testing_support::EngineTest {};

TEST_F(Lifecycle, SceneLoadRunsAwakeAndOnEnableForAllBeforeAnyStart) {
    load([] {
        auto* a = GameObject::Create("A");
        a->addComponent<Probe>();
        auto* b = GameObject::Create("B", a->transform());
        b->addComponent<Probe>();
        auto* c = GameObject::Create("C");
        c->addComponent<Probe>();
        c->setActive(false);  // inactive at load: no Awake yet
        auto* d = GameObject::Create("D");
        d->addComponent<Probe>()->setEnabled(false);  // disabled at load: Awake only
        EXPECT_TRUE(calls().empty()) << "nothing wakes while the builder runs";
    });
    // OnEnable follows directly on Awake for each component, instead of waiting for all the
    // Awakes. C is inactive and logs nothing.
    EXPECT_EQ(take(), (Lines{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "D.Awake"}));
    step();
    // The frame runs in passes over all components: Start, then Update, then LateUpdate. D is
    // disabled and joins none of them.
    EXPECT_EQ(take(), (Lines{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate",
                             "B.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWakesInsideActivation) {
    GameObject* c = nullptr;
    load([&] {
        c = GameObject::Create("C");
        c->addComponent<Probe>();
        c->setActive(false);
    });
    step();
    EXPECT_TRUE(take().empty());
    c->setActive(true);
    // Awake and OnEnable run inside setActive itself, before any frame. Start waits for the next
    // step.
    EXPECT_EQ(take(), (Lines{"C.Awake", "C.OnEnable"}));
    step();
    EXPECT_EQ(take(), (Lines{"C.Start", "C.Update", "C.LateUpdate"}));
    c->setActive(false);
    c->setActive(true);
    EXPECT_EQ(take(), (Lines{"C.OnDisable", "C.OnEnable"})) << "Awake runs once";
}

TEST_F(Lifecycle, DisabledAtLoadStartsWhenFirstEnabled) {
    Probe* p = nullptr;
    load([&] {
        p = GameObject::Create("D")->addComponent<Probe>();
        p->setEnabled(false);
    });
    step(3);
    // Three frames pass without a Start. Being awake is not enough; the component also has to be
    // enabled.
    EXPECT_EQ(take(), (Lines{"D.Awake"}));
    p->setEnabled(true);
    EXPECT_EQ(take(), (Lines{"D.OnEnable"}));
    step();
    EXPECT_EQ(take(), (Lines{"D.Start", "D.Update", "D.LateUpdate"}));
}

namespace {
class Spawner : public Behaviour {
  public:
    GameObject* made = nullptr;
    void Update() override {
        // Spawns once, so later frames log just the spawned object's own calls.
        if (made) return;
        record(this, "Update");
        made = GameObject::Create("Spawned");
        made->addComponent<Probe>();
        // Together with "Update" above, this brackets addComponent in the log and shows that the
        // wake calls run inside it.
        record(this, "AfterAdd");
    }
};
}  // namespace

TEST_F(Lifecycle, ComponentAddedDuringUpdateWakesAtOnceAndUpdatesNextFrame) {
    load([] { GameObject::Create("S")->addComponent<Spawner>(); });
    step();
    // The new probe gets neither Start, Update nor LateUpdate in the frame that made it, although
    // LateUpdate comes after the point where it was added.
    EXPECT_EQ(take(), (Lines{"S.Update", "Spawned.Awake", "Spawned.OnEnable", "S.AfterAdd"}));
    step();
    EXPECT_EQ(take(), (Lines{"Spawned.Start", "Spawned.Update", "Spawned.LateUpdate"}));
}

namespace {
// Starts before every default-order class.
class EarlyStarter : public Behaviour {
  public:
    static constexpr int ExecutionOrder = -100;
    void Start() override { record(this, "EarlyStart"); }
};

// In one Update: a new object with a Probe, a new object with an early class, and a Probe of
// an older object switched on.
class MixedSpawner : public Behaviour {
  public:
    // Must be set before the first Update, which uses it without a null check.
    Probe* dormant = nullptr;
    bool done = false;
    void Update() override {
        if (done) return;
        done = true;
        GameObject::Create("X")->addComponent<Probe>();
        GameObject::Create("Y")->addComponent<EarlyStarter>();
        dormant->setEnabled(true);
    }
};
}  // namespace

// Components that became live in one frame start together in the next, in the engine's
// order: by execution order first, then by when the component was made (an older one
// switched on last still starts before a new one), all before any of them updates.
TEST_F(Lifecycle, ComponentsAddedInAFrameStartInExecutionThenCreationOrder) {
    load([] {
        auto* spawner = GameObject::Create("S")->addComponent<MixedSpawner>();
        // Made while the scene is built, so Z is older than X and Y, which appear during the first
        // Update.
        spawner->dormant = GameObject::Create("Z")->addComponent<Probe>();
        spawner->dormant->setEnabled(false);
    });
    // Throws away the load-time calls, here Z.Awake, so that the next check starts from an empty
    // log.
    take();
    step();
    // Y is missing because its class overrides neither Awake nor OnEnable.
    EXPECT_EQ(take(), (Lines{"X.Awake", "X.OnEnable", "Z.OnEnable"}));
    step();
    // They went live in the order X, Y, Z but start as Y, Z, X: Y has execution order -100, and Z
    // was made before X.
    EXPECT_EQ(take(), (Lines{"Y.EarlyStart", "Z.Start", "X.Start", "Z.Update", "X.Update",
                             "Z.LateUpdate", "X.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyTakesEffectAtEndOfFrameAndHandlesReadNull) {
    Probe* p = nullptr;
    GameObject* child = nullptr;
    load([&] {
        auto* root = GameObject::Create("R");
        p = root->addComponent<Probe>();
        child = GameObject::Create("K", root->transform());
        child->addComponent<Probe>();
    });
    step();
    take();
    Handle<Probe> handle(p);
    Handle<GameObject> childHandle(child);
    p->value = 42;
    // Only marks the object. It lives through the next frame and is taken down when that frame
    // ends.
    Object::Destroy(p->gameObject());
    EXPECT_FALSE(handle == nullptr) << "not destroyed before the end of the frame";
    EXPECT_TRUE(take().empty());
    step();
    // The marked objects still update. Then the whole subtree is disabled before any of it gets
    // OnDestroy, with the parent first each time.
    EXPECT_EQ(take(), (Lines{"R.Update", "K.Update", "R.LateUpdate", "K.LateUpdate", "R.OnDisable",
                             "K.OnDisable", "R.OnDestroy", "K.OnDestroy"}));
    EXPECT_TRUE(handle == nullptr);
    EXPECT_TRUE(childHandle == nullptr) << "the subtree goes with it";
    EXPECT_FALSE(static_cast<bool>(handle));
    // Comparing with null and reading through the handle differ here: the handle already counts as
    // null, but the storage stays until the next scene load.
    EXPECT_EQ(handle->value, 42) << "data stays readable until the scene unloads";
    EXPECT_EQ(GameObject::Find("R"), nullptr);
    step();
    EXPECT_TRUE(take().empty()) << "no callbacks after destruction";
    load([] {}, "Other");
    EXPECT_EQ(handle.raw(), nullptr) << "freed with its scene";
    // Once the storage is gone the handle throws on access and does not touch freed memory. The
    // void cast marks the value as unused on purpose.
    EXPECT_THROW((void)handle->value, NullReferenceError);
}

TEST_F(Lifecycle, DestroyComponentOnlyKeepsObject) {
    Probe* p = nullptr;
    load([&] { p = GameObject::Create("R")->addComponent<Probe>(); });
    step();
    take();
    // Fetched before the component is destroyed, so that the surviving object can be checked
    // afterwards.
    GameObject* go = p->gameObject();
    Object::Destroy(p);
    step();
    EXPECT_EQ(take(), (Lines{"R.Update", "R.LateUpdate", "R.OnDisable", "R.OnDestroy"}));
    EXPECT_EQ(go->getComponent<Probe>(), nullptr);
    EXPECT_EQ(GameObject::Find("R"), go);
}

TEST_F(Lifecycle, DestroyedInStartStillFinishesItsFrame) {
    class SelfDestroy : public Behaviour {
      public:
        void Start() override {
            record(this, "Start");
            Object::Destroy(gameObject());
        }
        void Update() override { record(this, "Update"); }
        void OnDestroy() override { record(this, "OnDestroy"); }
    };
    load([] { GameObject::Create("X")->addComponent<SelfDestroy>(); });
    step(2);
    // The Update of the first frame still runs after Destroy was called in Start. The second frame
    // adds nothing.
    EXPECT_EQ(take(), (Lines{"X.Start", "X.Update", "X.OnDestroy"}));
}

TEST_F(Lifecycle, DeactivatingParentDisablesSubtree) {
    GameObject* root = nullptr;
    load([&] {
        root = GameObject::Create("P");
        root->addComponent<Probe>();
        GameObject::Create("C", root->transform())->addComponent<Probe>();
    });
    step();
    take();
    root->setActive(false);
    EXPECT_EQ(take(), (Lines{"P.OnDisable", "C.OnDisable"}));
    step();
    EXPECT_TRUE(take().empty());
    auto* child = root->transform()->find("C")->gameObject();
    // The child's own flag is untouched; it is inactive just because its parent is. That is why
    // switching the parent on brings the child back too.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    root->setActive(true);
    // No Awake and no Start this time, as both ran before the parent was switched off.
    EXPECT_EQ(take(), (Lines{"P.OnEnable", "C.OnEnable"}));
}

TEST_F(Lifecycle, DisabledBehaviourStillTakesCallsByName) {
    class Target : public Behaviour {
      public:
        int hits = 0;
        void Update() override { ++hits; }
        void Hit(int n) { hits += n * 100; }
        // Registers Hit under a string, which is how sendMessage can find it on a component it
        // knows nothing else about.
        static void Reflect(ClassBuilder<Target>& c) { c.method("Hit", &Target::Hit); }
    };
    Target* t = nullptr;
    load([&] { t = GameObject::Create("T")->addComponent<Target>(); });
    t->setEnabled(false);
    step(5);
    EXPECT_EQ(t->hits, 0);
    t->gameObject()->sendMessage("Hit", 2);
    // One call with 2 adds 2 * 100. A single Update having slipped in would show as 201.
    EXPECT_EQ(t->hits, 200);
}

namespace {
// Changes other components during its Update to exercise the tick list rules.
class Meddler : public Behaviour {
  public:
    std::function<void()> action;
    void Update() override {
        record(this, "Update");
        // Empties the member before calling what it held, so an action runs for one Update and
        // does not repeat in the next frame.
        if (action) std::exchange(action, nullptr)();
    }
};
}  // namespace

TEST_F(Lifecycle, TickListChangesDuringUpdate) {
    Meddler *first = nullptr, *second = nullptr, *third = nullptr;
    load([&] {
        first = GameObject::Create("1")->addComponent<Meddler>();
        second = GameObject::Create("2")->addComponent<Meddler>();
        third = GameObject::Create("3")->addComponent<Meddler>();
    });
    step();
    take();

    // Disabling the next one removes it from this very pass.
    first->action = [&] { second->setEnabled(false); };
    step();
    // 2 was due next in the same pass and is skipped at once.
    EXPECT_EQ(take(), (Lines{"1.Update", "3.Update"}));

    // Enabling one joins on the next pass, in creation order.
    third->action = [&] { second->setEnabled(true); };
    step();
    // 2 comes before 3 in the list, so its turn had already passed when 3 switched it on.
    EXPECT_EQ(take(), (Lines{"1.Update", "3.Update"}));
    step();
    EXPECT_EQ(take(), (Lines{"1.Update", "2.Update", "3.Update"}));

    // Disabling itself finishes its own call; destroying another lets it run this frame.
    first->action = [&] {
        // The callback carries on after disabling its own component, so the Destroy below still
        // happens.
        first->setEnabled(false);
        Object::Destroy(third->gameObject());
    };
    step();
    EXPECT_EQ(take(), (Lines{"1.Update", "2.Update", "3.Update"}));
    step();
    EXPECT_EQ(take(), (Lines{"2.Update"}));
}

TEST_F(Lifecycle, ExecutionOrderRunsEarlierClassFirst) {
    load([] {
        GameObject::Create("A")->addComponent<Probe>();
        GameObject::Create("B")->addComponent<EarlyProbe>();
    });
    // B was created second but wakes first because of its order of -100. It overrides no OnEnable,
    // so that entry is missing.
    EXPECT_EQ(take(), (Lines{"B.EarlyAwake", "A.Awake", "A.OnEnable"}));
    step();
    // The order applies within a pass and not across passes: A.Start still comes before
    // B.EarlyUpdate.
    EXPECT_EQ(take(), (Lines{"A.Start", "B.EarlyUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(Lifecycle, ExceptionAbandonsOnlyThatCallback) {
    class Thrower : public Behaviour {
      public:
        void Update() override {
            record(this, "Update");
            throw std::runtime_error("boom");
        }
    };
    load([] {
        GameObject::Create("T")->addComponent<Thrower>();
        GameObject::Create("P")->addComponent<Probe>();
    });
    take();
    step(2);
    // T throws in both frames and is called again all the same: an exception neither disables the
    // component nor stops P from updating after it.
    EXPECT_EQ(take(), (Lines{"P.Start", "T.Update", "P.Update", "P.LateUpdate", "T.Update",
                             "P.Update", "P.LateUpdate"}));
    auto errors = log.lines(LogLevel::Error);
    // One error for each throw, two frames giving two. It is an ASSERT because errors[0] is read
    // next.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Exception in Thrower.Update on 'T': boom");
}

namespace {
struct LeavesOnly : Behaviour {
    void OnTriggerExit(Collider*) override {}
};
struct EntersAndStays : Behaviour {
    void OnTriggerEnter(Collider*) override {}
    void OnTriggerStay(Collider*) override {}
};
}  // namespace

// Physics calls a trigger receiver only for the phases its class handles.
TEST(ClassHooks, EachTriggerPhaseHasItsOwnBit) {
    const unsigned leaves = ClassInfo::of<LeavesOnly>().hooks;
    // Equality, not a bit test, so a phase the class does not override must leave its bit clear.
    // HookTrigger is the common bit set along with any of the phases here.
    EXPECT_EQ(leaves, HookTrigger | HookTriggerExit);
    const unsigned enters = ClassInfo::of<EntersAndStays>().hooks;
    EXPECT_EQ(enters, HookTrigger | HookTriggerEnter | HookTriggerStay);
}

TEST_F(Lifecycle, IdleComponentsJoinNoTickList) {
    load([] {
        auto* g = GameObject::Create("G");
        for (int i = 0; i < 10; ++i) g->addComponent<IdleComponent>();
    });
    const ClassInfo& idle = ClassInfo::of<IdleComponent>();
    EXPECT_EQ(idle.hooks, 0u);
    const ClassInfo& probe = ClassInfo::of<Probe>();
    // Bits follow the overrides: Probe has an Update and no FixedUpdate.
    EXPECT_TRUE(probe.hooks & HookUpdate);
    EXPECT_FALSE(probe.hooks & HookFixedUpdate);
    step();
}

namespace {
int staticCounter = 0;
// Registers at program start, before any test runs, so the callback is in place for every engine
// made later. The name is what StaticsRegistry lists as the owner.
StaticReset resetCounter("LifecycleTest.staticCounter", [] { staticCounter = 0; });
}  // namespace

namespace {
// Starts at 0, so any other value found in a new engine must have been left over from an earlier
// one.
struct Tally {
    int count = 0;
};
}  // namespace

TEST(Statics, EachEngineHasItsOwnServicesAndSystems) {
    // A plain pointer, so the engine can be deleted in the middle of the test, before the loop
    // makes the next ones.
    auto* outer = new Engine;
    outer->service<Tally>().count = 3;
    PhysicsWorld* outerWorld = &outer->system<PhysicsWorld>();
    {
        // Lives to the end of this block, so its destruction is tested as well: the outer engine's
        // services must still be in place afterwards.
        Engine inner;
        EXPECT_EQ(inner.service<Tally>().count, 0) << "a nested engine starts its own";
        inner.service<Tally>().count = 7;
        EXPECT_NE(&inner.system<PhysicsWorld>(), outerWorld);
        EXPECT_EQ(outer->service<Tally>().count, 3);
        EXPECT_EQ(&outer->system<PhysicsWorld>(), outerWorld);
    }
    EXPECT_EQ(outer->service<Tally>().count, 3) << "the outer one's again";
    delete outer;
    // Engines made one after another (likely at one address) each start with fresh ones.
    for (int i = 0; i < 3; ++i) {
        Engine next;
        EXPECT_EQ(next.service<Tally>().count, 0) << i;
        // Leaves a value that is not 0, so that a service carried over would fail the check in the
        // next round.
        next.service<Tally>().count = i + 1;
        EXPECT_EQ(next.system<PhysicsWorld>().stepCount(), 0) << i;
        // Makes the physics world count some steps. Without it, the check for 0 at the start of
        // the next round would prove nothing.
        next.run(3);
        EXPECT_GT(next.system<PhysicsWorld>().stepCount(), 0) << i;
    }
}

TEST(Statics, EveryNewEngineStartsClean) {
    // Dirtied before the engine is made. The constructor alone has to reset it, as no frame runs
    // before the check.
    staticCounter = 5;
    Engine e;
    EXPECT_EQ(staticCounter, 0);
    auto owners = StaticsRegistry::owners();
    EXPECT_NE(std::find(owners.begin(), owners.end(), "LifecycleTest.staticCounter"), owners.end());
}
