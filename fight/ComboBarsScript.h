#pragma once
// The special-button bar.
#include "platform/Component.h"

namespace fight {

class ComboBarsScript : public engine::Behaviour {
  public:
    void ShowComboBtns() {}
};

}  // namespace fight
