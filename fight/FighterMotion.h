#pragma once
// Moves a fighter the way its clips say. The animator moves no fighter itself (it only
// poses child transforms), so the fighter's clips animate two marker children whose
// local position is a velocity in the fighter's own space, in metres per second:
// "RootMotion" (steps, walk-in, knockback, dodges, knockouts) and "LungeMotion" (the
// step-in of a strike), the latter scaled by the animator float "distance" so that a strike
// thrown from close range does not lunge. Both are scaled by the animator's speed and its
// float "Speed", like the clips themselves.
//
// Every physics step the horizontal velocity of the fighter's rigid body is set from the
// pose of the last evaluation; gravity and contacts keep the vertical part.
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Transform.h"

namespace fight {

class FighterMotion : public engine::Behaviour {
  public:
    static constexpr const char* kRootMotion = "RootMotion";
    static constexpr const char* kLungeMotion = "LungeMotion";

    void Awake() override;
    void FixedUpdate() override;

    // The velocity the clips ask for now, in world space (y is 0).
    engine::Vector3 ClipVelocity() const;

    static void Reflect(engine::ClassBuilder<FighterMotion>& c);

  private:
    engine::Handle<engine::Animator> animator_;
    engine::Handle<engine::Rigidbody> body_;
    engine::Handle<engine::Transform> root_;
    engine::Handle<engine::Transform> lunge_;
};

}  // namespace fight
