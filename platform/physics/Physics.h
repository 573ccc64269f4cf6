#pragma once
// The physics world (one per engine) and the Physics facade: contacts and their
// callbacks, rigid-body integration, ray and overlap queries.
//
// One physics step (PhysicsWorld::physicsStep, run by the engine after FixedUpdate):
//   1. rigid bodies in creation order: pending MovePosition/MoveRotation, then, for
//      non-kinematic bodies, gravity, forces, drag, constraints, and the move
//   2. every pair of live colliders on different rigid bodies is tested. A pair counts
//      only where at least one side has a rigid body, and its layers collide. Trigger
//      pairs (one side or both a trigger; kinematic bodies count) give enter, stay and
//      exit; solid pairs give collision enter, stay and exit when one side has a
//      non-kinematic body (also kinematic ones with reportKinematicContacts)
//   3. solid contacts push non-kinematic bodies apart and stop their motion into each
//      other
//   4. the step's events are delivered, in pair order (collider creation order), each
//      side in turn: to every Behaviour overriding the hook on the collider's object,
//      disabled ones included, then on its rigid body's object where that differs.
//      Before each call both colliders must still be live, so a handler may disable or
//      destroy either side; the rest of that contact's calls are then dropped.
//
// A collider that stops being live (disabled, object deactivated, destroyed) leaves
// with its contacts and no exit calls; one that becomes live again inside a trigger
// reports enter again at the next step. Touching shapes count as overlapping.
#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

// The argument of OnCollisionEnter, seen from the receiving side.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // its rigid body; null when it is static
    Vector3 point;                   // where they touch, world space
    Vector3 normal;                  // unit, from the other collider towards this one
    Vector3 relativeVelocity;        // the other body's velocity minus this one's
    // The other rigid body's object, else the other collider's (as the engine reports it).
    GameObject* gameObject() const;
    Transform* transform() const;
};

struct RaycastHit {
    Vector3 point;
    Vector3 normal;  // the surface normal at the hit, pointing back along the ray's side
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

enum class ContactPhase { Enter, Stay, Exit };

// One contact event of a step, in delivery order. `info.normal` points from b to a.
struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    bool trigger = false;
    Handle<Collider> a, b;  // a was created before b
    Handle<Rigidbody> bodyA, bodyB;
    ContactInfo info;
    Vector3 velocityA, velocityB;  // of non-kinematic bodies, else zero
};

class PhysicsWorld : public EngineSystem {
  public:
    PhysicsWorld() = default;
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void physicsStep(float dt) override;

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    // Solid contacts between kinematic bodies, or a kinematic and a static collider,
    // report collisions too. Off by default, as in the engine: there they need a
    // non-kinematic body on one side.
    bool reportKinematicContacts = false;

    // Layers 0..31; an out-of-range layer logs an error and changes nothing.
    void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool layerCollisionIgnored(int layerA, int layerB) const;

