#pragma once
// The cage: a fighter's body hitting it plays the object's single sound.
#include "platform/core/Component.h"

namespace match {

class CageHitSound : public engine::Behaviour {
  public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace match
