#pragma once
// The bar that holds the player's special buttons.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace fight {

class ComboBarsScript : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> ComboBarGO;

    void ShowComboBtns();
    void HideComboBtns();

    static void Reflect(engine::ClassBuilder<ComboBarsScript>& c);
};

}  // namespace fight
