#pragma once
// Holds a list of pooled objects, empty; nothing fills or reads it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace modes {

class PoolScript : public engine::Behaviour {
  public:
    std::vector<engine::Handle<engine::GameObject>> PooledGO;

    static void Reflect(engine::ClassBuilder<PoolScript>& c);
};

}  // namespace modes
