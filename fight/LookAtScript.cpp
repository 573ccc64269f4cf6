#include "fight/LookAtScript.h"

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
    // Looking straight down world back, the look rotation is a half turn about x, which the
    // zeroing would wipe out entirely; the heading there is the half turn about y.
    if (look.y * look.y + look.w * look.w < 1e-12f) look = engine::Quaternion(0, 1, 0, 0);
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
        noAttack = animator->IsInState(2, "NoAttack");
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
