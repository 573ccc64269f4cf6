#pragma once
// The player's fight controls on the GameLogic object. Only what the move-set loader writes
// before the fight is here; the fight behaviour is added with the fight.
#include <vector>

#include "platform/Component.h"

namespace fight {

class Controller : public engine::Behaviour {
  public:
    // One code per takedown of the player's fighter: 1 slam, 2 throw-down, 3 trip.
    std::vector<int> TakeDownList;

    static void Reflect(engine::ClassBuilder<Controller>& c);
};

}  // namespace fight
