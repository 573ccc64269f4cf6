// Physics: contact rules and callbacks, rigid-body integration, queries, shape tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::calls;

namespace {

using Lines = std::vector<std::string>;

// Runs the physics world on small scenes and checks it by the callbacks that arrive, by the events
// recorded for the last step, and by direct queries and shape tests. The probe behaviours turn a
// callback into a line of the form object.what(other) in the shared calls() list, and take()
// empties that list so the next check sees new lines alone. Helpers build objects, colliders and
// bodies inside load callbacks; the tests then move or change things, step, and compare. Lines are
// compared in order, so the order in which a scene creates its objects matters to the expected
// results.
void record(const Component* self, const char* what, const Collider* other) {
    calls().push_back(self->objectName() + "." + what + "(" +
                      (other ? other->objectName() : std::string("null")) + ")");
}

// Copies the list and then clears it, so a second call right after gives an empty list. Tests also
// call it without using the result, to drop lines from set-up or from an earlier pass of a loop.
std::vector<std::string> take() {
    auto out = calls();
    calls().clear();
    return out;
}

// Logs the trigger callbacks and the start of a collision. It has no hook for a collision that
// lasts or ends, so those leave no line here and are checked through lastStepEvents instead.
class ContactProbe : public Behaviour {
  public:
    void OnTriggerEnter(Collider* other) override { record(this, "TriggerEnter", other); }
    void OnTriggerStay(Collider* other) override { record(this, "TriggerStay", other); }
    void OnTriggerExit(Collider* other) override { record(this, "TriggerExit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        record(this, "CollisionEnter", collision.collider);
        last = collision;
    }
    // Holds the latest collision that began, overwritten by the next one, so that a test can read
    // normal, point and speed after the step.
    Collision last;
};

// Counts the fighters inside the ring-centre volume by their tags, clamped to 0..2.
class RingCounter : public Behaviour {
  public:
    int playersInTheRing = 0;
    void OnTriggerEnter(Collider* other) override {
        if (other->compareTag("Player1") || other->compareTag("Player2")) ++playersInTheRing;
        // A third enter would make the count 3 and is set back to 2; the exit handler does the
        // same at the lower end, where -1 becomes 0.
        if (playersInTheRing > 1) playersInTheRing = 2;
    }
    void OnTriggerExit(Collider* other) override {
        if (other->compareTag("Player1") || other->compareTag("Player2")) --playersInTheRing;
        if (playersInTheRing < 0) playersInTheRing = 0;
    }
};

// Destroys (now, or at the end of the frame) whatever touches it.
class Killer : public Behaviour {
  public:
    bool immediate = true;
    // The line is written before the other object is destroyed, because it needs that object's
    // name.
    void OnTriggerEnter(Collider* other) override {
        record(this, "Kill", other);
        if (immediate)
            Engine::current().destroyImmediate(other->gameObject());
        else
            Object::Destroy(other->gameObject());
    }
};

class Thrower : public Behaviour {
  public:
    void OnTriggerEnter(Collider*) override { throw std::runtime_error("bad contact"); }
};

// The position is local: under a parent it counts from the parent, and without one it is the world
// position.
GameObject* object(const char* name, Vector3 position = {}, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->setLocalPosition(position);
    return go;
}

SphereCollider* sphere(GameObject* go, float radius, bool trigger = false) {
    auto* c = go->addComponent<SphereCollider>();
    c->radius = radius;
    c->isTrigger = trigger;
    return c;
}

// The direction is 0, 1 or 2 for the x, y or z axis. The height is the whole length with both
// round ends, so the straight part is height - 2 * radius long.
CapsuleCollider* capsule(GameObject* go, float radius, float height, int direction,
                         bool trigger = false) {
    auto* c = go->addComponent<CapsuleCollider>();
    c->radius = radius;
    c->height = height;
    c->direction = direction;
    c->isTrigger = trigger;
    return c;
}

BoxCollider* box(GameObject* go, Vector3 size, bool trigger = false) {
    auto* c = go->addComponent<BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
    return c;
}

// Gravity is off unless asked for, so a dynamic body in these scenes stays where it is until a
// velocity, a force or a contact moves it.
Rigidbody* body(GameObject* go, bool kinematic, bool gravity = false) {
    auto* b = go->addComponent<Rigidbody>();
    b->isKinematic = kinematic;
    b->useGravity = gravity;
    return b;
}

void expectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

// One frame runs exactly one physics step (frame time 0.02 s) unless a test sets otherwise.
class PhysicsTest : public testing_support::EngineTest {
  protected:
    // The frame time is set after the base set-up, on the engine that the test is going to use.
    void SetUp() override {
        EngineTest::SetUp();
        engine().setFrameTime(0.02f);
    }
    PhysicsWorld& world() { return engine().system<PhysicsWorld>(); }
};

// --- trigger events ------------------------------------------------------------

TEST_F(PhysicsTest, HitboxPassingThroughBodyGivesEnterStayExit) {
    // Walks a trigger past a solid capsule in steps of 0.25 and checks what arrives on both sides.
    // The capsule's collider sits on a child of the object that has the body, and the callbacks
    // have to reach both of those objects, the collider's first.
    GameObject* fist = nullptr;
    load([&] {
        auto* fighter = object("Fighter2");
        body(fighter, true);
        fighter->addComponent<ContactProbe>();
        auto* bodyCollider = object("BodyP2", {0, 1, 0}, fighter->transform());
        capsule(bodyCollider, 0.3f, 1.8f, 1);
        bodyCollider->addComponent<ContactProbe>();
        // At the same height as the body's centre, so that x alone decides whether the two touch:
        // 0.25 is within 0.4, 0.5 is not.
        fist = object("Fist", {-0.75f, 1, 0});
        body(fist, true);
        capsule(fist, 0.1f, 0.4f, 2, true);
        fist->addComponent<ContactProbe>();
    });
    // The fist's axis runs along z: it touches the body while |x| <= 0.3 + 0.1.
    const std::vector<std::pair<float, Lines>> path = {
        {-0.75f, {}},
        {-0.5f, {}},
        {-0.25f,
         {"BodyP2.TriggerEnter(Fist)", "Fighter2.TriggerEnter(Fist)", "Fist.TriggerEnter(BodyP2)"}},
        {0.0f,
         {"BodyP2.TriggerStay(Fist)", "Fighter2.TriggerStay(Fist)", "Fist.TriggerStay(BodyP2)"}},
        {0.25f,
         {"BodyP2.TriggerStay(Fist)", "Fighter2.TriggerStay(Fist)", "Fist.TriggerStay(BodyP2)"}},
        {0.5f,
         {"BodyP2.TriggerExit(Fist)", "Fighter2.TriggerExit(Fist)", "Fist.TriggerExit(BodyP2)"}},
        {0.75f, {}},
    };
    for (const auto& [x, expected] : path) {
        SCOPED_TRACE("fist at x = " + std::to_string(x));
        fist->transform()->setPosition({x, 1, 0});
        step();
        EXPECT_EQ(take(), expected);
    }
    EXPECT_EQ(world().contactCount(), 0);
    // One step for each of the seven positions; loading the scene must not run any.
    EXPECT_EQ(world().stepCount(), 7);
}

TEST_F(PhysicsTest, SixtyFramesRunFiftyStepsOfContacts) {
    // 60 frames of 1/60 s are one second, and physics steps of 0.02 s fit into it 50 times, so
    // some frames run no step at all.
    engine().setFrameTime(1.0f / 60.0f);
    load([] {
        auto* a = object("A");
        body(a, true);
        sphere(a, 0.5f, true);
        sphere(object("B", {0.5f, 0, 0}), 0.5f);
        a->addComponent<ContactProbe>();
    });
    step(60);
    Lines lines = take();
    // Only A has a probe, so a step gives one line: one enter and 49 stays make 50.
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines.front(), "A.TriggerEnter(B)");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "A.TriggerStay(B)"), 49);
    EXPECT_EQ(world().stepCount(), 50);
}

TEST_F(PhysicsTest, RingCentreCountsKinematicFightersAndRecountsAfterReactivation) {
    RingCounter* ring = nullptr;
    GameObject *p1 = nullptr, *p2 = nullptr;
    load([&] {
        auto* mid = object("MidPosition");
        // The volume reaches from -1 to 1 along x. Fighters at 0.5 or -0.5 are inside; at 3 or -3
        // they are well outside, even with their radius of 0.3.
        box(mid, {2, 2, 2}, true);
        ring = mid->addComponent<RingCounter>();
        // The counter writes no lines, so a probe beside it shows which colliders entered after
        // the reset.
        mid->addComponent<ContactProbe>();
        // A static prop inside the volume: no rigid body on either side, no events.
        box(object("Post", {0.5f, 0, 0}), {0.2f, 3, 0.2f});
        p1 = object("P1", {-3, 0, 0});
        p1->setTag("Player1");
        body(p1, true);
        capsule(p1, 0.3f, 1.8f, 1);
        p2 = object("P2", {3, 0, 0});
        p2->setTag("Player2");
        body(p2, true);
        capsule(p2, 0.3f, 1.8f, 1);
    });
    step();
    EXPECT_EQ(ring->playersInTheRing, 0);
    p1->transform()->setPosition({-0.5f, 0, 0});
    step();
    EXPECT_EQ(ring->playersInTheRing, 1);
    p2->transform()->setPosition({0.5f, 0, 0});
    step();
    EXPECT_EQ(ring->playersInTheRing, 2);
    p1->transform()->setPosition({-3, 0, 0});
    step();
    EXPECT_EQ(ring->playersInTheRing, 1);
    p1->transform()->setPosition({-0.5f, 0, 0});
    step();
    EXPECT_EQ(ring->playersInTheRing, 2);

    // The match's reset: hide the volume, clear the count, show it again.
    take();
    // Switching off and on with no step in between has to forget the contacts. The fighters do not
    // move, so if the old contacts were kept, the next step would bring stays, and the count would
    // remain at 0.
    ring->gameObject()->setActive(false);
    ring->playersInTheRing = 0;
    ring->gameObject()->setActive(true);
    step();
    EXPECT_EQ(ring->playersInTheRing, 2) << "both fighters enter again";
    EXPECT_EQ(take(), (Lines{"MidPosition.TriggerEnter(P1)", "MidPosition.TriggerEnter(P2)"}))
        << "never the static post";
}

