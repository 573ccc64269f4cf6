/*
 * Switches one list of objects off and another on, skipping empty handles, so unfilled slots do no
 * harm; Show is registered by name, which is how UnlockFighter reaches it.
 */
#include "modes/ShowGameObject.h"

#include "platform/core/Fields.h"

namespace modes {

void ShowGameObject::Show() {
    for (const auto& go : HideGameObjectsGO)
        if (go) go->setActive(false);
    for (const auto& go : ShowGameObjectGO)
        if (go) go->setActive(true);
}

void ShowGameObject::Reflect(engine::ClassBuilder<ShowGameObject>& c) {
    c.method("Show", &ShowGameObject::Show);
    c.field("HideGameObjectsGO", &ShowGameObject::HideGameObjectsGO)
        .field("ShowGameObjectGO", &ShowGameObject::ShowGameObjectGO);
}

ENGINE_REGISTER(ShowGameObject);

}  // namespace modes
