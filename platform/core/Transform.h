#pragma once
// Transform: position, rotation and scale of a GameObject, local to its parent, and
// the ordered list of its children. World values are derived from the parent chain.
#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace engine {

class Scene;

enum class Space { World, Self };

class Transform : public Component {
  public:
    Transform() = default;
    Transform(const Transform& other);  // pose only; hierarchy is rebuilt by the copier

    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& q) { localRotation_ = q; }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s) { localScale_ = s; }
    Vector3 localEulerAngles() const;
    void setLocalEulerAngles(const Vector3& degrees);

    Vector3 position() const;
    void setPosition(const Vector3& p);
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    Vector3 eulerAngles() const;
    void setEulerAngles(const Vector3& degrees);
    Vector3 lossyScale() const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    Transform* parent() const { return parent_; }
    Transform* root() const;
    // worldPositionStays keeps the world pose (local values recomputed); otherwise the
    // local values are kept and the world pose moves with the new parent.
    void setParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* getChild(int index) const;  // throws std::out_of_range
    const std::vector<Transform*>& children() const { return children_; }
    // Direct child by name, or a path "a/b/c"; inactive children included.
    Transform* find(std::string_view name) const;
    bool isChildOf(const Transform* other) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();

    // transformPoint(p), rotation() and lossyScale() at once, bit for bit as those give them,
    // walking the parents once.
    void worldPose(const Vector3& p, Vector3& point, Quaternion& rotation, Vector3& scale) const;
    Vector3 transformPoint(const Vector3& p) const;
    Vector3 inverseTransformPoint(const Vector3& p) const;
    // Each point as inverseTransformPoint gives it, bit for bit, walking the parents once.
    void inverseTransformPoints(Vector3* points, size_t count) const;
    Vector3 transformDirection(const Vector3& d) const;
    Vector3 inverseTransformDirection(const Vector3& d) const;
    Vector3 transformVector(const Vector3& v) const;
    Vector3 inverseTransformVector(const Vector3& v) const;

    void translate(const Vector3& delta, Space relativeTo = Space::Self);
    void rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void rotateAround(const Vector3& point, const Vector3& axis, float angle);
    void lookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3(0, 1, 0));
    void lookAt(const Transform* target, const Vector3& worldUp = Vector3(0, 1, 0));

  private:
    friend class GameObject;
    friend class Engine;
    friend class PoseChain;
    // Moves the ownership of an object's subtree to another scene.
    static void moveSubtree(GameObject& go, Scene& from, Scene& to);
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{0, 0, 0, 1};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

// The local pose of a transform and of each of its parents, bit for bit: its world pose follows
// from these alone, so while they hold it holds. A chain deeper than kDepth is not kept.
class PoseChain {
  public:
    static constexpr size_t kDepth = 16;
    // Keeps the chain of `t`; true when it differs from the one kept before (or none was, or
    // it is too deep to keep).
    bool update(const Transform& t);

  private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    Pose poses_[kDepth];
    size_t depth_ = 0;
    bool kept_ = false;
};

inline bool PoseChain::update(const Transform& t) {
    static_assert(sizeof(Pose) == 10 * sizeof(float), "compared as bytes: no padding");
    bool changed = !kept_;
    size_t depth = 0;
    for (const Transform* at = &t; at; at = at->parent(), ++depth) {
        if (depth == kDepth) {  // too deep to keep
            kept_ = false;
            return true;
        }
        // Compared where they lie, copied only when they changed.
        Pose& kept = poses_[depth];
        if (std::memcmp(&at->localPosition_, &kept.position, sizeof kept.position) != 0 ||
            std::memcmp(&at->localRotation_, &kept.rotation, sizeof kept.rotation) != 0 ||
            std::memcmp(&at->localScale_, &kept.scale, sizeof kept.scale) != 0) {
            changed = true;
            kept = {at->localPosition_, at->localRotation_, at->localScale_};
        }
    }
    if (depth != depth_) {
        changed = true;
        depth_ = depth;
    }
    kept_ = true;
    return changed;
}

}  // namespace engine
