#pragma once
// The ring-centre trigger that counts the fighters inside.
#include "platform/Component.h"

namespace fight {

class MidPosition : public engine::Behaviour {
  public:
    int PlayersInTheRing = 0;
};

}  // namespace fight