namespace {
// None means a collider without a rigid body, which makes it static.
enum class BodyKind { None, Kinematic, Dynamic };
struct Side {
    BodyKind body;
    bool trigger;
};
// One row of the contact rules: the kind of both sides and the callback expected from them. With
// sameBody set, the body kind of side b is not used, since one shared parent carries the body.
struct RuleCase {
    const char* name;
    Side a, b;
    bool sameBody;
    bool reportKinematic;
    const char* expected;  // "trigger", "collision" or "none"
};
}  // namespace

TEST_F(PhysicsTest, ContactRulesByBodyAndTriggerKind) {
    using B = BodyKind;
    const std::vector<RuleCase> cases = {
        {"kinematic trigger, static trigger",
         {B::Kinematic, true},
         {B::None, true},
         false,
         false,
         "trigger"},
        {"trigger with trigger, both kinematic",
         {B::Kinematic, true},
         {B::Kinematic, true},
         false,
         false,
         "trigger"},
        {"static trigger, kinematic solid",
         {B::None, true},
         {B::Kinematic, false},
         false,
         false,
         "trigger"},
        {"dynamic trigger, static solid",
         {B::Dynamic, true},
         {B::None, false},
         false,
         false,
         "trigger"},
        {"static trigger, static trigger", {B::None, true}, {B::None, true}, false, false, "none"},
        {"static trigger, static solid", {B::None, true}, {B::None, false}, false, false, "none"},
        {"dynamic solid, static solid",
         {B::Dynamic, false},
         {B::None, false},
         false,
         false,
         "collision"},
        {"dynamic solid, kinematic solid",
         {B::Dynamic, false},
         {B::Kinematic, false},
         false,
         false,
         "collision"},
        {"kinematic solid, static solid",
         {B::Kinematic, false},
         {B::None, false},
         false,
         false,
         "none"},
        {"kinematic solid, kinematic solid",
         {B::Kinematic, false},
         {B::Kinematic, false},
         false,
         false,
         "none"},
        {"kinematic solid, static solid, reported",
         {B::Kinematic, false},
         {B::None, false},
         false,
         true,
         "collision"},
        {"two parts of one body", {B::Kinematic, true}, {B::None, false}, true, false, "none"},
        {"two solid parts of one dynamic body",
         {B::Dynamic, false},
         {B::None, false},
         true,
         false,
         "none"},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each row, as the setting belongs to the world and would otherwise carry
        // over from the row that turns it on to the rows after it.
        world().reportKinematicContacts = c.reportKinematic;
        load([&] {
            auto addBody = [](GameObject* go, BodyKind kind) {
                // Without a body nothing is added; otherwise the flag tells kinematic from
                // dynamic.
                if (kind != BodyKind::None) body(go, kind == BodyKind::Kinematic);
            };
            GameObject *a = nullptr, *b = nullptr;
            if (c.sameBody) {
                // The body goes on the parent and both colliders on children of it, so they are
                // two parts of one body.
                auto* root = object("Root");
                addBody(root, c.a.body);
                a = object("A", {}, root->transform());
                b = object("B", {0.5f, 0, 0}, root->transform());
            } else {
                a = object("A");
                addBody(a, c.a.body);
                // Centres 0.5 apart with radii of 0.5 overlap clearly, so a missing callback comes
                // from the rules and not from the distance.
                b = object("B", {0.5f, 0, 0});
                addBody(b, c.b.body);
            }
            sphere(a, 0.5f, c.a.trigger);
            sphere(b, 0.5f, c.b.trigger);
            a->addComponent<ContactProbe>();
            b->addComponent<ContactProbe>();
        });
        take();
        step();
        std::string kind = c.expected;
        // For a row marked none the list stays empty, which is then exactly what must arrive.
        Lines expected;
        if (kind == "trigger") expected = {"A.TriggerEnter(B)", "B.TriggerEnter(A)"};
        if (kind == "collision") expected = {"A.CollisionEnter(B)", "B.CollisionEnter(A)"};
        EXPECT_EQ(take(), expected);
    }
}

// A callback goes to the components on the collider's object, then to those on the object of its
// body. Disabling a component does not stop it. Sibling has a probe but neither the collider nor
// the body, so it must hear nothing.
TEST_F(PhysicsTest, CallbacksReachDisabledComponentsAndTheBodysObjectOnly) {
    ContactProbe* disabled = nullptr;
    load([&] {
        auto* fighter = object("Fighter");
        body(fighter, true);
        fighter->addComponent<ContactProbe>();
        auto* hand = object("Hand", {}, fighter->transform());
        sphere(hand, 0.2f, true);
        disabled = hand->addComponent<ContactProbe>();
        disabled->setEnabled(false);
        object("Sibling", {}, fighter->transform())->addComponent<ContactProbe>();
        // The centres are 0.3 apart and the radii add up to 0.4, so Pad touches Hand. Pad has no
        // probe and leaves no line.
        sphere(object("Pad", {0.3f, 0, 0}), 0.2f);
    });
    step();
    EXPECT_EQ(take(), (Lines{"Hand.TriggerEnter(Pad)", "Fighter.TriggerEnter(Pad)"}));
    EXPECT_FALSE(disabled->enabled());
}

TEST_F(PhysicsTest, SwitchingOffLeavesWithoutExitAndSwitchingOnEntersAgain) {
    SphereCollider* hitbox = nullptr;
    GameObject* hitboxObject = nullptr;
    load([&] {
        auto* target = object("Target");
        sphere(target, 0.5f, true);
        target->addComponent<ContactProbe>();
        // 0.5 from the target with radii of 0.5 and 0.25, so the two overlap for the whole test
        // and nothing here depends on movement.
        hitboxObject = object("Hitbox", {0.5f, 0, 0});
        body(hitboxObject, true);
        hitbox = sphere(hitboxObject, 0.25f);
    });
    step();
    EXPECT_EQ(take(), (Lines{"Target.TriggerEnter(Hitbox)"}));

    hitbox->setEnabled(false);
    // The contact is gone as soon as the collider is switched off, before another step has run.
    EXPECT_EQ(world().contactCount(), 0);
    step(3);
    EXPECT_EQ(take(), Lines{}) << "no exit for a collider switched off";
    // Switching on starts afresh: the same overlap counts as an enter, not as a stay.
    hitbox->setEnabled(true);
    step();
    EXPECT_EQ(take(), (Lines{"Target.TriggerEnter(Hitbox)"}));

    // Deactivating the object has to behave like disabling its collider: silence, then a new enter
    // on return.
    hitboxObject->setActive(false);
    step(2);
    EXPECT_EQ(take(), Lines{}) << "no exit for a deactivated object";
    hitboxObject->setActive(true);
    step();
    EXPECT_EQ(take(), (Lines{"Target.TriggerEnter(Hitbox)"}));

    Object::Destroy(hitbox);
    step();  // still in the world during this frame's step; leaves at its end
    EXPECT_EQ(take(), (Lines{"Target.TriggerStay(Hitbox)"}));
    step(2);
    EXPECT_EQ(take(), Lines{}) << "no exit for a destroyed collider";
}

TEST_F(PhysicsTest, InstantiatedCopyInsideTriggerEnters) {
    GameObject* original = nullptr;
    load([&] {
        auto* zone = object("Zone");
        box(zone, {4, 4, 4}, true);
        zone->addComponent<ContactProbe>();
        // Far outside the zone, which ends at 2, so the original gives no line and the one
        // expected later is the copy's.
        original = object("Ball", {10, 0, 0});
        body(original, true);
        sphere(original, 0.5f);
    });
    step();
    EXPECT_EQ(take(), Lines{});
    GameObject* copy = engine().instantiate(*original, nullptr);
    // The copy starts where the original is and is moved before a step runs, so its first step
    // already finds it inside.
    copy->transform()->setPosition({0, 0, 0});
    step();
    EXPECT_EQ(take(), (Lines{"Zone.TriggerEnter(Ball(Clone))"}));
    // The zone, the original ball and its copy.
    EXPECT_EQ(world().colliders().size(), 3u);
}

TEST_F(PhysicsTest, TriggerFlagChangedWhileTouchingEndsOneContactAndStartsTheOther) {
    SphereCollider* a = nullptr;
    load([&] {
        auto* go = object("A");
        // Dynamic and without gravity: it stays put as a trigger and is allowed to collide once it
        // is solid.
        body(go, false);
        a = sphere(go, 0.5f, true);
        go->addComponent<ContactProbe>();
        sphere(object("B", {0.9f, 0, 0}), 0.5f);
    });
    step();
    EXPECT_EQ(take(), (Lines{"A.TriggerEnter(B)"}));
    // Trigger and collision contacts are separate states of a pair. The change has to end the
    // first and begin the second within one step, in that order.
    a->isTrigger = false;
    step();
    EXPECT_EQ(take(), (Lines{"A.TriggerExit(B)", "A.CollisionEnter(B)"}));
}

// --- safety of handlers ------------------------------------------------------------

TEST_F(PhysicsTest, HandlerDestroyingTheOtherSideSkipsItsRemainingCalls) {
    // Runs the same scene twice, once with the other object destroyed inside the callback and once
    // with it destroyed at the end of the frame; load builds the scene anew for each pass.
    for (bool immediate : {true, false}) {
        SCOPED_TRACE(immediate ? "destroyed at once" : "destroyed at the end of the frame");
        load([&] {
            auto* trap = object("Trap");
            // The trap is created before the fighters, so its side of each pair is called first
            // and can remove a fighter before that fighter's own call.
            box(trap, {4, 4, 4}, true);
            trap->addComponent<Killer>()->immediate = immediate;
            for (const char* name : {"F1", "F2", "F3"}) {
                // The three stand in one place. They are kinematic and solid, so they give no
                // contacts with each other, and the expected lines concern the trap alone.
                auto* f = object(name, {0.5f, 0, 0});
                body(f, true);
                capsule(f, 0.3f, 1.8f, 1);
                f->addComponent<ContactProbe>();
            }
        });
        take();
        step();
        // Destroyed at once, a fighter gets no call of its own, while the pairs of the other two
        // still have to be delivered.
        if (immediate) {
            EXPECT_EQ(take(), (Lines{"Trap.Kill(F1)", "Trap.Kill(F2)", "Trap.Kill(F3)"}));
        } else {
            // Destroy takes effect at the end of the frame: this step's calls still arrive.
            EXPECT_EQ(take(),
                      (Lines{"Trap.Kill(F1)", "F1.TriggerEnter(Trap)", "Trap.Kill(F2)",
                             "F2.TriggerEnter(Trap)", "Trap.Kill(F3)", "F3.TriggerEnter(Trap)"}));
        }
        step(3);
        EXPECT_EQ(take(), Lines{});
        EXPECT_EQ(world().contactCount(), 0);
        // Only the trap's collider is left, in both passes.
        EXPECT_EQ(world().colliders().size(), 1u);
    }
}

