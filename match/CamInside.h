#pragma once
// A trigger volume: a camera collider tagged "Cam" inside it gets a near clip of 0.01,
// 0.8 once it leaves.
#include "platform/core/Component.h"

namespace match {

class CamInside : public engine::Behaviour {
  public:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace match
