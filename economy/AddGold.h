#pragma once
// Development aid: when its object starts, "Silver" += 50000, "Gold" += 1000000 and
// "AbillityPoints" = 500, every time its scene loads. No display is refreshed. A cheat, so it
// acts only when the game runs with --dev.
#include "platform/core/Component.h"

namespace economy {

class AddGold : public engine::Behaviour {
  public:
    void Start() override;
};

}  // namespace economy
