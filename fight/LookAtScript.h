#pragma once
// Facing and the fighters' distance. Every third physics step the fighter measures the
// distance to its opponent and turns towards it by TimerFloat (a factor of 1 or more
// snaps); a smoothing ramp raises TimerFloat over time while FacingSmmoth is set.
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

namespace fight {

class LookAtScript : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> OtherOpponent;
    float TimerFloat = 0;
    float DelayTimer = 0;
    engine::Quaternion newRotation;
    float Dif = 0;
    // Metres between the two fighters' positions, refreshed every third physics step.
    float Distance = 0;
    engine::Handle<engine::Animator> PlayerAnimator;
    bool FacingSmmoth = false;
    float factinSmoothTimer = 0;
    float T = 0;
    int noteachFrame = 0;

    void Awake() override;
    void FixedUpdate() override;

    void ResetSmooth();
    // Turns the fighter to the target heading at once.
    void InstantRotation();

    // The yaw that faces the opponent: the look rotation from this fighter to the other
    // with world forward as the up hint, its x and z components zeroed.
    engine::Quaternion TargetHeading() const;

    static void Reflect(engine::ClassBuilder<LookAtScript>& c);
};

}  // namespace fight
