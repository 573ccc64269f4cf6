/*
 * Start stores each chain's resting look and up directions in the space of the parent of the
 * chain's first joint. LateUpdate measures the target in that same space, eases two angles per
 * segment towards it and spreads the resulting turn evenly over the joints of the chain. The
 * angles and the up direction stay in the segments from frame to frame, which gives the lag.
 * Joints listed as non-affected are measured before the chains bend and partly turned back
 * afterwards.
 */
#include "fight/HeadLookController.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"

namespace fight {

namespace {

using engine::Quaternion;
using engine::Vector3;

// A null transform or one without a parent gives identity, so the caller's parent space is then
// world space.
Quaternion parentRotation(const engine::Transform* t) {
    const engine::Transform* parent = t ? t->parent() : nullptr;
    return parent ? parent->rotation() : Quaternion::identity;
}

// Turns `from` towards `to` by the fraction t of the angle between them.
Vector3 turnTowards(const Vector3& from, const Vector3& to, float t) {
    Quaternion full = Quaternion::FromToRotation(from, to);
    return Quaternion::Slerp(Quaternion::identity, full, t) * from;
}

// Reduces an angle by the threshold, bends it by the multiplier, keeps at least the part of
// the whole angle beyond the allowed difference, and limits it to the bending range.
float shapeAngle(float angle, const BendingSegment& s) {
    // With threshold 10, multiplier 0.6, allowed difference 30 and range 80, an angle of -50 gives
    // 24 from the multiplier and 20 from the difference; the larger wins and the sign returns, so
    // -24. The range is applied last and overrides both.
    float magnitude = std::fabs(angle);
    float bent = std::fmax(0.0f, magnitude - s.thresholdAngleDifference) * s.bendingMultiplier;
    bent = std::fmax(bent, magnitude - s.maxAngleDifference);
    bent = std::fmin(bent, s.maxBendingAngle);
    return angle < 0 ? -bent : bent;
}

}  // namespace

void HeadLookController::Start() {
    if (!rootNode) rootNode = transform();
    engine::Transform* root = rootNode.get();
    for (BendingSegment& s : segments) {
        engine::Transform* first = s.firstTransform.get();
        engine::Transform* last = s.lastTransform.get();
        if (!first || !last) continue;
        // Directions kept relative to the parent follow the body when it turns, so LateUpdate can
        // compare them with a goal in the same space.
        Quaternion toParent = Quaternion::Inverse(parentRotation(first));
        s.referenceLookDir = toParent * (root->rotation() * headLookVector.normalized());
        s.referenceUpDir = toParent * (root->rotation() * headUpVector.normalized());
        s.angleH = 0;
        s.angleV = 0;
        s.dirUp = s.referenceUpDir;
        s.chainLength = 0;
        s.origRotations.clear();
        // The first joint must be the last one or an ancestor of it; otherwise the walk counts
        // every joint up to the scene's root.
        for (engine::Transform* t = last; t; t = t->parent()) {
            ++s.chainLength;
            s.origRotations.push_back(t->localRotation());
            if (t == first) break;
        }
    }
}

void HeadLookController::LateUpdate() {
    float dt = engine::Time::deltaTime();
    if (dt == 0) return;
    if (engine::GameObject* animObject = PlayerAnim.get())
        if (auto* animator = animObject->getComponent<engine::Animator>())
            if (animator->GetBool("ShootBool")) return;
    engine::GameObject* target = targetGO.get();
    if (!target) return;
    Vector3 targetPosition = target->transform()->position();

    // Taken before any chain bends, because the final loop needs the direction each joint had
    // without the head look.
    std::vector<Vector3> before(nonAffectedJoints.size());
    for (size_t i = 0; i < nonAffectedJoints.size(); ++i) {
        engine::Transform* j = nonAffectedJoints[i].joint.get();
        if (j && j->childCount() > 0) before[i] = j->getChild(0)->position() - j->position();
    }

    for (BendingSegment& s : segments) {
        engine::Transform* first = s.firstTransform.get();
        engine::Transform* last = s.lastTransform.get();
        if (!first || !last || s.chainLength == 0) continue;
        // Starts from the pose recorded in Start, in the same last-to-first order, so the animated
        // pose does not contribute to the bend.
        if (overrideAnimation) {
            size_t k = 0;
            for (engine::Transform* t = last; t && k < s.origRotations.size(); t = t->parent()) {
                t->setLocalRotation(s.origRotations.at(k++));
                if (t == first) break;
            }
        }
        Quaternion parent = parentRotation(first);
        Quaternion toParent = Quaternion::Inverse(parent);
        Vector3 goal = toParent * (targetPosition - last->position()).normalized();

        const Vector3 up = s.referenceUpDir;
        // Both directions are flattened against the up axis, so height does not leak into the
        // horizontal angle.
        Vector3 flatRef = Vector3::ProjectOnPlane(s.referenceLookDir, up);
        Vector3 flatGoal = Vector3::ProjectOnPlane(goal, up);
        float h = Vector3::SignedAngle(flatRef, flatGoal, up);
        // Rounding can push the dot product just past 1, where asin would return NaN and spoil the
        // stored angle for good.
        float elevation = std::asin(std::fmax(-1.0f, std::fmin(1.0f, Vector3::Dot(goal, up))));
        float v = elevation * engine::Mathf::Rad2Deg;

        // A responsiveness of 5 at a frame of 0.02 s closes a tenth of the remaining gap; the
        // clamp stops a long frame from overshooting.
        float blend = engine::Mathf::Clamp01(dt * s.responsiveness);
        s.angleH += (shapeAngle(h, s) - s.angleH) * blend;
        s.angleV += (shapeAngle(v, s) - s.angleV) * blend;

        Vector3 right = Vector3::Cross(up, s.referenceLookDir).normalized();
        Vector3 look = Quaternion::AngleAxis(s.angleH, up) *
                       (Quaternion::AngleAxis(-s.angleV, right) * s.referenceLookDir);
        // The up direction drifts back to the reference and is then made perpendicular to the new
        // look direction.
        s.dirUp = turnTowards(s.dirUp, up, engine::Mathf::Clamp01(5.0f * dt));
        Vector3 side = Vector3::Cross(s.dirUp, look).normalized();
        s.dirUp = Vector3::Cross(look, side).normalized();

        Quaternion relative = Quaternion::LookRotation(look, s.dirUp) *
                              Quaternion::Inverse(Quaternion::LookRotation(s.referenceLookDir, up));
        // The turn is worked out in parent space; this converts it to world space, where the
        // joints are rotated.
        Quaternion world = parent * relative * toParent;
        // Turning a joint also carries those below it, so the shares add up along the chain: with
        // effect 1 and four joints, each takes a quarter and the last one gets the whole turn.
        Quaternion share = Quaternion::Slerp(Quaternion::identity, world,
                                             effect / static_cast<float>(s.chainLength));
        for (engine::Transform* t = last; t; t = t->parent()) {
            t->setRotation(share * t->rotation());
            if (t == first) break;
        }
    }

    for (size_t i = 0; i < nonAffectedJoints.size(); ++i) {
        engine::Transform* j = nonAffectedJoints[i].joint.get();
        if (!j || j->childCount() == 0) continue;
        Vector3 now = j->getChild(0)->position() - j->position();
        // An effect of 0 restores the earlier direction, and 1 lets the joint follow the chain
        // fully.
        Vector3 wanted = turnTowards(before[i], now, nonAffectedJoints[i].effect);
        j->setRotation(Quaternion::FromToRotation(now, wanted) * j->rotation());
    }
}

void HeadLookController::Reflect(engine::ClassBuilder<HeadLookController>& c) {
    c.field("rootNode", &HeadLookController::rootNode)
        .field("segments", &HeadLookController::segments)
        .field("nonAffectedJoints", &HeadLookController::nonAffectedJoints)
        .field("headLookVector", &HeadLookController::headLookVector)
        .field("headUpVector", &HeadLookController::headUpVector)
        .field("targetGO", &HeadLookController::targetGO)
        .field("effect", &HeadLookController::effect)
        .field("overrideAnimation", &HeadLookController::overrideAnimation)
        .field("PlayerAnim", &HeadLookController::PlayerAnim);
}

ENGINE_REGISTER(HeadLookController);

}  // namespace fight
