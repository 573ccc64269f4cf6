/*
 * Steers the animator's gaze from a target transform. While active, the pass aims at the target;
 * while inactive, it drops the weight to 0 and moves the target itself.
 */
#include "fight/IK.h"

#include "platform/core/Fields.h"

namespace fight {

void IK::Awake() {
    ikActive = true;
    if (!avatar) avatar = getComponent<engine::Animator>();
}

void IK::OnAnimatorIK(int /*layerIndex*/) {
    engine::Animator* animator = avatar.get();
    if (!animator) return;
    engine::Transform* lookAt = lookAtObj.get();
    if (ikActive) {
        animator->SetLookAtWeight(lookAtWeight, 1.0f, 0.5f, 0.25f, 1.0f);
        if (lookAt) animator->SetLookAtPosition(lookAt->position());
    } else {
        animator->SetLookAtWeight(0.0f);
        engine::Transform* body = animator->transform();
        // The offset turns with the body: for an unrotated body at (2, 0, 3) the target goes to
        // (2, 0.5, 4).
        if (lookAt)
            lookAt->setPosition(body->position() + body->rotation() * engine::Vector3(0, 0.5f, 1));
    }
}

void IK::Reflect(engine::ClassBuilder<IK>& c) {
    c.method("OnAnimatorIK", &IK::OnAnimatorIK)
        .field("avatar", &IK::avatar)
        .field("ikActive", &IK::ikActive)
        .field("bodyObj", &IK::bodyObj)
        .field("lookAtObj", &IK::lookAtObj)
        .field("lookAtWeight", &IK::lookAtWeight);
}

ENGINE_REGISTER(IK);

}  // namespace fight
