#pragma once
// Plays the press animation "ButtonPressingAnim" of the animator on its own object.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace modes {

class PressButton : public engine::Behaviour {
  public:
    void PressBtn();

    static void Reflect(engine::ClassBuilder<PressButton>& c);
};

}  // namespace modes
