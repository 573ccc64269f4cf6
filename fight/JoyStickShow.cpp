/*
 * Switches two lists of screen objects, skipping empty handles.
 */
#include "fight/JoyStickShow.h"

#include "platform/core/Fields.h"

namespace fight {

void JoyStickShow::Show() {
    // Hiding comes first, so an object in both lists ends up visible during a fight. Outside a
    // fight the method stops after this loop and shows nothing.
    for (const auto& h : HideGameObjectsGO)
        if (engine::GameObject* o = h.get()) o->setActive(false);
    if (!Playing_Bool) return;
    for (const auto& h : ShowGameObjectGO)
        if (engine::GameObject* o = h.get()) o->setActive(true);
}

void JoyStickShow::Reflect(engine::ClassBuilder<JoyStickShow>& c) {
    c.method("Show", &JoyStickShow::Show)
        .field("ShowGameObjectGO", &JoyStickShow::ShowGameObjectGO)
        .field("HideGameObjectsGO", &JoyStickShow::HideGameObjectsGO)
        .field("Playing_Bool", &JoyStickShow::Playing_Bool);
}

ENGINE_REGISTER(JoyStickShow);

}  // namespace fight