TEST_F(PhysicsTest, HandlerSwitchingOffItsOwnObjectStopsTheRestOfItsDelivery) {
    class SelfHider : public Behaviour {
      public:
        void OnTriggerEnter(Collider* other) override {
            record(this, "Hide", other);
            // Takes effect at once, in the middle of the delivery: the probe added after this
            // component and the pair with Y are still waiting at that moment.
            gameObject()->setActive(false);
        }
    };
    load([] {
        auto* hider = object("Hider");
        body(hider, true);
        sphere(hider, 0.5f, true);
        hider->addComponent<SelfHider>();
        hider->addComponent<ContactProbe>();  // after the hider: never called
        for (const char* name : {"X", "Y"}) {
            // X and Y are probed too, so a call that went on to their side after the hider was
            // switched off would show in the lines.
            auto* go = object(name, {0.5f, 0, 0});
            sphere(go, 0.5f);
            go->addComponent<ContactProbe>();
        }
    });
    step();
    EXPECT_EQ(take(), (Lines{"Hider.Hide(X)"}));
    // The hider's collider has left the world; those of X and Y remain.
    EXPECT_EQ(world().colliders().size(), 2u);
}

// A handler ends its own collider inside its delivery: destroyed at once (kept until the scene
// unloads), or freed with its list of receivers by a scene loaded at once. The receivers after
// the handler are not called, and the calls of its other contacts are dropped.
TEST_F(PhysicsTest, HandlerEndingItsOwnObjectAtOnceStopsTheRestOfItsDelivery) {
    class SelfDestroyer : public Behaviour {
      public:
        // Chooses between two ways of ending the object. Loading a scene is the harder one, as it
        // also removes the object whose method is still running.
        bool loadsScene = false;
        void OnTriggerEnter(Collider* other) override {
            // Recorded first: after either branch the object must not be used again.
            record(this, "Destroy", other);
            if (loadsScene)
                Engine::current().loadSceneNow("Empty", [] {});  // frees this one too
            else
                Engine::current().destroyImmediate(gameObject());
        }
    };
    for (bool loadsScene : {false, true}) {
        SCOPED_TRACE(loadsScene ? "a scene loaded at once" : "destroyed at once");
        load([&] {
            // Created first, so its side of the pair is called before Doomed ends itself. That is
            // why X gets its line here, unlike in the test above.
            auto* x = object("X");
            sphere(x, 0.5f);
            x->addComponent<ContactProbe>();
            auto* doomed = object("Doomed", {0.5f, 0, 0});
            body(doomed, true);
            sphere(doomed, 0.5f, true);
            doomed->addComponent<SelfDestroyer>()->loadsScene = loadsScene;
            doomed->addComponent<ContactProbe>();  // after the destroyer: never called
            // 0.5 above Doomed, so this pair touches as well. It comes after the pair with X and
            // has to be dropped without a line.
            auto* y = object("Y", {0.5f, 0.5f, 0});
            sphere(y, 0.5f);
            y->addComponent<ContactProbe>();
        });
        take();
        step();
        // X's side first (X was made first), then Doomed's, which ends its own and Y's contact.
        EXPECT_EQ(take(), (Lines{"X.TriggerEnter(Doomed)", "Doomed.Destroy(X)"}));
        // Further steps must find nothing left over from the ended contacts.
        step(2);
        EXPECT_EQ(take(), Lines{});
        EXPECT_EQ(world().contactCount(), 0);
    }
}

TEST_F(PhysicsTest, ExceptionInOneHandlerIsLoggedAndTheOthersStillRun) {
    load([] {
        auto* a = object("A");
        body(a, true);
        sphere(a, 0.5f, true);
        // Added before the probe on the same object, so the throw comes first and the probe's line
        // shows that the delivery goes on, both on this object and on B.
        a->addComponent<Thrower>();
        a->addComponent<ContactProbe>();
        sphere(object("B", {0.5f, 0, 0}), 0.5f)->gameObject()->addComponent<ContactProbe>();
    });
    step();
    EXPECT_EQ(take(), (Lines{"A.TriggerEnter(B)", "B.TriggerEnter(A)"}));
    // The log entry names the class, the callback, the object and the text of the exception.
    EXPECT_TRUE(log.contains(LogLevel::Error, "Thrower.OnTriggerEnter on 'A': bad contact"))
        << errors();
}

TEST_F(PhysicsTest, TimeScaleZeroRunsNoStepsAndReportsNothing) {
    load([] {
        auto* a = object("A");
        body(a, true);
        sphere(a, 0.5f, true);
        a->addComponent<ContactProbe>();
        sphere(object("B", {0.5f, 0, 0}), 0.5f);
    });
    // Frames go on but time stands still, so ten of them must not run a single step.
    engine().setTimeScale(0);
    step(10);
    EXPECT_EQ(take(), Lines{});
    EXPECT_EQ(world().stepCount(), 0);
    engine().setTimeScale(1);
    // One enter and no stays after it: the ten halted frames are not made up for.
    step();
    EXPECT_EQ(take(), (Lines{"A.TriggerEnter(B)"}));
}

TEST_F(PhysicsTest, IgnoredLayersNeverTouch) {
    GameObject* a = nullptr;
    load([&] {
        a = object("A");
        a->setLayer(8);
        body(a, true);
        sphere(a, 0.5f, true);
        a->addComponent<ContactProbe>();
        auto* b = object("B", {0.5f, 0, 0});
        b->setLayer(9);
        sphere(b, 0.5f);
    });
    // Given as (9, 8) and asked as (8, 9): the rule belongs to the pair, whatever the order.
    Physics::IgnoreLayerCollision(9, 8);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
    step(2);
    EXPECT_EQ(take(), Lines{});
    // The third argument set to false makes the layers collide again, and the overlap that was
    // there all along now enters.
    Physics::IgnoreLayerCollision(8, 9, false);
    step();
    EXPECT_EQ(take(), (Lines{"A.TriggerEnter(B)"}));
    // Both colliders are still in the world, so the end of the contact is reported, in contrast to
    // a collider that is switched off or destroyed.
    Physics::IgnoreLayerCollision(8, 9);
    step();
    EXPECT_EQ(take(), (Lines{"A.TriggerExit(B)"})) << "a pair that stops colliding exits";

    // A layer number outside the range is logged as an error instead of throwing.
    Physics::IgnoreLayerCollision(8, 40);
    EXPECT_TRUE(log.contains(LogLevel::Error, "between 0 and 31"));
}

// --- solid contacts and rigid bodies --------------------------------------------------

TEST_F(PhysicsTest, FallingBallReportsCollisionEnterOnceAndComesToRest) {
    ContactProbe *ballProbe = nullptr, *groundProbe = nullptr;
    Rigidbody* ball = nullptr;
    BoxCollider* ground = nullptr;
    load([&] {
        // One unit high and centred at -0.5, so its top is at height 0 and the ball of radius 0.5
        // rests with its centre at 0.5.
        auto* g = object("Ground", {0, -0.5f, 0});
        ground = box(g, {10, 1, 10});
        groundProbe = g->addComponent<ContactProbe>();
        auto* b = object("Ball", {0, 2, 0});
        ball = body(b, false, true);
        sphere(b, 0.5f);
        ballProbe = b->addComponent<ContactProbe>();
    });
    // Two seconds. The fall of 1.5 takes about 0.55 s, which leaves the ball more than a second to
    // come to rest.
    step(100);
    // A single enter on each side also shows that the resting ball does not lose and regain its
    // contact.
    EXPECT_EQ(take(), (Lines{"Ground.CollisionEnter(Ball)", "Ball.CollisionEnter(Ground)"}));

    EXPECT_EQ(ballProbe->last.collider, ground);
    // The ground has no rigid body, so the ball's record has none to name, while the collider and
    // its object are still given.
    EXPECT_EQ(ballProbe->last.rigidbody, nullptr);
    EXPECT_EQ(ballProbe->last.gameObject(), ground->gameObject());
    // The normal points from the other side towards the receiver: up for the ball, down for the
    // ground.
    expectNear(ballProbe->last.normal, {0, 1, 0});
    EXPECT_NEAR(ballProbe->last.point.y, 0.0f, 0.1f);
    // The velocity is the other side's relative to the receiver. Falling 1.5 under gravity gives
    // about 5.4, so 5 is a safe lower limit; the ground sees the same speed with the opposite
    // sign.
    EXPECT_GT(ballProbe->last.relativeVelocity.y, 5.0f) << "the ground comes up at the ball";
    EXPECT_EQ(groundProbe->last.rigidbody, ball);
    EXPECT_EQ(groundProbe->last.gameObject(), ball->gameObject());
    expectNear(groundProbe->last.normal, {0, -1, 0});
    EXPECT_LT(groundProbe->last.relativeVelocity.y, -5.0f);

    EXPECT_NEAR(ball->position().y, 0.5f, 0.01f) << "resting on the ground";
    // One step of gravity adds 9.81 * 0.02 = 0.196, so the tolerance leaves room for it.
    EXPECT_NEAR(ball->velocity.y, 0.0f, 0.25f);
    ASSERT_EQ(world().lastStepEvents().size(), 1u);
    // The stay of a solid contact is in the step's events, although the probe has no hook that
    // would log it.
    EXPECT_EQ(world().lastStepEvents().front().phase, ContactPhase::Stay);

    // Lifted off: the exit is recorded (no hook receives it); the next landing enters again.
    ball->setPosition({0, 3, 0});
    // Stops any remaining speed, so the second fall starts from rest.
    ball->velocity = Vector3::zero;
    step();
    ASSERT_EQ(world().lastStepEvents().size(), 1u);
    EXPECT_EQ(world().lastStepEvents().front().phase, ContactPhase::Exit);
    EXPECT_FALSE(world().lastStepEvents().front().trigger);
    step(100);
    EXPECT_EQ(take(), (Lines{"Ground.CollisionEnter(Ball)", "Ball.CollisionEnter(Ground)"}));
}

