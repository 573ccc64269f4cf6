#pragma once
// The computer's footwork (switched on and off by the match).
#include "platform/Component.h"

namespace fight {

class AIMovement : public engine::Behaviour {
  public:
    float StartBlockChance = 0;
};

}  // namespace fight
