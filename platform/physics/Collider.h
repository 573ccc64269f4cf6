#pragma once
// Colliders: sphere, capsule and box shapes attached to a GameObject, solid or trigger.
//
// A collider takes part in the physics world while it is live (enabled on an object
// active in the hierarchy): it joins when it becomes live and leaves, dropping its
// contacts without exit calls, when it stops being live. Its world shape is read from
// the transform (position, rotation, lossy scale) at every physics step and query, so
// moving a transform moves the collider from the next step on. A step works the shape out
// again only when the collider's settings or a local pose up its chain of parents changed.
//
// The collider's rigid body is the Rigidbody on its own object or on the nearest
// ancestor; colliders of one rigid body never touch each other.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

namespace engine {

class GameObject;
class PhysicsWorld;
class Rigidbody;
class Transform;

// An axis-aligned box in world space.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    // Boundaries included.
    bool contains(const Vector3& point) const;
    bool intersects(const Bounds& other) const {  // here: every physics step tests each pair
        Vector3 lo = min(), hi = max(), olo = other.min(), ohi = other.max();
        return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z &&
               hi.z >= olo.z;
    }
};

// Where one shape touches another. The normal is a unit vector pointing from the second
// shape towards the first: moving the first shape along it by `depth` separates them.
struct ContactInfo {
    Vector3 point;
    Vector3 normal{0, 1, 0};
    float depth = 0;  // 0 when the shapes just touch
};

// A collider's shape in world space. Spheres and capsules are both "round": every point
// within `radius` of the segment from `a` to `b` (a sphere has a == b).
struct ColliderShape {
    enum class Kind { Sphere, Capsule, Box };
    Kind kind = Kind::Sphere;
    Vector3 a, b;         // round shapes: the axis segment
    float radius = 0;     // round shapes
    Vector3 center;       // every shape
    Quaternion rotation;  // boxes
    Vector3 halfExtents;  // boxes

    bool isBox() const { return kind == Kind::Box; }
    Bounds bounds() const;
    // The point itself when it lies inside.
    Vector3 closestPoint(const Vector3& point) const;
    // A ray from `origin` along the unit `direction`; a ray that starts inside the shape
    // does not hit it. Fills distance, point and normal on a hit within maxDistance.
    bool raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                 float& distance, Vector3& point, Vector3& normal) const;

    // True when the shapes overlap or touch (boundaries count). `out` gets where.
    static bool Contact(const ColliderShape& first, const ColliderShape& second,
                        ContactInfo* out = nullptr);
};

class Collider : public Component {
  public:
    // Room for the receivers found at its first contact is taken with the collider, not in a
    // step.
    Collider() { receivers_.reserve(4); }
    // Copies the settings; the copy joins the world when it becomes live.
    Collider(const Collider& other);
    ~Collider() override;

    bool enabled() const { return enabledFlag(); }
    void setEnabled(bool enabled) { setEnabledFlag(enabled); }

    // A trigger reports trigger contacts and never pushes or is pushed.
    bool isTrigger = false;
    // The shape's centre in the object's local space.
    Vector3 center;

    // The Rigidbody on this object or its nearest ancestor; null for a static collider.
    // Found again only after a component was added or destroyed or a parent set.
    Rigidbody* attachedRigidbody() const {
        return bodyFoundAt_ == detail::hierarchyChanges ? body_ : findRigidbody();
    }
    // The shape where the transform puts it now.
    ColliderShape worldShape() const;
    Bounds bounds() const { return worldShape().bounds(); }
    Vector3 closestPoint(const Vector3& point) const { return worldShape().closestPoint(point); }
    // True while it takes part in the physics world.
    bool inWorld() const { return world_ != nullptr; }

  protected:
    void onBecameLive() override;
    void onLostLive() override;
    // The shape of the collider whose `center` the transform takes to `point`, under the
    // transform's world rotation and lossy scale.
    virtual ColliderShape shapeAt(const Vector3& point, const Quaternion& rotation,
                                  const Vector3& scale) const = 0;
    // The bits of the shape's own settings besides `center` (unused words 0).
    virtual void shapeSettings(uint32_t out[3]) const = 0;

  private:
    friend class PhysicsWorld;
    // What the shape is made of, bit for bit: the settings, then the local poses of the
    // transform and its parents.
    struct ShapeInputs {
        uint32_t settings[6] = {};
        PoseChain chain;
    };
    // The shape for this step, worked out again only when its inputs changed. Returns whether
    // it differs from the last step's, bit for bit.
    bool updateStepShape();
    Rigidbody* findRigidbody() const;
    PhysicsWorld* world_ = nullptr;
    mutable Rigidbody* body_ = nullptr;
    mutable unsigned long long bodyFoundAt_ = ~0ull;  // detail::hierarchyChanges then
    // The world's notes between steps: the shape at the last step, and the components that
    // take this collider's trigger or collision calls (its object's, then those of its body's
    // object), as of the hierarchy change count in receiversFoundAt_ and for that body and hook.
    ColliderShape stepShape_;
    Vector3 stepLo_, stepHi_;  // its bounds' corners
    bool hasStepShape_ = false;
    ShapeInputs stepInputs_;
    std::vector<Handle<Behaviour>> receivers_;
    unsigned long long receiversFoundAt_ = ~0ull;
    const Rigidbody* receiversBody_ = nullptr;
    unsigned receiversHook_ = 0;
    unsigned receiversHandle_ = 0;  // the hooks their classes override, together
};

class SphereCollider : public Collider {
  public:
    float radius = 0.5f;  // scaled by the largest scale component

  protected:
    ColliderShape shapeAt(const Vector3& point, const Quaternion& rotation,
                          const Vector3& scale) const override;
    void shapeSettings(uint32_t out[3]) const override;
};

class CapsuleCollider : public Collider {
  public:
    float radius = 0.5f;  // scaled by the larger of the two scale components off the axis
    float height = 2.0f;  // end to end, caps included; scaled by the axis' scale component
    int direction = 1;    // the axis: 0 x, 1 y, 2 z (other values read as the nearest)

  protected:
    ColliderShape shapeAt(const Vector3& point, const Quaternion& rotation,
                          const Vector3& scale) const override;
    void shapeSettings(uint32_t out[3]) const override;
};

class BoxCollider : public Collider {
  public:
    Vector3 size{1, 1, 1};  // local size, scaled component by component

  protected:
    ColliderShape shapeAt(const Vector3& point, const Quaternion& rotation,
                          const Vector3& scale) const override;
    void shapeSettings(uint32_t out[3]) const override;
};

}  // namespace engine
