#include "platform/physics/Physics.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/base/Log.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {

EngineSystemRegistration<PhysicsWorld> registration(100);

bool layerInRange(int layer) { return layer >= 0 && layer < 32; }

bool inMask(int layer, int mask) {
    return layerInRange(layer) && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
}

template <class T>
void insertByCreation(std::vector<T*>& list, T* item) {
    auto at = std::lower_bound(list.begin(), list.end(), item, [](const T* x, const T* y) {
        return x->instanceId() < y->instanceId();
    });
    if (at != list.end() && *at == item) return;
    list.insert(at, item);
}

template <class T>
void eraseItem(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

bool dynamicBody(const Rigidbody* b) { return b && !b->isKinematic; }

// The hook bit of the receivers an event calls.
unsigned phaseHookOf(const ContactEvent& e) {
    return !e.trigger                         ? HookCollision
           : e.phase == ContactPhase::Enter ? HookTriggerEnter
           : e.phase == ContactPhase::Stay  ? HookTriggerStay
                                            : HookTriggerExit;
}

Vector3 withoutFrozen(const Rigidbody& body, Vector3 v) {
    if (body.frozen(RigidbodyConstraints::FreezePositionX)) v.x = 0;
    if (body.frozen(RigidbodyConstraints::FreezePositionY)) v.y = 0;
    if (body.frozen(RigidbodyConstraints::FreezePositionZ)) v.z = 0;
    return v;
}

Vector3 withoutFrozenRotation(const Rigidbody& body, Vector3 w) {
    if (body.frozen(RigidbodyConstraints::FreezeRotationX)) w.x = 0;
    if (body.frozen(RigidbodyConstraints::FreezeRotationY)) w.y = 0;
    if (body.frozen(RigidbodyConstraints::FreezeRotationZ)) w.z = 0;
    return w;
}

bool isZero(const Vector3& v) { return v.x == 0 && v.y == 0 && v.z == 0; }

template <class T>
[[gnu::noinline]] void repoint(Handle<T>& h, T* p) {
    h = p;
}

// Points `h` at `p`, making a new reference only when it names another object; `written` is
// what was last pointed at through this slot (null: the handle is empty). The slots mostly
// name the same objects step after step, so that check stays inline.
template <class T>
[[gnu::always_inline]] inline void pointAt(Handle<T>& h, T* p, const T*& written, bool holds) {
    if (holds && p == written) return;  // it names p, which lives: nothing was freed since
    if (p ? h.raw() != p : written != nullptr) repoint(h, p);
    written = p;
}

}  // namespace

// ---------------------------------------------------------------------------
// Event arguments

GameObject* Collision::gameObject() const {
    if (rigidbody) return rigidbody->gameObject();
    return collider ? collider->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    GameObject* go = gameObject();
    return go ? go->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    if (Rigidbody* body = rigidbody()) return body->transform();
    return collider ? collider->transform() : nullptr;
}

// ---------------------------------------------------------------------------
// Membership

PhysicsWorld::~PhysicsWorld() {
    for (Collider* c : colliders_) c->world_ = nullptr;
    for (Rigidbody* b : bodies_) b->world_ = nullptr;
}

void PhysicsWorld::add(Collider& c) {
    if (c.world_ == this) return;
    if (c.world_) c.world_->remove(c);
    insertByCreation(colliders_, &c);
    c.world_ = this;
}

void PhysicsWorld::remove(Collider& c) {
    if (c.world_ != this) return;
    if (pendingInfos_ > 0) workOutPendingInfos(&c);
    eraseItem(colliders_, &c);
    std::erase_if(contacts_, [&](const Contact& item) { return item.a == &c || item.b == &c; });
    c.world_ = nullptr;
    ++removals_;
}

void PhysicsWorld::add(Rigidbody& b) {
    if (b.world_ == this) return;
    if (b.world_) b.world_->remove(b);
    insertByCreation(bodies_, &b);
    b.world_ = this;
}

void PhysicsWorld::remove(Rigidbody& b) {
    if (b.world_ != this) return;
    eraseItem(bodies_, &b);
    b.world_ = nullptr;
    ++removals_;
}

bool PhysicsWorld::live(const Collider* c) const { return c && c->isLive() && c->world_ == this; }

// ---------------------------------------------------------------------------
// Layers

