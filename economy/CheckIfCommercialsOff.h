#pragma once
// Switches its own object off when it starts and adverts were switched off ("NoCommercial"
// is exactly 1).
#include "platform/core/Component.h"

namespace economy {

class CheckIfCommercialsOff : public engine::Behaviour {
  public:
    void Start() override;
    static void Reflect(engine::ClassBuilder<CheckIfCommercialsOff>&) {}
};

}  // namespace economy
