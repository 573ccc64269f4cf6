#pragma once
// The player's fight controls on the GameLogic object: what the move-set loader writes
// before the fight and what the match reads and calls. The fight behaviour is added with
// the fight.
#include <vector>

#include "platform/Component.h"

namespace fight {

class Controller : public engine::Behaviour {
  public:
    // One code per takedown of the player's fighter: 1 slam, 2 throw-down, 3 trip.
    std::vector<int> TakeDownList;
    // True in the last seconds of a round: the grapple buttons are greyed.
    bool NotCloseToTheEndOfTheRound = false;

    // All strike colliders of both fighters off, "Attack" 0 on both.
    void ColliderOff() {}

    static void Reflect(engine::ClassBuilder<Controller>& c);
};

}  // namespace fight