TEST_F(PhysicsTest, DynamicBodiesArePushedApartByMass) {
    Rigidbody *light = nullptr, *heavy = nullptr, *boxed = nullptr;
    load([&] {
        auto* a = object("Light", {0, 0, 0});
        light = body(a, false);
        light->velocity = {1, 0, 0};
        sphere(a, 0.5f);
        auto* b = object("Heavy", {0.8f, 0, 0});
        heavy = body(b, false);
        // Three times the mass of the light one, which keeps its default; the shares of the push
        // are therefore 3/4 and 1/4.
        heavy->mass = 3;
        sphere(b, 0.5f);
        // Far above the other pair, so the two scenes do not disturb each other. Its sphere
        // overlaps the wall by 1 - 0.6 = 0.4 and would be pushed along x if that axis were not
        // frozen.
        auto* c = object("Boxed", {0, 5, 0});
        boxed = body(c, false);
        boxed->constraints = RigidbodyConstraints::FreezePositionX;
        sphere(c, 0.5f);
        capsule(object("Wall", {0.6f, 5, 0}), 0.5f, 4, 2);  // static, along z
    });
    step();
    // After the move of 0.02 the spheres overlap by 0.22: the light one takes 3/4 of it.
    EXPECT_NEAR(light->position().x, 0.02f - 0.165f, 1e-4f);
    // The heavy one takes the other quarter of 0.22, which is 0.055. Afterwards the centres are
    // exactly the two radii apart, as the next line checks.
    EXPECT_NEAR(heavy->position().x, 0.8f + 0.055f, 1e-4f);
    EXPECT_NEAR(heavy->position().x - light->position().x, 1.0f, 1e-4f);
    EXPECT_EQ(light->velocity.x, 0.0f) << "motion into the other body stops";
    EXPECT_EQ(boxed->position().x, 0.0f) << "frozen axes are never pushed";
}

TEST_F(PhysicsTest, GravityDragForcesAndConstraints) {
    Rigidbody *frozenY = nullptr, *free = nullptr, *dragged = nullptr, *kinematic = nullptr,
              *spinning = nullptr, *locked = nullptr;
    // None of these bodies has a collider, so bodies in the same place do not touch and each one
    // shows a single effect.
    load([&] {
        frozenY = body(object("FrozenY", {0, 5, 0}), false, true);
        frozenY->velocity = {1, 0, 0};
        frozenY->constraints = RigidbodyConstraints::FreezePositionY;
        free = body(object("Free", {0, 5, 0}), false, true);
        dragged = body(object("Dragged"), false);
        // Drag takes off 5 * 0.02 = 0.1 of the speed in a step, which leaves a factor of 0.9.
        // After ten steps about 3.49 of the 10 is left.
        dragged->drag = 5;
        dragged->velocity = {10, 0, 0};
        kinematic = body(object("Kinematic", {0, 5, 0}), true, true);
        kinematic->velocity = {1, 0, 0};
        spinning = body(object("Spinning"), false);
        // Without angular drag the spin keeps its speed of 1, and ten steps of 0.02 s turn the
        // body by 0.2 radians, about 11.46 degrees.
        spinning->angularDrag = 0;
        spinning->angularVelocity = {0, 0, 1};
        locked = body(object("Locked"), false);
        locked->angularVelocity = {0, 0, 1};
        // The constraint has to clear the spin that was given above, not merely hold the rotation.
        locked->constraints = RigidbodyConstraints::FreezeRotationZ;
    });
    step(10);
    EXPECT_EQ(frozenY->position().y, 5.0f) << "frozen y stays exactly";
    EXPECT_EQ(frozenY->velocity.y, 0.0f);
    EXPECT_NEAR(frozenY->position().x, 0.2f, 1e-5f);
    // Semi-implicit steps: velocity first, then position; 55 = 1 + 2 + ... + 10.
    EXPECT_NEAR(free->position().y, 5.0f - 9.81f * 0.02f * 0.02f * 55, 1e-4f);
    // The speed after ten steps is plain gravity times 0.2 s; the position above differs from the
    // exact parabola because of the stepwise sum.
    EXPECT_NEAR(free->velocity.y, -9.81f * 0.2f, 1e-4f);
    EXPECT_NEAR(dragged->velocity.x, 10 * std::pow(0.9f, 10.0f), 1e-3f);
    EXPECT_EQ(kinematic->position(), Vector3(0, 5, 0)) << "kinematic bodies do not integrate";
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, spinning->rotation()),
                0.2f * Mathf::Rad2Deg, 1e-2f);
    EXPECT_EQ(locked->rotation(), Quaternion::identity);
    EXPECT_EQ(locked->angularVelocity.z, 0.0f);
}

TEST_F(PhysicsTest, ForceModesAndMoves) {
    // Pairs a mode with the speed it should give. Force and Impulse divide by the mass, Force and
    // Acceleration multiply by the step time: 0.04, 0.08, 2 and 4 in the order of the table.
    struct ForceCase {
        ForceMode mode;
        float expectedVelocity;  // from a force of 4 on a mass of 2, after one step
    };
    const std::vector<ForceCase> cases = {{ForceMode::Force, 4.0f / 2 * 0.02f},
                                          {ForceMode::Acceleration, 4.0f * 0.02f},
                                          {ForceMode::Impulse, 4.0f / 2},
                                          {ForceMode::VelocityChange, 4.0f}};
    std::vector<Rigidbody*> bodies;
    Rigidbody* kinematic = nullptr;
    load([&] {
        for (size_t i = 0; i < cases.size(); ++i) {
            // They all stand at the origin without colliders, so they cannot push each other.
            // Their order matches the table, and the loops below rely on it.
            Rigidbody* b = body(object("Pushed"), false);
            b->mass = 2;
            bodies.push_back(b);
        }
        kinematic = body(object("Mover"), true);
    });
    for (size_t i = 0; i < cases.size(); ++i) bodies.at(i)->AddForce({4, 0, 0}, cases[i].mode);
    // A force on a kinematic body must leave no trace, even in the mode that sets speed directly.
    kinematic->AddForce({100, 0, 0}, ForceMode::VelocityChange);
    kinematic->MovePosition({1, 2, 3});
    kinematic->MoveRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(kinematic->position(), Vector3::zero) << "moves wait for the physics step";
    step();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(static_cast<int>(i));
        EXPECT_NEAR(bodies.at(i)->velocity.x, cases[i].expectedVelocity, 1e-6f);
    }
    EXPECT_EQ(kinematic->position(), Vector3(1, 2, 3));
    EXPECT_EQ(kinematic->rotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(kinematic->velocity, Vector3::zero) << "forces do not reach kinematic bodies";
    // No new force is given, so a speed that rises again would mean that the old one was not
    // cleared after its step.
    step();
    EXPECT_NEAR(bodies.at(0)->velocity.x, cases[0].expectedVelocity, 1e-6f)
        << "a force lasts one step";
}

TEST_F(PhysicsTest, AttachedRigidbodyIsTheNearestOnTheWayUp) {
    Collider *grandchild = nullptr, *underMiddle = nullptr, *loose = nullptr;
    Rigidbody *rootBody = nullptr, *middleBody = nullptr;
    load([&] {
        auto* root = object("Root");
        rootBody = body(root, true);
        auto* child = object("Child", {}, root->transform());
        // Child has no body of its own, so the search has to pass it and go on to Root.
        grandchild = sphere(object("Grandchild", {}, child->transform()), 0.1f);
        auto* middle = object("Middle", {}, root->transform());
        // Nearer to the collider than Root's body, and therefore the one to be found although both
        // are above it.
        middleBody = body(middle, true);
        underMiddle = sphere(object("Under", {}, middle->transform()), 0.1f);
        loose = sphere(object("Loose"), 0.1f);
    });
    EXPECT_EQ(grandchild->attachedRigidbody(), rootBody);
    EXPECT_EQ(underMiddle->attachedRigidbody(), middleBody);
    EXPECT_EQ(loose->attachedRigidbody(), nullptr);
}

// The collider itself is not touched in this test. What changes is its parent and the bodies above
// it, and its answer has to follow each change at once, without waiting for a step except where
// Destroy does.
TEST_F(PhysicsTest, AttachedRigidbodyFollowsNewParentsAndBodies) {
    GameObject *holder = nullptr, *other = nullptr, *part = nullptr;
    Rigidbody *holderBody = nullptr, *otherBody = nullptr;
    Collider* c = nullptr;
    load([&] {
        holder = object("Holder");
        holderBody = body(holder, true);
        other = object("Other");
        otherBody = body(other, true);
        part = object("Part", {}, holder->transform());
        c = sphere(part, 0.1f);
    });
    EXPECT_EQ(c->attachedRigidbody(), holderBody);
    part->transform()->setParent(other->transform());
    EXPECT_EQ(c->attachedRigidbody(), otherBody) << "a new parent";
    // The search begins at the collider's own object, so a body there comes before the parent's.
    Rigidbody* own = body(part, true);
    EXPECT_EQ(c->attachedRigidbody(), own) << "a body added on its own object";
    Object::Destroy(own);
    EXPECT_EQ(c->attachedRigidbody(), own) << "Destroy takes effect at the end of the frame";
    step();
    EXPECT_EQ(c->attachedRigidbody(), otherBody) << "its own body destroyed";
    // Removes the body that the collider has just fallen back to; nothing further up has one.
    Object::Destroy(other->getComponent<Rigidbody>());
    step();
    EXPECT_EQ(c->attachedRigidbody(), nullptr) << "no body left on the way up";
    part->transform()->setParent(holder->transform());
    EXPECT_EQ(c->attachedRigidbody(), holderBody) << "back under its first body";
}

TEST_F(PhysicsTest, ColliderTakenOutOfItsBodyTouchesItsFormerParts) {
    GameObject* part = nullptr;
    load([&] {
        auto* holder = object("Holder");
        body(holder, true);
        sphere(holder, 0.5f, true);
        holder->addComponent<ContactProbe>();
        // Overlaps the holder's sphere from the start, so the silence of the first step is due to
        // the shared body.
        part = object("Part", {0.5f, 0, 0}, holder->transform());
        sphere(part, 0.5f, true);
        part->addComponent<ContactProbe>();
    });
    step();
    EXPECT_EQ(take(), Lines{}) << "parts of one body never touch";
    // The world position is kept, so the two spheres still overlap. The part is now static and the
    // holder kinematic, which is enough for a trigger contact.
    part->transform()->setParent(nullptr);
    step();
    EXPECT_EQ(take(), (Lines{"Holder.TriggerEnter(Part)", "Part.TriggerEnter(Holder)"}));
}