void PhysicsWorld::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!layerInRange(layerA) || !layerInRange(layerB)) {
        Log::Error("IgnoreLayerCollision: layer numbers must be between 0 and 31 (got " +
                   std::to_string(layerA) + " and " + std::to_string(layerB) + ")");
        return;
    }
    uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
    auto& rowA = ignoredLayers_.at(static_cast<size_t>(layerA));
    auto& rowB = ignoredLayers_.at(static_cast<size_t>(layerB));
    if (ignore) {
        rowA |= bitB;
        rowB |= bitA;
    } else {
        rowA &= ~bitB;
        rowB &= ~bitA;
    }
}

bool PhysicsWorld::layerCollisionIgnored(int layerA, int layerB) const {
    if (!layerInRange(layerA) || !layerInRange(layerB)) return false;
    return (ignoredLayers_.at(static_cast<size_t>(layerA)) >> layerB) & 1u;
}

// ---------------------------------------------------------------------------
// The step

void PhysicsWorld::physicsStep(float dt) {
    if (delivering_) return;  // a handler cannot run a nested step
    ++steps_;
    eventCount_ = 0;
    if (bodies_.empty() && colliders_.empty() && contacts_.empty()) return;  // nothing to move
    for (Rigidbody* body : bodies_) integrate(*body, dt);
    findContacts();
    separate();
    deliver();
}

void PhysicsWorld::integrate(Rigidbody& body, float dt) {
    Transform* t = body.transform();
    if (!t) return;
    bool moved = body.hasMovePosition_;
    if (body.hasMovePosition_) t->setPosition(body.movePosition_);
    if (body.hasMoveRotation_) t->setRotation(body.moveRotation_);
    bool turned = body.hasMoveRotation_;
    body.hasMovePosition_ = body.hasMoveRotation_ = false;
    Vector3 acceleration = body.pendingAcceleration_;
    Vector3 change = body.pendingVelocityChange_;
    body.pendingAcceleration_ = body.pendingVelocityChange_ = Vector3::zero;
    if (body.isKinematic) return;

    Vector3 v = body.velocity;
    if (body.useGravity) v += gravity * dt;
    v += acceleration * dt + change;
    v *= std::max(0.0f, 1.0f - body.drag * dt);
    v = withoutFrozen(body, v);
    body.velocity = v;
    if (!moved && !isZero(v)) t->setPosition(t->position() + v * dt);

    Vector3 w = body.angularVelocity * std::max(0.0f, 1.0f - body.angularDrag * dt);
    w = withoutFrozenRotation(body, w);
    body.angularVelocity = w;
    if (!turned && !isZero(w)) {
        float degrees = w.magnitude() * dt * Mathf::Rad2Deg;
        t->setRotation((Quaternion::AngleAxis(degrees, w) * t->rotation()).normalized());
    }
}

