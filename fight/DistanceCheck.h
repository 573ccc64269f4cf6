#pragma once
// Scene data only: two fighters and their animators. It has no behaviour.
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace fight {

class DistanceCheck : public engine::Behaviour {
  public:
    engine::Handle<engine::Transform> Player1Pos;
    engine::Handle<engine::Transform> Player2Pos;
    engine::Handle<engine::Animator> Player1AnimC;
    engine::Handle<engine::Animator> Player2AnimC;

    static void Reflect(engine::ClassBuilder<DistanceCheck>& c);
};

}  // namespace fight
