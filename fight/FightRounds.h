#pragma once
// The round flow as the fight sees it: whether the fight is between rounds (delayed grappling
// steps do nothing then) and switching the controls off when a fighter is finished. The
// match's StartScript implements it.
#include "platform/core/Component.h"

namespace fight {

class FightRounds : public engine::Behaviour {
  public:
    // True from the end of a round until the next round goes live; survives scene loads.
    static bool BetweenTheRoundBool;

    // Controls and clock off (knockout, ending, round end); nothing in the tutorial.
    virtual void DisableInputScript() = 0;
};

}  // namespace fight