void PhysicsWorld::findContacts() {
    // Room for a busy step taken at the first one, so that a fight does not grow these lists
    // frame by frame the first time it gets to more touching pairs.
    constexpr size_t kRoom = 128;
    if (nextContacts_.capacity() < kRoom) {
        contacts_.reserve(kRoom);
        nextContacts_.reserve(kRoom);
        events_.reserve(kRoom);
        eventSlots_.reserve(kRoom);
    }
    entries_.resize(colliders_.size());
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider* c = colliders_[i];
        Entry& e = entries_[i];
        e.collider = c;
        e.body = c->attachedRigidbody();
        e.moved = c->updateStepShape();
        e.shape = &c->stepShape_;
        e.lo = c->stepLo_;
        e.hi = c->stepHi_;
        const int layer = c->gameObject()->layer();
        const bool inRange = layerInRange(layer);
        e.layerBit = inRange ? 1u << layer : 0u;
        e.ignoredLayers = inRange ? ignoredLayers_[static_cast<size_t>(layer)] : 0u;
        e.trigger = c->isTrigger;
        e.dynamic = dynamicBody(e.body);
    }
    auto velocityOf = [](const Rigidbody* b) {
        return dynamicBody(b) ? b->velocity : Vector3::zero;
    };
    pendingInfos_ = 0;
    // While nothing left the world or was destroyed since the last step's pairs, the objects
    // the slots' handles name still live, so a slot naming the same one again keeps its handle.
    const bool slotsHold = slotsNamedAt_ == changes();
    // `pending`: the info is still to be worked out from the colliders' step shapes.
    auto addEvent = [&](ContactPhase phase, bool trigger, Collider* a, Rigidbody* bodyA,
                        Collider* b, Rigidbody* bodyB, const ContactInfo& info,
                        bool pending = false) __attribute__((always_inline)) {
        if (eventCount_ == events_.size()) {
            events_.emplace_back();
            if (eventCount_ >= eventSlots_.size()) eventSlots_.resize(eventCount_ + 1);
            eventSlots_[eventCount_] = EventSlot{};  // its handles are empty
        }
        EventSlot& slot = eventSlots_[eventCount_];
        slot.infoPending = pending;
        pendingInfos_ += pending;
        ContactEvent& e = events_[eventCount_++];
        e.phase = phase;
        e.trigger = trigger;
        pointAt(e.a, a, slot.a, slotsHold);
        pointAt(e.b, b, slot.b, slotsHold);
        pointAt(e.bodyA, bodyA, slot.bodyA, slotsHold);
        pointAt(e.bodyB, bodyB, slot.bodyB, slotsHold);
        e.info = info;
        e.velocityA = velocityOf(bodyA);
        e.velocityB = velocityOf(bodyB);
    };

    // Pairs are visited in key order (colliders are listed by instance id), so this step's
    // contacts are merged with the last step's in one pass: a last-step contact passed over
    // without being touched again ends there, and every event comes out in pair order.
    nextContacts_.clear();
    // Read through locals: the loop writes other lists, which the compiler cannot tell apart.
    const Contact* const before = contacts_.data();
    const size_t beforeCount = contacts_.size();
    const Entry* const entries = entries_.data();
    size_t last = 0;
    auto endUntouched = [&](const PairKey& key) {
        for (; last < beforeCount && before[last].key < key; ++last) {
            const Contact& c = before[last];
            addEvent(ContactPhase::Exit, c.trigger, c.a, c.a->attachedRigidbody(), c.b,
                     c.b->attachedRigidbody(), ContactInfo{});
        }
    };
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        const Entry& a = entries[i];
        for (size_t j = i + 1; j < n; ++j) {
            const Entry& b = entries[j];
            // Parts of one body, or two static colliders (which never report).
            if (a.body == b.body) continue;
            if (!(a.lo.x <= b.hi.x && a.hi.x >= b.lo.x && a.lo.y <= b.hi.y && a.hi.y >= b.lo.y &&
                  a.lo.z <= b.hi.z && a.hi.z >= b.lo.z))
                continue;  // bounds apart
            if ((a.ignoredLayers & b.layerBit) != 0) continue;
            const bool trigger = a.trigger || b.trigger;
            if (!trigger && !reportKinematicContacts && !a.dynamic && !b.dynamic) continue;
            PairKey key{a.collider->instanceId(), b.collider->instanceId()};
            if (last < beforeCount && before[last].key < key) endUntouched(key);
            const bool wasTouching = last < beforeCount && before[last].key == key;
            ContactInfo info;
            bool pending = false;
            if (wasTouching && !a.moved && !b.moved) {
                info = before[last].info;
                pending = before[last].infoPending;
                if (pending && !trigger) {  // became solid: its push needs the info
                    ColliderShape::Contact(*a.shape, *b.shape, &info);
                    pending = false;
                }
            } else if (trigger) {
                if (!ColliderShape::Contact(*a.shape, *b.shape)) continue;
                pending = true;
            } else if (!ColliderShape::Contact(*a.shape, *b.shape, &info)) {
                continue;  // a contact it leaves ends when the merge passes it
            }

            ContactPhase phase = ContactPhase::Enter;
            if (wasTouching) {
                phase = ContactPhase::Stay;
                if (before[last].trigger != trigger) {
                    // Became a trigger (or solid) while touching: the old contact ends.
                    addEvent(ContactPhase::Exit, before[last].trigger, a.collider, a.body,
                             b.collider, b.body, info, pending);
                    phase = ContactPhase::Enter;
                }
                ++last;
            }
            nextContacts_.push_back({key, a.collider, b.collider, trigger, info, pending});
            addEvent(phase, trigger, a.collider, a.body, b.collider, b.body, info, pending);
        }
    }
    endUntouched({std::numeric_limits<int>::max(), std::numeric_limits<int>::max()});
    contacts_.swap(nextContacts_);
    events_.resize(eventCount_);
    slotsNamedAt_ = changes();
}

const std::vector<ContactEvent>& PhysicsWorld::lastStepEvents() const {
    if (pendingInfos_ > 0) workOutPendingInfos(nullptr);
    return events_;
}

void PhysicsWorld::workOutPendingInfos(const Collider* of) const {
    for (size_t i = 0; i < events_.size() && pendingInfos_ > 0; ++i) {
        EventSlot& slot = eventSlots_[i];
        if (!slot.infoPending) continue;
        const Collider* a = slot.a;
        const Collider* b = slot.b;
        if (of && a != of && b != of) continue;
        ColliderShape::Contact(a->stepShape_, b->stepShape_, &events_[i].info);
        slot.infoPending = false;
        --pendingInfos_;
    }
}

