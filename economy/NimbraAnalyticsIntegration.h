#pragma once
// A component with no behaviour (the analytics hook of another publisher).
#include "platform/core/Component.h"

namespace economy {

class NimbraAnalyticsIntegration : public engine::Behaviour {
  public:
    static void Reflect(engine::ClassBuilder<NimbraAnalyticsIntegration>&) {}
};

}  // namespace economy
