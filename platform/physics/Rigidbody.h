#pragma once
// Rigidbody: makes its object (and the colliders on it and its children) a moving body
// of the physics world.
//
// Each physics step, before contacts are tested, a non-kinematic body adds gravity and
// its pending forces to `velocity`, applies drag, clears the frozen axes and moves its
// transform by velocity x step (rotation by angularVelocity likewise). A kinematic body
// moves only when its transform is written or by MovePosition/MoveRotation; it still
// counts as a rigid body for contacts. Solid contacts push non-kinematic bodies apart.
#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

namespace engine {

class PhysicsWorld;

// Flags; combine with |.
enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(
        ~static_cast<unsigned>(a) & static_cast<unsigned>(RigidbodyConstraints::FreezeAll));
}
inline RigidbodyConstraints& operator|=(RigidbodyConstraints& a, RigidbodyConstraints b) {
    return a = a | b;
}
inline RigidbodyConstraints& operator&=(RigidbodyConstraints& a, RigidbodyConstraints b) {
    return a = a & b;
}

enum class ForceMode {
    Force,           // mass x distance / s^2, applied over the next step
    Acceleration,    // distance / s^2, applied over the next step, mass ignored
    Impulse,         // mass x distance / s, applied at the next step
    VelocityChange,  // distance / s, applied at the next step, mass ignored
};

class Rigidbody : public Component {
  public:
    Rigidbody() = default;
    // Copies the settings and velocities; pending moves and forces stay behind.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1.0f;  // kilograms; values below 1e-7 read as 1e-7
    float drag = 0.0f;  // per second: velocity *= max(0, 1 - drag x step) each step
    float angularDrag = 0.05f;
    Vector3 velocity;         // world units per second
    Vector3 angularVelocity;  // world axes, radians per second
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    bool frozen(RigidbodyConstraints flags) const {
        return (constraints & flags) != RigidbodyConstraints::None;
    }

    // The transform's world pose. Writing it moves the transform at once.
    Vector3 position() const;
    void setPosition(const Vector3& position);
    Quaternion rotation() const;
    void setRotation(const Quaternion& rotation);

    // Moves the body to the target at the start of the next physics step (for kinematic
    // bodies, the way to move them along with the physics).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);
    // Ignored by kinematic bodies.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    // True while it takes part in the physics world.
    bool inWorld() const { return world_ != nullptr; }

  protected:
    void onBecameLive() override;
    void onLostLive() override;

  private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    bool hasMovePosition_ = false, hasMoveRotation_ = false;
    Vector3 movePosition_;
    Quaternion moveRotation_;
    Vector3 pendingAcceleration_;    // per second, times the step
    Vector3 pendingVelocityChange_;  // applied once
};

}  // namespace engine
