#pragma once
// Hides its own object (a close button's panel).
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace modes {

class DisableGameObject : public engine::Behaviour {
  public:
    void DisableGOFunc();

    static void Reflect(engine::ClassBuilder<DisableGameObject>& c);
};

}  // namespace modes
