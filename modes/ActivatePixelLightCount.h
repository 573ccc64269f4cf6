#pragma once
// An empty component: it has no fields and no behaviour.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace modes {

class ActivatePixelLightCount : public engine::Behaviour {
  public:
    static void Reflect(engine::ClassBuilder<ActivatePixelLightCount>& c);
};

}  // namespace modes