void PhysicsWorld::separate() {
    for (const ContactEvent& e : events_) {
        if (e.trigger || e.phase == ContactPhase::Exit) continue;
        Rigidbody* a = e.bodyA.raw();
        Rigidbody* b = e.bodyB.raw();
        float wa = dynamicBody(a) ? 1.0f / std::max(a->mass, 1e-7f) : 0.0f;
        float wb = dynamicBody(b) ? 1.0f / std::max(b->mass, 1e-7f) : 0.0f;
        if (wa + wb <= 0) continue;
        const Vector3& n = e.info.normal;
        auto pushOut = [&](Rigidbody& body, const Vector3& normal, float share) {
            Vector3 push = withoutFrozen(body, normal * (e.info.depth * share));
            if (!isZero(push)) body.setPosition(body.position() + push);
            float into = Vector3::Dot(body.velocity, normal);
            if (into < 0) body.velocity = withoutFrozen(body, body.velocity - normal * into);
        };
        if (wa > 0) pushOut(*a, n, wa / (wa + wb));
        if (wb > 0) pushOut(*b, -n, wb / (wa + wb));
    }
}

// While nothing changed since the step's pairs (no component added or destroyed, no parent
// set, no collider or body left the world), both colliders of an event are live and its
// bodies are the slot's; a side whose kept receivers are still good and handle none of this
// phase would call no one, so it is passed over without reading the handles.
bool PhysicsWorld::callsNoOne(const Collider* c, const Rigidbody* body, unsigned hook,
                              unsigned phaseHook) const {
    return c->receiversFoundAt_ == detail::hierarchyChanges && c->receiversBody_ == body &&
           c->receiversHook_ == hook && !(c->receiversHandle_ & phaseHook);
}

void PhysicsWorld::deliver() {
    delivering_ = true;
    bool unchanged = slotsNamedAt_ == changes();  // read again after every side delivered
    for (size_t i = 0; i < events_.size(); ++i) {
        const ContactEvent& e = events_[i];
        if (!e.trigger && e.phase != ContactPhase::Enter) continue;  // no hook for these
        const EventSlot& slot = eventSlots_[i];
        const unsigned hook = e.trigger ? HookTrigger : HookCollision;
        const unsigned phaseHook = phaseHookOf(e);
        if (!(unchanged && callsNoOne(slot.a, slot.bodyA, hook, phaseHook))) {
            deliverSide(e, true);
            unchanged = slotsNamedAt_ == changes();
        }
        if (!(unchanged && callsNoOne(slot.b, slot.bodyB, hook, phaseHook))) {
            deliverSide(e, false);
            unchanged = slotsNamedAt_ == changes();
        }
    }
    delivering_ = false;
}

void PhysicsWorld::deliverSide(const ContactEvent& e, bool sideA) {
    const Handle<Collider>& self = sideA ? e.a : e.b;
    const Handle<Collider>& other = sideA ? e.b : e.a;
    Collider* me = self.get();
    if (!live(me) || !live(other.get())) return;

    const unsigned hook = e.trigger ? HookTrigger : HookCollision;
    // The receivers, found again only once components were added or destroyed (or for another
    // body or hook).
    Rigidbody* body = (sideA ? e.bodyA : e.bodyB).get();
    if (me->receiversFoundAt_ != detail::hierarchyChanges || me->receiversBody_ != body ||
        me->receiversHook_ != hook) {
        std::vector<Handle<Behaviour>>& found = me->receivers_;
        found.clear();
        unsigned handled = 0;
        auto collect = [&](GameObject* go) {
            for (const auto& c : go->components())
                if (!c->destroyed() && (c->classInfo().hooks & hook)) {
                    found.emplace_back(static_cast<Behaviour*>(c.get()));
                    handled |= c->classInfo().hooks;
                }
        };
        collect(me->gameObject());
        if (body && body->gameObject() != me->gameObject()) collect(body->gameObject());
        me->receiversFoundAt_ = detail::hierarchyChanges;
        me->receiversBody_ = body;
        me->receiversHook_ = hook;
        me->receiversHandle_ = handled;
    }
    // A trigger receiver is called only for the phases its class handles (the others are the
    // empty defaults); where no receiver handles this one (the stays, mostly) nothing is called.
    const unsigned phaseHook = phaseHookOf(e);
    if (!(me->receiversHandle_ & phaseHook)) return;
    // Only this delivery writes the list and deliveries do not nest (a handler cannot run a
    // step), so it holds while the collider stays live, which is checked before each call.
    Engine& engine = Engine::current();
    for (size_t i = 0, n = me->receivers_.size(); i < n; ++i) {
        Collider* o = other.get();
        if (!live(self.get()) || !live(o)) return;
        Behaviour* r = me->receivers_[i].get();
        if (!r || !(r->classInfo().hooks & phaseHook)) continue;
        if (!e.trigger) {
            Collision collision;
            collision.collider = o;
            collision.rigidbody = (sideA ? e.bodyB : e.bodyA).get();
            collision.point = e.info.point;
            collision.normal = sideA ? e.info.normal : -e.info.normal;
            collision.relativeVelocity =
                sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
            engine.guarded(r, "OnCollisionEnter", [&] { r->OnCollisionEnter(collision); });
            continue;
        }
        switch (e.phase) {
            case ContactPhase::Enter:
                engine.guarded(r, "OnTriggerEnter", [&] { r->OnTriggerEnter(o); });
                break;
            case ContactPhase::Stay:
                engine.guarded(r, "OnTriggerStay", [&] { r->OnTriggerStay(o); });
                break;
            case ContactPhase::Exit:
                engine.guarded(r, "OnTriggerExit", [&] { r->OnTriggerExit(o); });
                break;
        }
    }
}

