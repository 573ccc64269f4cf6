#pragma once
// What the screens beside the owned-fighter loader read of it: one instance per owned
// fighter, in the "Fighters" folder's order, each carrying its record. The loader lives above
// the economy screens, so they reach it through this interface on the same object.
#include <vector>

#include "platform/core/GameObject.h"

namespace fighters {

class OwnedFighterSource {
  public:
    virtual ~OwnedFighterSource() = default;
    virtual const std::vector<engine::Handle<engine::GameObject>>& OwnedFighterInstances()
        const = 0;
};

// The instances of the loader on `object`; empty when there is none.
std::vector<engine::Handle<engine::GameObject>> OwnedFightersOn(const engine::GameObject& object);

}  // namespace fighters