TEST_F(PhysicsTest, ContactFollowsEveryChangeOfEitherShape) {
    GameObject* b = nullptr;
    SphereCollider* bSphere = nullptr;
    load([&] {
        auto* a = object("A");
        body(a, true);
        sphere(a, 0.5f, true);
        b = object("B", {0.8f, 0, 0});
        bSphere = sphere(b, 0.5f);
    });
    // Spheres at x = 0 (radius 0.5) and x = bx (radius r): depth 0.5 + r - bx, the normal from
    // B towards A, the point halfway between the two surfaces, (0.5 + bx - r) / 2.
    struct Step {
        float bx, r;
        ContactPhase phase;
        float depth, pointX;
    };
    // Rows that repeat their predecessor check that an unchanged pair gives the same contact
    // again. Third row: depth 0.5 + 0.5 - 0.9 = 0.1, point at (0.5 + 0.9 - 0.5) / 2 = 0.45. Fifth
    // row, with the larger radius: depth 0.3, point at 0.35.
    const Step steps[] = {
        {0.8f, 0.5f, ContactPhase::Enter, 0.2f, 0.4f},
        {0.8f, 0.5f, ContactPhase::Stay, 0.2f, 0.4f},
        {0.9f, 0.5f, ContactPhase::Stay, 0.1f, 0.45f},
        {0.8f, 0.5f, ContactPhase::Stay, 0.2f, 0.4f},
        {0.8f, 0.6f, ContactPhase::Stay, 0.3f, 0.35f},
        {0.8f, 0.6f, ContactPhase::Stay, 0.3f, 0.35f},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        b->transform()->setPosition({s.bx, 0, 0});
        // Written in each round, also when the value is the same, so a write alone must not alter
        // the result.
        bSphere->radius = s.r;
        step();
        ASSERT_EQ(world().lastStepEvents().size(), 1u);
        const ContactEvent& e = world().lastStepEvents().front();
        EXPECT_EQ(e.phase, s.phase);
        EXPECT_NEAR(e.info.depth, s.depth, 1e-5f);
        expectNear(e.info.normal, {-1, 0, 0});
        expectNear(e.info.point, {s.pointX, 0, 0});
    }
}

// A collider's shape is worked out again only when something it is made of changed: every
// transform up its chain, its centre and its own settings. Each step here changes one of them
// (or nothing) and reads the contact of a trigger sphere at the origin (radius 0.5) with it.
TEST_F(PhysicsTest, ContactFollowsChangesUpTheParentsAndInTheSettings) {
    // The changes add up: a row's numbers hold for the state left by all rows before it, so rows
    // cannot be reordered or removed alone.
    struct Step {
        const char* change;
        std::function<void()> apply;
        bool touching;
        float depth, pointX;  // the normal is -x throughout
    };
    auto run = [&](const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            SCOPED_TRACE(s.change);
            s.apply();
            step();
            // A failed ASSERT leaves this lambda and not the whole test, so the scenes that follow
            // are still built and checked.
            ASSERT_EQ(world().contactCount(), s.touching ? 1 : 0);
            if (!s.touching) continue;
            const ContactEvent& e = world().lastStepEvents().back();
            EXPECT_NEAR(e.info.depth, s.depth, 1e-5f);
            expectNear(e.info.normal, {-1, 0, 0});
            expectNear(e.info.point, {s.pointX, 0, 0});
        }
    };
    auto triggerSphere = [] {
        auto* a = object("A");
        body(a, true);
        sphere(a, 0.5f, true);
    };

    // A box on a leaf under two parents: its centre's world x is c, its half size along x h;
    // the sphere's centre stays outside it, so the depth is 0.5 - (c - h) and the point on the
    // box face is at c - h.
    GameObject *root = nullptr, *mid = nullptr;
    BoxCollider* boxed = nullptr;
    load([&] {
        triggerSphere();
        // Root, Mid and Leaf differ in what they hold: the change may come from two levels above
        // the collider, and the collider has to notice it there.
        root = object("Root", {0.8f, 0, 0});
        mid = object("Mid", {}, root->transform());
        boxed = box(object("Leaf", {}, mid->transform()), {1, 1, 1});
    });
    // The root's scale also shrinks what lies below it: c = 0.8 + 0.5 * 0.1 = 0.85, and the face
    // at 0.6 is out of reach. With the centre at -0.4, c = 0.8 + 0.5 * (0.1 - 0.4) = 0.65 and the
    // face is at 0.4, so the depth is 0.1. Half a turn changes the sign of that offset: 0.8 + 0.5
    // * (0.1 + 0.4) = 1.05, with the face at 0.55.
    run({
        {"first step: c 0.8, h 0.5", [] {}, true, 0.2f, 0.3f},
        {"nothing", [] {}, true, 0.2f, 0.3f},
        {"middle moved: c 0.9", [&] { mid->transform()->setLocalPosition({0.1f, 0, 0}); }, true,
         0.1f, 0.4f},
        {"root scaled by 0.5: c 0.85, h 0.25",
         [&] { root->transform()->setLocalScale({0.5f, 0.5f, 0.5f}); }, false, 0, 0},
        {"centre at -0.4: c 0.65", [&] { boxed->center = {-0.4f, 0, 0}; }, true, 0.1f, 0.4f},
        {"size 2 along x: h 0.5", [&] { boxed->size = {2, 1, 1}; }, true, 0.35f, 0.15f},
        {"middle turned half round: the centre to the other side, c 1.05",
         [&] { mid->transform()->setLocalEulerAngles({0, 180, 0}); }, false, 0, 0},
        {"root moved to 0.5: c 0.75", [&] { root->transform()->setLocalPosition({0.5f, 0, 0}); },
         true, 0.25f, 0.25f},
    });

    // A capsule (radius r, height l) at x 1.2 along an axis: its segment runs 1.2 +- (l/2 - r)
    // along that axis. Along x the near end is at d = 1.2 - (l/2 - r): depth 0.5 + r - d, the
    // point halfway between the surfaces, (0.5 + d - r) / 2.
    CapsuleCollider* capsuled = nullptr;
    load([&] {
        triggerSphere();
        capsuled = capsule(object("Capsule", {1.2f, 0, 0}), 0.2f, 0.4f, 1);
    });
    // A height of twice the radius leaves no straight part, so the first row is a sphere whose
    // surface begins at 1.0. Lying down with length 1.6, the segment reaches 0.8 - 0.2 = 0.6 to
    // each side: d = 0.6, depth 0.5 + 0.2 - 0.6 = 0.1, point (0.5 + 0.6 - 0.2) / 2 = 0.45.
    run({
        {"standing, a sphere of 0.2 at 1.2", [] {}, false, 0, 0},
        {"lying along x, 1.6 long: d 0.6",
         [&] {
             capsuled->direction = 0;
             capsuled->height = 1.6f;
         },
         true, 0.1f, 0.45f},
        {"along z", [&] { capsuled->direction = 2; }, false, 0, 0},
        {"along x, radius 0.45, 2 long: d 0.65",
         [&] {
             capsuled->direction = 0;
             capsuled->radius = 0.45f;
             capsuled->height = 2;
         },
         true, 0.3f, 0.35f},
    });

    // A box at the end of a chain of 40 (deeper than the chain a collider keeps), each level
    // 0.02 along x: its centre is at the root's x + 0.8.
    GameObject* deepRoot = nullptr;
    std::vector<Transform*> levels;
    load([&] {
        triggerSphere();
        deepRoot = object("DeepRoot");
        Transform* t = deepRoot->transform();
        // 40 levels of 0.02 add up to 0.8. Each transform is kept, so that one in the middle can
        // be moved later.
        for (int i = 0; i < 40; ++i) {
            t = object("Level", {0.02f, 0, 0}, t)->transform();
            levels.push_back(t);
        }
        box(t->gameObject(), {1, 1, 1});
    });
    // Moving the level at index 20 from 0.02 to -0.08 shifts everything below it by -0.1, which
    // cancels the root's move of 0.1. Both changes are far from the collider and have to be
    // noticed all the same.
    run({
        {"c 0.8", [] {}, true, 0.2f, 0.3f},
        {"root moved: c 0.9", [&] { deepRoot->transform()->setLocalPosition({0.1f, 0, 0}); }, true,
         0.1f, 0.4f},
        {"nothing", [] {}, true, 0.1f, 0.4f},
        {"level 20 back by 0.08: c 0.8", [&] { levels[20]->setLocalPosition({-0.08f, 0, 0}); },
         true, 0.2f, 0.3f},
    });
}

