/*
 * Declares a component that switches off a separate target, so the object carrying it can stay
 * active itself.
 */
#pragma once
// Hides the object GameObjectToHide.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace modes {

class HideGameObject : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> GameObjectToHide;

    void HideThisGO();

    static void Reflect(engine::ClassBuilder<HideGameObject>& c);
};

}  // namespace modes
