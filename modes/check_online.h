#pragma once
// The connection check that sends an offline player back to the main menu: when its scene
// starts, unless the stored "NoCommercial" is non-zero, no connection loads "MainMenu" at
// once. On "MainMenu" itself it does nothing (the menu would reload itself for as long as
// the player is offline).
#include "platform/core/Component.h"

namespace modes {

class check_online : public engine::Behaviour {
  public:
    void Start() override;

    static void Reflect(engine::ClassBuilder<check_online>& c);
};

}  // namespace modes
