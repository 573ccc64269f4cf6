/*
 * Deactivates a chosen object on request; with no target set the call does nothing. Method and
 * target are both reflected by name.
 */
#include "modes/HideGameObject.h"

#include "platform/core/Fields.h"

namespace modes {

void HideGameObject::HideThisGO() {
    if (GameObjectToHide) GameObjectToHide->setActive(false);
}

void HideGameObject::Reflect(engine::ClassBuilder<HideGameObject>& c) {
    c.method("HideThisGO", &HideGameObject::HideThisGO);
    c.field("GameObjectToHide", &HideGameObject::GameObjectToHide);
}

ENGINE_REGISTER(HideGameObject);

}  // namespace modes
