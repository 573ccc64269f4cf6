#pragma once
// The look-at pass: called by the animator's IK pass (OnAnimatorIK), it sets the look-at
// weights and target the renderer uses to turn the fighter's head and body.
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace fight {

class IK : public engine::Behaviour {
  public:
    engine::Handle<engine::Animator> avatar;
    bool ikActive = false;
    engine::Handle<engine::GameObject> bodyObj;
    engine::Handle<engine::Transform> lookAtObj;
    float lookAtWeight = 1.0f;

    void Awake() override;
    void OnAnimatorIK(int layerIndex);

    static void Reflect(engine::ClassBuilder<IK>& c);
};

}  // namespace fight
