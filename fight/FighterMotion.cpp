/*
 * Turns the pose of two marker children into the horizontal velocity of the fighter's rigid body:
 * Awake looks up the parts once, ClipVelocity computes from them on demand, and FixedUpdate
 * applies the result.
 */
#include "fight/FighterMotion.h"

#include "fight/AnimatorIds.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace fight {

void FighterMotion::Awake() {
    animator_ = getComponent<engine::Animator>();
    body_ = getComponent<engine::Rigidbody>();
    root_ = transform()->find(kRootMotion);
    lunge_ = transform()->find(kLungeMotion);
}

engine::Vector3 FighterMotion::ClipVelocity() const {
    engine::Animator* a = animator_.get();
    // Without a running animator the answer is zero, so FixedUpdate halts the fighter instead of
    // leaving the old velocity.
    if (!a || !a->isActiveAndEnabled() || !a->runtimeAnimatorController()) return {};
    engine::Vector3 local;
    if (engine::Transform* root = root_.get()) local = root->localPosition();
    if (engine::Transform* lunge = lunge_.get())
        local = local + lunge->localPosition() * a->GetFloat(anim::kDistance);
    // A lunge of 2 at distance 0.5 gives 1; with animator speed 1 and "Speed" 1.5 the result is
    // 1.5 m/s.
    local = local * (a->speed() * a->GetFloat(anim::kSpeed));
    engine::Vector3 world = transform()->rotation() * local;
    world.y = 0;
    return world;
}

void FighterMotion::FixedUpdate() {
    engine::Rigidbody* body = body_.get();
    if (!body || body->isKinematic) return;
    engine::Vector3 v = ClipVelocity();
    body->velocity = engine::Vector3(v.x, body->velocity.y, v.z);
}

void FighterMotion::Reflect(engine::ClassBuilder<FighterMotion>&) {}

ENGINE_REGISTER(FighterMotion);

}  // namespace fight