// Where a trigger contact touches is the step's, whatever happens to its colliders before the
// events are read. Spheres of 0.5 at x 0 and 0.8: depth 0.2, the normal from B to A, the point
// halfway between the surfaces at x 0.4.
TEST_F(PhysicsTest, WhereATriggerTouchedIsTheStepsWhenReadAfterwards) {
    struct Case {
        const char* name;
        // Runs after the step and before its events are read. The event therefore has to answer
        // without looking at where B is now, or whether it still exists.
        std::function<void(GameObject* b)> afterStep;
    };
    const Case cases[] = {
        {"read at once", [](GameObject*) {}},
        {"B moved away", [](GameObject* b) { b->transform()->setPosition({5, 0, 0}); }},
        {"B switched off", [](GameObject* b) { b->getComponent<Collider>()->setEnabled(false); }},
        {"B destroyed at once", [](GameObject* b) { Engine::current().destroyImmediate(b); }},
        {"another scene loaded", [&](GameObject*) { load([] {}, "Other"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* b = nullptr;
        // Built anew for each case, because some of the actions destroy B or replace the scene.
        load([&] {
            auto* a = object("A");
            body(a, true);
            sphere(a, 0.5f, true);
            b = object("B", {0.8f, 0, 0});
            sphere(b, 0.5f);
        });
        step(2);  // entered, then stays unmoved
        c.afterStep(b);
        // Neither moving nor removing B may drop the event of the step that is already over.
        ASSERT_EQ(world().lastStepEvents().size(), 1u);
        const ContactEvent& e = world().lastStepEvents().front();
        EXPECT_EQ(e.phase, ContactPhase::Stay);
        EXPECT_NEAR(e.info.depth, 0.2f, 1e-5f);
        expectNear(e.info.normal, {-1, 0, 0});
        expectNear(e.info.point, {0.4f, 0, 0});
    }

    // A trigger turned solid while neither side moves: the collision gets the same contact, and
    // the push takes the moving body out by the depth, to x -0.2.
    ContactProbe* probe = nullptr;
    SphereCollider* aSphere = nullptr;
    GameObject* a = nullptr;
    load([&] {
        a = object("A");
        // Dynamic, since the last part needs a body that a solid contact may push.
        body(a, false);
        aSphere = sphere(a, 0.5f, true);
        probe = a->addComponent<ContactProbe>();
        sphere(object("B", {0.8f, 0, 0}), 0.5f);
    });
    // Two steps as a trigger: the overlap does not move the body, so it is still at the origin
    // when it turns solid.
    step(2);
    take();
    aSphere->isTrigger = false;
    step();
    EXPECT_EQ(take(), (Lines{"A.TriggerExit(B)", "A.CollisionEnter(B)"}));
    expectNear(probe->last.normal, {-1, 0, 0});
    expectNear(probe->last.point, {0.4f, 0, 0});
    // B has no body and does not give way, so A takes the whole depth of 0.2.
    expectNear(a->transform()->position(), {-0.2f, 0, 0});
}

TEST_F(PhysicsTest, CallsReachReceiversAddedOrDestroyedWhileTouching) {
    GameObject *a = nullptr, *b = nullptr;
    load([&] {
        // A has no body at first and B is kinematic, which suffices for the trigger contact. Only
        // A has a probe, so a step gives one line.
        a = object("A");
        sphere(a, 0.5f, true);
        a->addComponent<ContactProbe>();
        b = object("B", {0.5f, 0, 0});
        body(b, true);
        sphere(b, 0.5f);
    });
    step();
    EXPECT_EQ(take(), Lines{"A.TriggerEnter(B)"});
    b->addComponent<ContactProbe>();
    step();
    EXPECT_EQ(take(), (Lines{"A.TriggerStay(B)", "B.TriggerStay(A)"})) << "a receiver added";
    // Destroy waits for the end of the frame, so this probe still gets the stay of the next step
    // and misses the one after it.
    Object::Destroy(a->getComponent<ContactProbe>());
    step();
    EXPECT_EQ(take(), (Lines{"A.TriggerStay(B)", "B.TriggerStay(A)"}))
        << "destroyed at the end of the frame";
    step();
    EXPECT_EQ(take(), Lines{"B.TriggerStay(A)"});
    // The collider's object under a new body's object: that object's receivers come after.
    GameObject* holder = object("Holder");
    body(holder, true);
    holder->addComponent<ContactProbe>();
    // The pose in the world is kept, so the contact goes on: the lines expected are stays,
    // although the collider now belongs to a body.
    a->transform()->setParent(holder->transform());
    a->addComponent<ContactProbe>();
    step();
    // On one side the collider's own object comes first and the body's object second; the other
    // side of the pair follows.
    EXPECT_EQ(take(), (Lines{"A.TriggerStay(B)", "Holder.TriggerStay(B)", "B.TriggerStay(A)"}));
}

// Receivers that take no stays are not called for them; a receiver that does, added while
// touching (between steps, or inside a delivery by a handler of the same contact or of an
// earlier one), gets them from then on.
TEST_F(PhysicsTest, StaysReachReceiversThatTakeThemAddedWhileTouching) {
    class StayGiver : public Behaviour {
      public:
        // The objects that get a probe from inside a delivery. While the list is empty the handler
        // returns without a line, so the first steps stay silent.
        std::vector<GameObject*> to;  // empty: it gives nothing
        void OnTriggerStay(Collider* other) override {
            if (to.empty()) return;
            record(this, "Give", other);
            // The check avoids a second probe on the same object, since the handler runs again for
            // the other pair and in later steps.
            for (GameObject* go : to)
                if (!go->getComponent<ContactProbe>()) go->addComponent<ContactProbe>();
        }
    };
    GameObject *ring = nullptr, *a = nullptr, *b = nullptr;
    load([&] {
        ring = object("Ring");
        box(ring, {4, 4, 4}, true);
        // A receiver with enter and exit hooks but none for stays. A and B carry no player tag, so
        // its count has to remain 0.
        ring->addComponent<RingCounter>();
        ring->addComponent<StayGiver>();
        a = object("A", {1, 0, 0});
        body(a, true);
        sphere(a, 0.5f);
        b = object("B", {-1, 0, 0});
        body(b, true);
        sphere(b, 0.5f);
    });
    step(3);
    EXPECT_EQ(take(), Lines{}) << "the counter takes enters and exits only";
    EXPECT_EQ(ring->getComponent<RingCounter>()->playersInTheRing, 0);
    // Nothing changed for several steps; now the giver adds A's and B's probes inside the
    // delivery of pair (Ring, A), Ring's side first. They take this step's stays already.
    ring->getComponent<StayGiver>()->to = {a, b};
    step();
    // The giver adds both probes during its first call. A's side of that same contact comes next
    // and already has its receiver; B's pair follows later in the same step.
    const Lines all{"Ring.Give(A)", "A.TriggerStay(Ring)", "Ring.Give(B)", "B.TriggerStay(Ring)"};
    EXPECT_EQ(take(), all);
    step();
    EXPECT_EQ(take(), all);
    Object::Destroy(ring->getComponent<StayGiver>());
    // The first of the two steps still includes the giver and gives all four lines. The second
    // gives the two stays alone.
    step(2);
    Lines twice = all;
    for (const char* line : {"A.TriggerStay(Ring)", "B.TriggerStay(Ring)"}) twice.push_back(line);
    EXPECT_EQ(take(), twice) << "the giver goes at the end of the frame";
    // A receiver added between steps.
    GameObject* c = object("C", {0, 1, 0});
    body(c, true);
    sphere(c, 0.5f);
    step();
    // Drops the lines of the step in which C entered, before it has a probe.
    take();
    c->addComponent<ContactProbe>();
    step();
    // C's pair with the ring comes last, as C was created last; its probe takes the stay although
    // it missed the enter.
    EXPECT_EQ(take(), (Lines{"A.TriggerStay(Ring)", "B.TriggerStay(Ring)", "C.TriggerStay(Ring)"}));
}

// The step's events name the colliders and bodies of their pairs, also where one was destroyed
// and another made in its place (its memory may be the old one's) between two steps.
TEST_F(PhysicsTest, EventsNameTheCollidersMadeInPlaceOfDestroyedOnes) {
    GameObject *ring = nullptr, *a = nullptr;
    load([&] {
        ring = object("Ring");
        box(ring, {4, 4, 4}, true);
        a = object("A", {1, 0, 0});
        body(a, true);
        sphere(a, 0.5f);
    });
    step();
    // Several rounds raise the chance that new components land at the addresses of those just
    // destroyed, where stale pointers would look right by accident.
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Both are removed at once, with no step before the replacements are made, so the world
        // sees one state with the old pair and the next with the new one.
        Engine::current().destroyImmediate(a->getComponent<SphereCollider>());
        Engine::current().destroyImmediate(a->getComponent<Rigidbody>());
        Rigidbody* madeBody = body(a, true);
        SphereCollider* made = sphere(a, 0.5f);
        step();
        const auto& events = world().lastStepEvents();
        ASSERT_EQ(events.size(), 1u);
        // An enter and not a stay: the new collider must not inherit the contact of the old one,
        // nor may the old pair leave an exit event behind.
        EXPECT_EQ(events[0].phase, ContactPhase::Enter);
        EXPECT_EQ(events[0].a.get(), ring->getComponent<BoxCollider>());
        EXPECT_EQ(events[0].b.get(), made);
        // The ring has no rigid body, so its side of the event is null, while the other side names
        // the new body.
        EXPECT_EQ(events[0].bodyA.get(), nullptr);
        EXPECT_EQ(events[0].bodyB.get(), madeBody);
        // A further step turns the enter into a stay, and the names have to remain those of the
        // new components.
        step();
        ASSERT_EQ(world().lastStepEvents().size(), 1u);
        EXPECT_EQ(world().lastStepEvents()[0].phase, ContactPhase::Stay);
        EXPECT_EQ(world().lastStepEvents()[0].b.get(), made);
        EXPECT_EQ(world().lastStepEvents()[0].bodyB.get(), madeBody);
    }
}

TEST_F(PhysicsTest, EventsOfAStepComeInPairOrderExitsIncluded) {
    GameObject *a = nullptr, *b = nullptr, *c = nullptr;
    load([&] {
        // Fills the three pointers in creation order A, B, C, which gives the order of the pairs.
        // They start at 0, 5 and -5, all apart.
        for (GameObject** go : {&a, &b, &c}) {
            const char* name = go == &a ? "A" : go == &b ? "B" : "C";
            *go = object(name, {go == &a ? 0.0f : 5.0f * (go == &b ? 1 : -1), 0, 0});
            body(*go, true);
            sphere(*go, 0.5f, true);
            (*go)->addComponent<ContactProbe>();
        }
    });
    // Spheres of radius 0.5 touch within 1. Each step: where B and C go, and the calls, pair
    // (A, B) before (A, C) before (B, C) whatever the phase.
    struct Move {
        float b, c;
        Lines calls;
    };
    // The fourth row puts B at -0.8 and C at -1.5: A and B are 0.8 apart, B and C 0.7, while A and
    // C are 1.5 apart and do not touch. The last row ends two contacts and starts one, and the new
    // one between A and C has to stand between the two exits.
    const std::vector<Move> moves = {
        {0.8f, -5, {"A.TriggerEnter(B)", "B.TriggerEnter(A)"}},
        {3,
         0.4f,
         {"A.TriggerExit(B)", "B.TriggerExit(A)", "A.TriggerEnter(C)", "C.TriggerEnter(A)"}},
        {-0.8f,
         5,
         {"A.TriggerEnter(B)", "B.TriggerEnter(A)", "A.TriggerExit(C)", "C.TriggerExit(A)"}},
        {-0.8f,
         -1.5f,
         {"A.TriggerStay(B)", "B.TriggerStay(A)", "B.TriggerEnter(C)", "C.TriggerEnter(B)"}},
        {5,
         -0.9f,
         {"A.TriggerExit(B)", "B.TriggerExit(A)", "A.TriggerEnter(C)", "C.TriggerEnter(A)",
          "B.TriggerExit(C)", "C.TriggerExit(B)"}},
    };
    for (size_t i = 0; i < moves.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        b->transform()->setPosition({moves[i].b, 0, 0});
        c->transform()->setPosition({moves[i].c, 0, 0});
        step();
        EXPECT_EQ(take(), moves[i].calls);
    }
    // Of the last step only the pair (A, C) remains, 0.9 apart.
    EXPECT_EQ(world().contactCount(), 1);
    // Asked with C first, although the pair is listed as (A, C): the order of the two arguments
    // must not matter.
    EXPECT_TRUE(world().touching(c->getComponent<Collider>(), a->getComponent<Collider>()));
    EXPECT_FALSE(world().touching(a->getComponent<Collider>(), b->getComponent<Collider>()));
}

// --- queries ---------------------------------------------------------------------

TEST_F(PhysicsTest, LinecastGivesTheNearestHit) {
    BoxCollider* wall = nullptr;
    SphereCollider *ball = nullptr, *trigger = nullptr;
    load([&] {
        // Along z the zone covers 0.75 to 1.25, the ball 2 to 3 and the wall 4 to 6. Created in a
        // different order from their distance, so the nearest hit cannot simply be the first one
        // found.
        wall = box(object("Wall", {0, 0, 5}), {2, 2, 2});
        auto* b = object("Ball", {0, 0, 2.5f});
        b->setLayer(3);
        ball = sphere(b, 0.5f);
        trigger = sphere(object("Zone", {0, 0, 1}), 0.25f, true);
    });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 10}, hit));
    EXPECT_EQ(hit.collider, ball);
    expectNear(hit.point, {0, 0, 2});
    expectNear(hit.normal, {0, 0, -1});
    EXPECT_NEAR(hit.distance, 2.0f, 1e-5f);

    // The mask has the bit of layer 3 cleared, which takes the ball out and lets the line reach
    // the wall.
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 10}, hit, ~(1 << 3)));
    EXPECT_EQ(hit.collider, wall);
    expectNear(hit.point, {0, 0, 4});
    expectNear(hit.normal, {0, 0, -1});
    EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
    EXPECT_EQ(hit.transform(), wall->transform());

    // With triggers included, the zone's near surface at 0.75 comes before the ball.
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 10}, hit, Physics::AllLayers, true));
    EXPECT_EQ(hit.collider, trigger) << "triggers only when asked for";
    EXPECT_NEAR(hit.distance, 0.75f, 1e-5f);

    // Uses the form without a hit record. The ball is masked out as well, so nothing lies within
    // the 1.9.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 1.9f}, ~(1 << 3)))
        << "the segment ends before the wall";
    // Starts in the middle of the wall and runs back towards the origin, so it meets the far side
    // of the ball at z = 3, with the normal against the line.
    ASSERT_TRUE(Physics::Linecast({0, 0, 5}, {0, 0, -10}, hit));
    EXPECT_EQ(hit.collider, ball) << "the wall the segment starts in is not hit";
    expectNear(hit.normal, {0, 0, 1});

    wall->setEnabled(false);
    // Starts behind the ball, so the disabled wall is the one thing left in its way.
    EXPECT_FALSE(Physics::Linecast({0, 0, 3.5f}, {0, 0, 10}));
}

