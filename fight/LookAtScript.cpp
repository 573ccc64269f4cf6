#include "fight/LookAtScript.h"

#include "fight/AnimatorIds.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"

namespace fight {

void LookAtScript::Awake() {
    if (!PlayerAnimator) PlayerAnimator = getComponent<engine::Animator>();
}

engine::Quaternion LookAtScript::TargetHeading() const {
    engine::GameObject* other = OtherOpponent.get();
    if (!other) return transform()->rotation();
    engine::Vector3 toOther = other->transform()->position() - transform()->position();
    engine::Quaternion look = engine::Quaternion::LookRotation(toOther, engine::Vector3(0, 0, 1));
    look.x = 0;
    look.z = 0;
    // With the opponent on the world's forward axis the up hint is degenerate: straight
    // behind, the look rotation is a half turn about x; straight ahead with the least height
    // difference (as the fighters stand on their start marks), a half turn about z. The
    // zeroing leaves nothing of either, or a residue that turns the fighter away. There the
    // heading is the turn about the vertical axis towards the opponent's flat direction.
    const engine::Vector3 flat(toOther.x, 0, toOther.z);
    if (flat.sqrMagnitude() < 1e-12f) return transform()->rotation();
    const float yawPart = look.y * look.y + look.w * look.w;
    if (yawPart < 1e-12f ||
        engine::Vector3::Dot(look.normalized() * engine::Vector3::forward, flat) <= 0)
        look = engine::Quaternion::LookRotation(flat, engine::Vector3::up);
    return look;
}

void LookAtScript::FixedUpdate() {
    ++noteachFrame;
    if (noteachFrame % 3 != 0) return;
    noteachFrame = 0;
    engine::GameObject* other = OtherOpponent.get();
    if (!other) return;
    Distance = engine::Vector3::Distance(transform()->position(), other->transform()->position());
    if (FacingSmmoth) {
        T += engine::Time::deltaTime();
        TimerFloat = T / 1.5f;
        if (T >= 2.0f) {
            FacingSmmoth = false;
            T = 0;
            TimerFloat = 2.0f;
        }
    }
    newRotation = TargetHeading();
    bool noAttack = false;
    if (engine::Animator* animator = PlayerAnimator.get())
        noAttack = animator->IsInState(2, anim::kNoAttack);
    float factor = noAttack ? TimerFloat : TimerFloat / 1.5f;
    transform()->setRotation(
        engine::Quaternion::Lerp(transform()->rotation(), newRotation, factor));
}

void LookAtScript::ResetSmooth() {
    TimerFloat = 0.25f;
    FacingSmmoth = true;
}

void LookAtScript::InstantRotation() {
    if (!OtherOpponent) return;
    newRotation = TargetHeading();
    transform()->setRotation(newRotation.normalized());
}

void LookAtScript::Reflect(engine::ClassBuilder<LookAtScript>& c) {
    c.method("ResetSmooth", &LookAtScript::ResetSmooth)
        .method("InstantRotation", &LookAtScript::InstantRotation)
        .field("OtherOpponent", &LookAtScript::OtherOpponent)
        .field("TimerFloat", &LookAtScript::TimerFloat)
        .field("DelayTimer", &LookAtScript::DelayTimer)
        .field("newRotation", &LookAtScript::newRotation)
        .field("Dif", &LookAtScript::Dif)
        .field("Distance", &LookAtScript::Distance)
        .field("PlayerAnimator", &LookAtScript::PlayerAnimator)
        .field("FacingSmmoth", &LookAtScript::FacingSmmoth)
        .field("factinSmoothTimer", &LookAtScript::factinSmoothTimer)
        .field("T", &LookAtScript::T)
        .field("noteachFrame", &LookAtScript::noteachFrame);
}

ENGINE_REGISTER(LookAtScript);

}  // namespace fight
