/*
 * Holds each object's pose relative to its parent and works out world values on demand by
 * following the parent links. No world value is cached, so moving a parent shows in its
 * descendants at the next read, and world setters convert back to local values through the
 * parent's current pose. Reparenting has to keep three records in step: the parent's child list,
 * the scene's root list and the scene's list of owned objects.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/base/Log.h"
#include "platform/core/Scene.h"

namespace engine {

namespace {
Vector3 mul(const Vector3& a, const Vector3& b) { return Vector3(a.x * b.x, a.y * b.y, a.z * b.z); }
// A zero scale inverts to 0 instead of infinity. Converting into such a space flattens that axis
// to 0, so the original coordinate can't be recovered.
float safeInv(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }
Vector3 inv(const Vector3& s) { return Vector3(safeInv(s.x), safeInv(s.y), safeInv(s.z)); }

}  // namespace

// Only the local pose is copied. The parent and child links are left out because no parent lists
// the copy yet.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Vector3 Transform::localEulerAngles() const { return localRotation_.eulerAngles(); }
void Transform::setLocalEulerAngles(const Vector3& d) { localRotation_ = Quaternion::Euler(d); }

Vector3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}
void Transform::setPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
}
Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}
void Transform::setRotation(const Quaternion& q) {
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
}
Vector3 Transform::eulerAngles() const { return rotation().eulerAngles(); }
void Transform::setEulerAngles(const Vector3& d) { setRotation(Quaternion::Euler(d)); }
// Scales multiply axis by axis, (2, 1, 1) over (3, 1, 1) giving (6, 1, 1). Rotations between the
// levels are ignored, so the result is approximate when a rotated child sits under an unevenly
// scaled parent.
Vector3 Transform::lossyScale() const {
    return parent_ ? mul(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::getChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("Transform child out of bounds: " + std::to_string(index));
    return children_[static_cast<size_t>(index)];
}

// Descends one level per path part: "Arm/Hand" looks for Arm among the direct children, then Hand
// among Arm's. The first live match wins and there is no backtracking into a later child of the
// same name. An empty path gives null, and a trailing slash is ignored.
Transform* Transform::find(std::string_view name) const {
    const Transform* t = this;
    while (!name.empty()) {
        size_t slash = name.find('/');
        std::string_view part = name.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (!c->gameObject()->destroyed() && c->gameObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        if (slash == std::string_view::npos) break;
        name = name.substr(slash + 1);
    }
    return t == this ? nullptr : const_cast<Transform*>(t);
}

// A transform counts as its own child here; setParent relies on that to refuse parenting an object
// to itself.
bool Transform::isChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

int Transform::siblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    if (Scene* s = gameObject()->scene()) {
        auto& roots = s->rootObjects();
        auto it = std::find(roots.begin(), roots.end(), gameObject());
        return static_cast<int>(it - roots.begin());
    }
    return 0;
}

void Transform::setSiblingIndex(int index) {
    auto move = [&](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        // The item is removed before the index is clamped, so the index is its final place: in A B
        // C D, moving A to 2 gives B C A D. With three items left, an index of 9 clamps to 3, the
        // end.
        list.erase(it);
        int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, item);
    };
    if (parent_)
        move(parent_->children_, this);
    else if (Scene* s = gameObject()->scene())
        move(s->roots_, gameObject());
}

// Any index past the end works, since setSiblingIndex clamps it.
void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->isChildOf(this)) {
        Log::Error("Cannot parent '" + gameObject()->name() + "' under its own descendant");
        return;
    }
    GameObject* go = gameObject();
    // The world pose has to be read while the old parent is still linked; after the switch these
    // calls would answer for the new one.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    Scene* fromScene = go->scene_;
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else if (fromScene) {
        auto& roots = fromScene->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
    }
    parent_ = parent;
    ++detail::hierarchyChanges;
    // An object detached from its parent stays in the scene it was in and becomes a root there.
    Scene* toScene = parent ? parent->gameObject()->scene_ : fromScene;
    if (parent)
        parent->children_.push_back(this);
    else if (toScene)
        toScene->roots_.push_back(go);
    // The links only say where the object hangs; ownership by the scene is moved separately, for
    // the whole subtree.
    if (fromScene && toScene && fromScene != toScene) moveSubtree(*go, *fromScene, *toScene);

    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        // A world scale of 6 under a parent scale of 2 becomes a local scale of 3. Without
        // worldPositionStays the local values are kept and the object may jump in the world.
        localScale_ = parent_ ? mul(worldScale, inv(parent_->lossyScale())) : worldScale;
    }
    // Called last, so that the engine sees the links, scene and pose already settled.
    if (Engine* e = Engine::currentOrNull()) e->objectActivationChanged(*go);
}

Vector3 Transform::transformPoint(const Vector3& p) const {
    Vector3 local = localRotation_ * mul(localScale_, p) + localPosition_;
    return parent_ ? parent_->transformPoint(local) : local;
}
// Gives the same results as transformPoint, rotation and lossyScale, but follows the parent links
// once instead of three times. The chain runs from this transform at index 0 to the root at depth
// - 1.
void Transform::worldPose(const Vector3& p, Vector3& point, Quaternion& rotation,
                          Vector3& scale) const {
    const Transform* chain[32];
    size_t depth = 0;
    for (const Transform* t = this; t; t = t->parent_) {
        // A chain of exactly 32 still fits; the fallback starts when a 33rd transform is reached.
        if (depth == std::size(chain)) {  // deeper than any scene: the walks one by one
            point = transformPoint(p);
            rotation = this->rotation();
            scale = lossyScale();
            return;
        }
        chain[depth++] = t;
    }
    // transformPoint works from this one up; rotation() and lossyScale() from the root down.
    point = p;
    for (size_t i = 0; i < depth; ++i)
        point =
            chain[i]->localRotation_ * mul(chain[i]->localScale_, point) + chain[i]->localPosition_;
    rotation = chain[depth - 1]->localRotation_;
    scale = chain[depth - 1]->localScale_;
    // The root's values are already in place, so this starts at depth - 2 and ends at 0. With
    // depth 1 it doesn't run.
    for (size_t i = depth - 1; i-- > 0;) {
        rotation = rotation * chain[i]->localRotation_;
        scale = mul(scale, chain[i]->localScale_);
    }
}
// Undoes transformPoint in reverse: the ancestors first, then this transform's position, rotation
// and scale in that order.
Vector3 Transform::inverseTransformPoint(const Vector3& p) const {
    Vector3 local = parent_ ? parent_->inverseTransformPoint(p) : p;
    return mul(inv(localScale_), Quaternion::Inverse(localRotation_) * (local - localPosition_));
}
void Transform::inverseTransformPoints(Vector3* points, size_t count) const {
    // The chain from the root down to this one, as inverseTransformPoint recurses.
    const Transform* chain[32];
    size_t depth = 0;
    for (const Transform* t = this; t; t = t->parent_) {
        if (depth == std::size(chain)) {  // deeper than any scene: one point at a time
            for (size_t i = 0; i < count; ++i) points[i] = inverseTransformPoint(points[i]);
            return;
        }
        chain[depth++] = t;
    }
    // Each level's inverse rotation and scale are computed once and applied to all points. The
    // root must come first, because each level expects points already in its parent's space.
    while (depth > 0) {
        const Transform* t = chain[--depth];
        const Quaternion turn = Quaternion::Inverse(t->localRotation_);
        const Vector3 scale = inv(t->localScale_);
        for (size_t i = 0; i < count; ++i)
            points[i] = mul(scale, turn * (points[i] - t->localPosition_));
    }
}

// Directions are only rotated, so they keep their length under any scale. transformVector also
// applies scale, and neither adds a position.
Vector3 Transform::transformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::inverseTransformDirection(const Vector3& d) const {
    return Quaternion::Inverse(rotation()) * d;
}
Vector3 Transform::transformVector(const Vector3& v) const {
    Vector3 local = localRotation_ * mul(localScale_, v);
    return parent_ ? parent_->transformVector(local) : local;
}
Vector3 Transform::inverseTransformVector(const Vector3& v) const {
    Vector3 local = parent_ ? parent_->inverseTransformVector(v) : v;
    return mul(inv(localScale_), Quaternion::Inverse(localRotation_) * local);
}

void Transform::translate(const Vector3& delta, Space relativeTo) {
    setPosition(position() + (relativeTo == Space::Self ? transformDirection(delta) : delta));
}
void Transform::rotate(const Vector3& euler, Space relativeTo) {
    Quaternion q = Quaternion::Euler(euler);
    // Multiplying on the right turns about the object's own axes and needs no parent; the world
    // case multiplies on the left of the world rotation.
    if (relativeTo == Space::Self)
        localRotation_ = localRotation_ * q;
    else
        setRotation(q * rotation());
}
void Transform::rotate(const Vector3& axis, float angle, Space relativeTo) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self)
        setRotation(rotation() * q);
    else
        setRotation(q * rotation());
}
void Transform::rotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    // The offset from the pivot is turned and added back: (3, 0, 0) turned 180 degrees about the y
    // axis through (1, 0, 0) lands at (-1, 0, 0).
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}
void Transform::lookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 forward = worldPosition - position();
    // A target closer than about 0.00001 units gives no usable direction, so the rotation is left
    // as it was.
    if (forward.sqrMagnitude() < 1e-10f) return;
    setRotation(Quaternion::LookRotation(forward, worldUp));
}
void Transform::lookAt(const Transform* target, const Vector3& worldUp) {
    if (target) lookAt(target->position(), worldUp);
}

// Hands a subtree's ownership from one scene to another, parent before children. The two scenes
// must differ, which setParent checks: appending to the list being searched could invalidate the
// iterator. Root lists are not touched here.
void Transform::moveSubtree(GameObject& go, Scene& from, Scene& to) {
    auto& list = from.objects_;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const std::shared_ptr<GameObject>& p) { return p.get() == &go; });
    if (it != list.end()) {
        // The new scene's reference is added before the old one is erased, so the object always
        // has an owner.
        to.objects_.push_back(*it);
        list.erase(it);
    }
    go.scene_ = &to;
    for (Transform* c : go.transform()->children_) moveSubtree(*c->gameObject(), from, to);
}

}  // namespace engine