TEST_F(PhysicsTest, RaycastAgainstEachShape) {
    struct RayCase {
        const char* name;
        Vector3 origin, direction;
        float maxDistance;
        bool hits;
        float distance;
        Vector3 normal;
    };
    load([] {
        capsule(object("Capsule", {0, 0, 0}), 0.5f, 2, 1);
        auto* turned = object("Turned", {10, 0, 0});
        turned->transform()->setEulerAngles({0, 45, 0});
        box(turned, {2, 2, 2});
        // The scale of 2 is on one axis, yet the sphere stays round and takes the largest scale:
        // radius 1, so a ray from x = 15 hits at 19 after 4 units.
        auto* stretched = object("Stretched", {20, 0, 0});
        stretched->transform()->setLocalScale({2, 1, 1});
        sphere(stretched, 0.5f);
    });
    // Both components of a unit normal at 45 degrees.
    const float h = std::sqrt(0.5f);
    // Off the axis by 0.3, the cap of radius 0.5 around y = 0.5 is met 0.4 above its centre, at y
    // = 0.9: distance 4.1, normal (0.3, 0.4) / 0.5 = (0.6, 0.8). The turned box has its edge at z
    // = -1.414, and 0.1 beside it the face lies 0.1 further back. A side hit at 4.5 is out of
    // reach for a ray of 4.4.
    const std::vector<RayCase> cases = {
        {"capsule side", {-5, 0, 0}, {1, 0, 0}, 100, true, 4.5f, {-1, 0, 0}},
        {"capsule cap", {0, 5, 0}, {0, -3, 0}, 100, true, 4.0f, {0, 1, 0}},
        {"capsule cap off the axis", {0.3f, 5, 0}, {0, -1, 0}, 100, true, 4.1f, {0.6f, 0.8f, 0}},
        {"capsule missed", {-5, 0, 0.6f}, {1, 0, 0}, 10, false, 0, {}},
        {"capsule out of reach", {-5, 0, 0}, {1, 0, 0}, 4.4f, false, 0, {}},
        {"turned box face",
         {10.1f, 0, -5},
         {0, 0, 1},
         100,
         true,
         5 - (std::sqrt(2.0f) - 0.1f),
         {h, 0, -h}},
        {"stretched sphere", {15, 0, 0}, {1, 0, 0}, 100, true, 4.0f, {-1, 0, 0}},
        {"zero direction", {15, 0, 0}, {0, 0, 0}, 100, false, 0, {}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        bool hits = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance);
        ASSERT_EQ(hits, c.hits);
        if (!hits) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        expectNear(hit.normal, c.normal);
        // The direction may have a length other than 1, as in the row with -3, so it is normalized
        // here: distances are in world units and not multiples of the direction.
        expectNear(hit.point, c.origin + c.direction.normalized() * c.distance);
    }
}

TEST_F(PhysicsTest, OverlapSphereListsLiveCollidersInCreationOrder) {
    Collider *a = nullptr, *b = nullptr, *zone = nullptr;
    load([&] {
        // Its near face is at x = 0.5, and B's surface is at -0.5. A query radius of 0.5 just
        // touches both, which counts, and 0.49 reaches neither.
        a = box(object("A", {1, 0, 0}), {1, 1, 1});
        b = sphere(object("B", {-1, 0, 0}), 0.5f);
        zone = sphere(object("Zone"), 3, true);
        sphere(object("Far", {5, 0, 0}), 0.5f);
        // Right at the centre of the query but disabled, so it must be missing from all three
        // results.
        auto* off = sphere(object("Off"), 0.5f);
        off->setEnabled(false);
    });
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.5f), (std::vector<Collider*>{a, b}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.5f, Physics::AllLayers, true),
              (std::vector<Collider*>{a, b, zone}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.49f), std::vector<Collider*>{});
}

// --- shapes ----------------------------------------------------------------------

namespace {
enum class Shape { Sphere, Capsule, Box };
// Describes one collider for the overlap table. Position and euler angles are in world space,
// scale is local and parentScale belongs to a parent at the origin. Fields that do not apply to
// the shape are ignored.
struct ShapeSpec {
    Shape shape = Shape::Sphere;
    float radius = 0.5f;
    float height = 2;
    int direction = 1;
    Vector3 size{1, 1, 1};
    Vector3 position;
    Vector3 euler;
    Vector3 scale{1, 1, 1};
    Vector3 center;
    Vector3 parentScale{1, 1, 1};
};
ShapeSpec S(float radius, Vector3 position, Vector3 scale = {1, 1, 1}) {
    ShapeSpec s;
    s.shape = Shape::Sphere;
    s.radius = radius;
    s.position = position;
    s.scale = scale;
    return s;
}
// Without angles and scale the capsule is upright along the given axis at its full size.
ShapeSpec C(float radius, float height, int direction, Vector3 position, Vector3 euler = {},
            Vector3 scale = {1, 1, 1}) {
    ShapeSpec s;
    s.shape = Shape::Capsule;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    s.position = position;
    s.euler = euler;
    s.scale = scale;
    return s;
}
ShapeSpec B(Vector3 size, Vector3 position, Vector3 euler = {}) {
    ShapeSpec s;
    s.shape = Shape::Box;
    s.size = size;
    s.position = position;
    s.euler = euler;
    return s;
}
struct OverlapCase {
    // Spelled out so that a row may leave out depth and normal. The default of -1 marks the depth
    // as not given; 0 cannot do so, because it stands for shapes that just touch.
    OverlapCase(const char* name_, ShapeSpec a_, ShapeSpec b_, bool overlaps_, float depth_ = -1,
                Vector3 normal_ = {})
        : name(name_), a(a_), b(b_), overlaps(overlaps_), depth(depth_), normal(normal_) {}
    const char* name;
    ShapeSpec a, b;
    bool overlaps;
    float depth;     // checked when >= 0
    Vector3 normal;  // checked with the depth
};

// Makes the collider for one side of a row, under a parent of its own, so that a parent's scale
// can be tested with the same code as all other rows.
Collider* build(const ShapeSpec& s, const char* name) {
    GameObject* parent = object("Parent");
    parent->transform()->setLocalScale(s.parentScale);
    GameObject* go = object(name, {}, parent->transform());
    // Set in world space after the parent's scale, so the row's position holds as written: at x =
    // 2 under a parent scaled by 2, the object is at 2 and not at 4.
    go->transform()->setPosition(s.position);
    go->transform()->setEulerAngles(s.euler);
    go->transform()->setLocalScale(s.scale);
    Collider* c = nullptr;
    switch (s.shape) {
        case Shape::Sphere:
            c = sphere(go, s.radius);
            break;
        case Shape::Capsule:
            c = capsule(go, s.radius, s.height, s.direction);
            break;
        case Shape::Box:
            c = box(go, s.size);
            break;
    }
    // The centre is a local offset, so it is turned and scaled with the object.
    c->center = s.center;
    return c;
}
}  // namespace

