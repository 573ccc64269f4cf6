#pragma once
// Development aid of the gym screens: when its object starts, "TrainingTickets" += 3 and
// "PermanentBoosts" += 3, every time its scene loads. No display is refreshed. A cheat, so
// it acts only when the game runs with --dev.
#include "platform/core/Component.h"

namespace economy {

class AddGymSupplies : public engine::Behaviour {
  public:
    static constexpr int kTickets = 3;
    static constexpr int kPermanentBoosts = 3;
    void Start() override;
};

}  // namespace economy
