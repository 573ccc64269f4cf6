/*
 * Copies the instance list out of an object's OwnedFighterSource, so callers may change their
 * result freely.
 */
#include "fighters/OwnedFighterSource.h"

namespace fighters {

std::vector<engine::Handle<engine::GameObject>> OwnedFightersOn(const engine::GameObject& object) {
    if (const auto* source = object.getComponent<OwnedFighterSource>())
        return source->OwnedFighterInstances();
    return {};
}

}  // namespace fighters
