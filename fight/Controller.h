#pragma once
// The user's command layer (the fields and operations the match uses).
#include <vector>

#include "platform/Component.h"

namespace fight {

class Controller : public engine::Behaviour {
  public:
    bool NotCloseToTheEndOfTheRound = false;
    std::vector<int> TakeDownList;

    // All strike colliders of both fighters off, "Attack" 0 on both.
    void ColliderOff() {}
};

}  // namespace fight
