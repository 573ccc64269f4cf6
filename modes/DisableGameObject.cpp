/*
 * Deactivates the object the component sits on, through a method reflected by name for callers
 * outside the code.
 */
#include "modes/DisableGameObject.h"

#include "platform/core/Fields.h"

namespace modes {

void DisableGameObject::DisableGOFunc() { gameObject()->setActive(false); }

void DisableGameObject::Reflect(engine::ClassBuilder<DisableGameObject>& c) {
    c.method("DisableGOFunc", &DisableGameObject::DisableGOFunc);
}

ENGINE_REGISTER(DisableGameObject);

}  // namespace modes