bool PhysicsWorld::touching(const Collider* a, const Collider* b) const {
    if (!a || !b) return false;
    int x = a->instanceId(), y = b->instanceId();
    const PairKey key = x < y ? PairKey{x, y} : PairKey{y, x};
    auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                               [](const Contact& c, const PairKey& k) { return c.key < k; });
    return it != contacts_.end() && it->key == key;
}

// ---------------------------------------------------------------------------
// Queries

bool PhysicsWorld::raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                           float maxDistance, int layerMask, bool hitTriggers) const {
    float length = direction.magnitude();
    if (!(length > 0) || !(maxDistance >= 0)) return false;
    Vector3 dir = direction / length;
    bool found = false;
    for (Collider* c : colliders_) {
        if ((c->isTrigger && !hitTriggers) || !inMask(c->gameObject()->layer(), layerMask))
            continue;
        float distance = 0;
        Vector3 point, normal;
        if (!c->worldShape().raycast(origin, dir, maxDistance, distance, point, normal)) continue;
        if (found && distance >= hit.distance) continue;
        found = true;
        hit.point = point;
        hit.normal = normal;
        hit.distance = distance;
        hit.collider = c;
    }
    return found;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const Vector3& center, float radius,
                                                   int layerMask, bool hitTriggers) const {
    std::vector<Collider*> out;
    ColliderShape sphere;
    sphere.kind = ColliderShape::Kind::Sphere;
    sphere.a = sphere.b = sphere.center = center;
    sphere.radius = std::max(0.0f, radius);
    for (Collider* c : colliders_) {
        if ((c->isTrigger && !hitTriggers) || !inMask(c->gameObject()->layer(), layerMask))
            continue;
        if (ColliderShape::Contact(sphere, c->worldShape())) out.push_back(c);
    }
    return out;
}

// ---------------------------------------------------------------------------
// Facade

namespace Physics {

PhysicsWorld& world() { return Engine::current().system<PhysicsWorld>(); }
Vector3 gravity() { return world().gravity; }
void setGravity(const Vector3& g) { world().gravity = g; }

bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
              bool hitTriggers) {
    Vector3 d = end - start;
    float length = d.magnitude();
    if (!(length > 0)) return false;
    return world().raycast(start, d, hit, length, layerMask, hitTriggers);
}

bool Linecast(const Vector3& start, const Vector3& end, int layerMask) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask);
}

bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
             int layerMask, bool hitTriggers) {
    return world().raycast(origin, direction, hit, maxDistance, layerMask, hitTriggers);
}

bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask);
}

std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask,
                                     bool hitTriggers) {
    return world().overlapSphere(center, radius, layerMask, hitTriggers);
}

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    world().ignoreLayerCollision(layerA, layerB, ignore);
}

bool GetIgnoreLayerCollision(int layerA, int layerB) {
    return world().layerCollisionIgnored(layerA, layerB);
}

bool ComputePenetration(const Collider& a, const Collider& b, Vector3& direction, float& distance) {
    ContactInfo info;
    if (!ColliderShape::Contact(a.worldShape(), b.worldShape(), &info)) return false;
    direction = info.normal;
    distance = info.depth;
    return true;
}

}  // namespace Physics

}  // namespace engine
