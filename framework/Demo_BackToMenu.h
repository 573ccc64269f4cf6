#pragma once
// The back button of each demo scene: loads the demo menu "Demo_Test".
#include "platform/core/Component.h"

namespace Tarnwell {

class Demo_BackToMenu : public engine::Behaviour {
  public:
    static void Reflect(engine::ClassBuilder<Demo_BackToMenu>& b);
    void OnBackToMenu();
};

}  // namespace Tarnwell