    // Nearest hit of a ray against live colliders of the layers in `layerMask`
    // (bit n for layer n); triggers only when `hitTriggers`. Ties go to the earlier
    // collider. Colliders the ray starts inside are not hit.
    bool raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                 float maxDistance, int layerMask, bool hitTriggers) const;
    // Live colliders touching the sphere, in creation order.
    std::vector<Collider*> overlapSphere(const Vector3& center, float radius, int layerMask,
                                         bool hitTriggers) const;

    // Live colliders in creation order.
    const std::vector<Collider*>& colliders() const { return colliders_; }
    const std::vector<Rigidbody*>& bodies() const { return bodies_; }
    // Pairs in contact after the last step (trigger and solid).
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    bool touching(const Collider* a, const Collider* b) const;
    // Every event of the last step in delivery order, collision stay and exit included
    // (no hook receives those).
    const std::vector<ContactEvent>& lastStepEvents() const;
    long long stepCount() const { return steps_; }

  private:
    friend class Collider;
    friend class Rigidbody;
    using PairKey = std::pair<int, int>;
    struct Contact {
        PairKey key;  // the colliders' instance ids, a's first
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        // Where they touched: a pair neither of which moved (bit for bit) since touches the
        // same way at the next step. A trigger contact's is worked out only when asked for.
        ContactInfo info;
        bool infoPending = false;
    };
    // A live collider as this step's pairs read it.
    struct Entry {
        Collider* collider = nullptr;
        Rigidbody* body = nullptr;
        const ColliderShape* shape = nullptr;  // the collider's step shape
        Vector3 lo, hi;                        // its bounds' corners
        uint32_t layerBit = 0;                 // its layer's bit (none out of range)
        uint32_t ignoredLayers = 0;            // the layers its layer ignores
        bool trigger = false;
        bool dynamic = false;  // on a non-kinematic body
        bool moved = true;     // its shape is not the last step's, bit for bit
    };
    void add(Collider& c);
    void remove(Collider& c);
    void add(Rigidbody& b);
    void remove(Rigidbody& b);
    void integrate(Rigidbody& body, float dt);
    void findContacts();
    void separate();
    void deliver();
    void deliverSide(const ContactEvent& e, bool sideA);
    bool callsNoOne(const Collider* c, const Rigidbody* body, unsigned hook,
                    unsigned phaseHook) const;
    // Grows whenever a component is added or destroyed, a parent set, or a collider or body
    // leaves the world (both counts only grow).
    unsigned long long changes() const { return detail::hierarchyChanges + removals_; }
    bool live(const Collider* c) const;

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Contact> contacts_;  // by key
    std::vector<Contact> nextContacts_;
    // This step's events are the first eventCount_ while it is worked out; the vector is cut
    // to them before delivery. Slots keep their handles from step to step: the same pairs
    // mostly touch again, and a handle to the same object is not made again.
    mutable std::vector<ContactEvent> events_;
    size_t eventCount_ = 0;
    // No hook reads where trigger contacts touch, so a trigger event's info is worked out from
    // its colliders' step shapes only when the events are asked for, or when one of the two
    // leaves the world (its shape goes with it): the events whose flag is set. A slot also
    // keeps what its event's handles were last pointed at (null: the handle is empty).
    struct EventSlot {
        const Collider* a = nullptr;
        const Collider* b = nullptr;
        const Rigidbody* bodyA = nullptr;
        const Rigidbody* bodyB = nullptr;
        bool infoPending = false;
    };
    mutable std::vector<EventSlot> eventSlots_;
    unsigned long long removals_ = 0;
    unsigned long long slotsNamedAt_ = ~0ull;  // changes() when this step's pairs were done
    mutable size_t pendingInfos_ = 0;
    void workOutPendingInfos(const Collider* of) const;  // null: every pending one
    std::vector<Entry> entries_;
    std::array<uint32_t, 32> ignoredLayers_{};
    long long steps_ = 0;
    bool delivering_ = false;
};

// Facade over the current engine's world.
namespace Physics {
inline constexpr int AllLayers = ~0;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

PhysicsWorld& world();
Vector3 gravity();
void setGravity(const Vector3& gravity);

// A segment from start to end; the nearest hit.
bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask = AllLayers,
              bool hitTriggers = false);
bool Linecast(const Vector3& start, const Vector3& end, int layerMask = AllLayers);
// `direction` need not be unit length; a zero direction hits nothing.
bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
             float maxDistance = Infinity, int layerMask = AllLayers, bool hitTriggers = false);
bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
             int layerMask = AllLayers);
std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = AllLayers,
                                     bool hitTriggers = false);

void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);

// Whether two colliders overlap where their transforms put them now (touching counts),
// whether or not they are live. `direction` and `distance` give the shortest move of
// `a` that separates them.
bool ComputePenetration(const Collider& a, const Collider& b, Vector3& direction, float& distance);
}  // namespace Physics

}  // namespace engine
