#pragma once
// Shows the on-screen controls while a round is live.
#include "platform/Component.h"

namespace fight {

class JoyStickShow : public engine::Behaviour {
  public:
    bool Playing_Bool = false;
};

}  // namespace fight
