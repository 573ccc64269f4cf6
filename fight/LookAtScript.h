#pragma once
// Turns a fighter to face the other while switched on.
#include "platform/Component.h"

namespace fight {

class LookAtScript : public engine::Behaviour {
  public:
    void InstantRotation() {}
};

}  // namespace fight