// Checks touching, depth and normal for pairs of shapes. The rows often come in twos, one just
// touching and one just apart, such as 1 and 1.0001, which pins the limit down from both sides.
// Touching with depth 0 counts as an overlap. The normal is the way A has to move to get free of
// B.
TEST_F(PhysicsTest, ShapeOverlapTable) {
    const Vector3 o;
    ShapeSpec offsetBox = B({1, 1, 1}, o, {0, 90, 0});
    offsetBox.center = {1, 0, 0};  // turned to world (0, 0, -1)
    ShapeSpec scaledParentBox = B({1, 1, 1}, {2, 0, 0});
    scaledParentBox.parentScale = {2, 2, 2};  // world half extents 1: x from 1 to 3
    // Near a box edge at (1, 1), a sphere at (1.3, 1.3) is 0.3 * 1.414 = 0.42 away and touches; at
    // 1.4 it is 0.57 away and does not, although its bounds overlap the box. A sphere inside a box
    // at x = 0.5 has 0.5 to the face plus its radius, so depth 1. A box turned by 45 degrees
    // reaches 0.707, so against a half size of 0.5 the limit is 1.207, between 1.15 and 1.25.
    const std::vector<OverlapCase> cases = {
        {"spheres touching", S(0.5f, o), S(0.5f, {1, 0, 0}), true, 0, {-1, 0, 0}},
        {"spheres apart", S(0.5f, o), S(0.5f, {1.0001f, 0, 0}), false},
        {"spheres overlapping", S(0.5f, o), S(0.5f, {0, 0.5f, 0}), true, 0.5f, {0, -1, 0}},
        {"sphere at the capsule's side",
         C(0.5f, 2, 1, o),
         S(0.5f, {1, 0.25f, 0}),
         true,
         0,
         {-1, 0, 0}},
        {"sphere on the capsule's cap",
         C(0.5f, 2, 1, o),
         S(0.5f, {0, 1.5f, 0}),
         true,
         0,
         {0, -1, 0}},
        {"sphere above the capsule's cap", C(0.5f, 2, 1, o), S(0.5f, {0, 1.5001f, 0}), false},
        {"parallel capsules touching",
         C(0.5f, 2, 1, o),
         C(0.5f, 2, 1, {1, 0, 0}),
         true,
         0,
         {-1, 0, 0}},
        {"crossed capsules touching",
         C(0.5f, 3, 0, o),
         C(0.5f, 3, 2, {0, 1, 0}),
         true,
         0,
         {0, -1, 0}},
        {"crossed capsules apart", C(0.5f, 3, 0, o), C(0.5f, 3, 2, {0, 1.01f, 0}), false},
        {"crossed capsules past the end", C(0.5f, 3, 0, o), C(0.5f, 3, 2, {2.1f, 0.5f, 0}), false},
        {"short capsule is a sphere", C(0.5f, 0.5f, 2, o), S(0.5f, {0, 0, 1}), true, 0, {0, 0, -1}},
        {"short capsule apart", C(0.5f, 0.5f, 2, o), S(0.5f, {0, 0, 1.01f}), false},
        {"sphere on a box face", B({2, 2, 2}, o), S(0.5f, {1.5f, 0, 0}), true, 0, {-1, 0, 0}},
        {"sphere off a box face", B({2, 2, 2}, o), S(0.5f, {1.5001f, 0, 0}), false},
        {"sphere at a box edge", B({2, 2, 2}, o), S(0.5f, {1.3f, 1.3f, 0}), true},
        {"sphere in the box edge's bounds only", B({2, 2, 2}, o), S(0.5f, {1.4f, 1.4f, 0}), false},
        {"sphere at a box corner", B({2, 2, 2}, o), S(0.5f, {1.25f, 1.25f, 1.25f}), true},
        {"sphere in the box corner's bounds only", B({2, 2, 2}, o), S(0.5f, {1.3f, 1.3f, 1.3f}),
         false},
        {"sphere inside a box", B({2, 2, 2}, o), S(0.5f, {0.5f, 0, 0}), true, 1.0f, {-1, 0, 0}},
        {"sphere centred on a box face", B({2, 2, 2}, o), S(0.5f, {1, 0, 0}), true, 0.5f,
         {-1, 0, 0}},
        // Along x from 0.1 to 3.9: the first end inside the turned box, the other far out.
        {"capsule with one end in a turned box", B({2, 2, 2}, o, {0, 30, 0}),
         C(0.1f, 4, 0, {2, 0, 0}), true},
        {"capsule ending short of a turned box", B({2, 2, 2}, o, {0, 30, 0}),
         C(0.1f, 4, 0, {3.3f, 0, 0}), false},
        {"capsule standing on a box",
         B({2, 2, 2}, o),
         C(0.5f, 2, 1, {0, 2, 0}),
         true,
         0,
         {0, -1, 0}},
        {"capsule above a box", B({2, 2, 2}, o), C(0.5f, 2, 1, {0, 2.01f, 0}), false},
        {"capsule along a box edge", B({2, 2, 2}, o), C(0.5f, 4, 2, {1.3f, 1.3f, 0}), true},
        {"capsule beside a box edge", B({2, 2, 2}, o), C(0.5f, 4, 2, {1.4f, 1.4f, 0}), false},
        {"turned capsule past a box edge", B({2, 2, 2}, o),
         C(0.8f, 6, 0, {1.6f, 0, 1.6f}, {0, 45, 0}), false},
        {"turned capsule at a box edge", B({2, 2, 2}, o),
         C(0.9f, 6, 0, {1.6f, 0, 1.6f}, {0, 45, 0}), true},
        // Its axis passes the edge at x = z = 1 at 0.6 times root 2 (0.8485): depth 0.0515.
        {"turned capsule over a box edge, by its depth", B({2, 2, 2}, o),
         C(0.9f, 6, 0, {1.6f, 0, 1.6f}, {0, 45, 0}), true, 0.9f - 0.6f * std::sqrt(2.0f),
         {-0.70710678f, 0, -0.70710678f}},
        // Along the edge at x = y = 1, off it by (0.2, 0.4): the edge is nearer than either end.
        {"capsule along a box edge, by its depth", B({2, 2, 2}, o), C(0.5f, 4, 2, {1.2f, 1.4f, 0}), true,
         0.5f - 0.44721359f, {-0.4472136f, -0.8944272f, 0}},
        {"capsule through a box",
         B({2, 2, 2}, o),
         C(0.5f, 6, 1, {0.5f, 0, 0}),
         true,
         1.0f,
         {-1, 0, 0}},
        {"boxes touching", B({1, 1, 1}, o), B({1, 1, 1}, {1, 0, 0}), true, 0, {-1, 0, 0}},
        {"boxes apart", B({1, 1, 1}, o), B({1, 1, 1}, {1.0001f, 0, 0}), false},
        {"turned box's corner in", B({1, 1, 1}, o), B({1, 1, 1}, {1.15f, 0, 0}, {0, 45, 0}), true},
        {"turned box's corner out", B({1, 1, 1}, o), B({1, 1, 1}, {1.25f, 0, 0}, {0, 45, 0}),
         false},
        {"edges crossing apart", B({1, 1, 1}, o, {0, 0, 45}),
         B({1, 1, 1}, {0, 1.5f, 0}, {45, 0, 0}), false},
        {"edges crossing", B({1, 1, 1}, o, {0, 0, 45}), B({1, 1, 1}, {0, 1.35f, 0}, {45, 0, 0}),
         true},
        {"sphere scaled to radius 1.5",
         S(0.5f, o, {1, 3, 1}),
         S(0.5f, {2, 0, 0}),
         true,
         0,
         {-1, 0, 0}},
        {"sphere scaled, apart", S(0.5f, o, {1, 3, 1}), S(0.5f, {2.01f, 0, 0}), false},
        {"capsule radius scaled off the axis",
         C(0.5f, 2, 1, o, {}, {2, 1, 1}),
         S(0.5f, {1.5f, 0, 0}),
         true,
         0,
         {-1, 0, 0}},
        {"capsule height scaled on the axis",
         C(0.5f, 2, 1, o, {}, {1, 2, 1}),
         S(0.5f, {0, 2.5f, 0}),
         true,
         0,
         {0, -1, 0}},
        {"capsule height scaled, apart", C(0.5f, 2, 1, o, {}, {1, 2, 1}), S(0.5f, {0, 2.51f, 0}),
         false},
        {"box under a scaled parent", scaledParentBox, S(0.5f, {0.5f, 0, 0}), true, 0, {1, 0, 0}},
        {"box under a scaled parent, apart", scaledParentBox, S(0.5f, {0.49f, 0, 0}), false},
        {"turned box with an offset centre", offsetBox, S(0.5f, {0, 0, -1.99f}), true},
        {"turned box with an offset centre, apart", offsetBox, S(0.5f, {0, 0, -2.01f}), false},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        Collider *a = nullptr, *b = nullptr;
        load([&] {
            a = build(c.a, "A");
            b = build(c.b, "B");
        });
        Vector3 direction;
        // A value that no overlap gives, so a distance left unset would fail the comparisons
        // below.
        float distance = -1;
        ASSERT_EQ(Physics::ComputePenetration(*a, *b, direction, distance), c.overlaps);
        EXPECT_EQ(ColliderShape::Contact(a->worldShape(), b->worldShape()), c.overlaps)
            << "whether they touch, without where";
        // The test without contact details has to agree with the full one in both orders, since
        // different shape kinds may be handled in a fixed order inside.
        EXPECT_EQ(ColliderShape::Contact(b->worldShape(), a->worldShape()), c.overlaps)
            << "whether they touch, the other way round";
        Vector3 back;
        float backDistance = -1;
        EXPECT_EQ(Physics::ComputePenetration(*b, *a, back, backDistance), c.overlaps)
            << "symmetric";
        // For a miss there is no direction or distance to compare.
        if (!c.overlaps) continue;
        EXPECT_NEAR(distance, backDistance, 1e-5f);
        // Swapping the two shapes keeps the depth and turns the direction round.
        expectNear(back, -direction);
        if (c.depth >= 0) {
            EXPECT_NEAR(distance, c.depth, 1e-5f);
            expectNear(direction, c.normal);
        }
    }
}

// Checks that the world bounds follow rotation, scale and the capsule's axis, and that the nearest
// point on a capsule agrees with them.
TEST_F(PhysicsTest, BoundsFollowTheTransform) {
    Collider *turned = nullptr, *lying = nullptr;
    load([&] {
        auto* t = object("Turned", {1, 2, 3});
        t->transform()->setEulerAngles({0, 45, 0});
        turned = box(t, {2, 2, 2});
        auto* l = object("Lying", {0, 0, 0});
        // The scale of 2 lies along the capsule's own axis: its length grows from 2 to 4, half of
        // which is 2, while the radius stays 0.25.
        l->transform()->setLocalScale({1, 1, 2});
        lying = capsule(l, 0.25f, 2, 2);
    });
    Bounds b = turned->bounds();
    expectNear(b.center, {1, 2, 3});
    // The corners of a square of half size 1 turned by 45 degrees reach the square root of 2 along
    // x and z; the height is not affected by the turn.
    expectNear(b.extents, {std::sqrt(2.0f), 1, std::sqrt(2.0f)});
    Bounds c = lying->bounds();
    expectNear(c.extents, {0.25f, 0.25f, 2});
    // A point exactly on the limit counts as inside.
    EXPECT_TRUE(c.contains({0, 0, -2}));
    EXPECT_FALSE(c.contains({0, 0, -2.01f}));
    // A point beyond the end gives the tip of the cap, and a point inside the capsule is its own
    // nearest point.
    expectNear(lying->closestPoint({0, 0, 5}), {0, 0, 2});
    expectNear(lying->closestPoint({0, 0.1f, 0}), {0, 0.1f, 0});
}
