/*
 * Registers the field PooledGO and the class PoolScript with the engine.
 */
#include "modes/PoolScript.h"

#include "platform/core/Fields.h"

namespace modes {

void PoolScript::Reflect(engine::ClassBuilder<PoolScript>& c) {
    c.field("PooledGO", &PoolScript::PooledGO);
}

ENGINE_REGISTER(PoolScript);

}  // namespace modes
