/*
 * Holds a rigid body's state between physics steps. Pose writes reach the transform at once, while
 * moves and forces are only recorded in pending fields for PhysicsWorld to use at its next step.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/core/Transform.h"

namespace engine {

ENGINE_REGISTER(Rigidbody);

// `world_` is left null, so a copy does not count as in the world its source belongs to.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      isKinematic(other.isKinematic),
      useGravity(other.useGravity),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      velocity(other.velocity),
      angularVelocity(other.angularVelocity),
      constraints(other.constraints) {}

Rigidbody::~Rigidbody() {
    if (world_) world_->remove(*this);
}

Vector3 Rigidbody::position() const {
    Transform* t = transform();
    return t ? t->position() : Vector3::zero;
}

void Rigidbody::setPosition(const Vector3& p) {
    if (Transform* t = transform()) t->setPosition(p);
}

Quaternion Rigidbody::rotation() const {
    Transform* t = transform();
    return t ? t->rotation() : Quaternion::identity;
}

void Rigidbody::setRotation(const Quaternion& q) {
    if (Transform* t = transform()) t->setRotation(q);
}

// The last call before a step wins, since each overwrites the stored target.
void Rigidbody::MovePosition(const Vector3& p) {
    movePosition_ = p;
    hasMovePosition_ = true;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    moveRotation_ = q;
    hasMoveRotation_ = true;
}

// Calls add up until the step. With mass 2, a Force of 10 adds 5 to the acceleration, an Impulse
// of 10 adds 5 to the velocity change.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic) return;
    // Keeps a zero or negative mass from dividing by zero or reversing the force.
    float m = std::max(mass, 1e-7f);
    switch (mode) {
        case ForceMode::Force:
            pendingAcceleration_ += force / m;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            pendingVelocityChange_ += force / m;
            break;
        case ForceMode::VelocityChange:
            pendingVelocityChange_ += force;
            break;
    }
}

void Rigidbody::onBecameLive() {
    // With no current engine the body joins no world.
    if (Engine* e = Engine::currentOrNull()) e->system<PhysicsWorld>().add(*this);
}

void Rigidbody::onLostLive() {
    // Goes through the stored world, not the current engine, which may differ or be gone.
    if (world_) world_->remove(*this);
}

}  // namespace engine
