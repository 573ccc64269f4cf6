#pragma once
// The tap contest that decides every grapple. Only the submission damages the move-set loader
// writes before the fight are here; the fight behaviour is added with the fight.
#include "platform/Component.h"

namespace fight {

class CornerMiniGame : public engine::Behaviour {
  public:
    // Damage per tick of each hold: the player's fighter (_P1) and the computer's (_P2).
    float ArmbarDmg_P1 = 0;
    float KneeBarDmg_P1 = 0;
    float GuitineDmg_P1 = 0;
    float ArmbarDmg_P2 = 0;
    float KneeBarDmg_P2 = 0;
    float GuitineDmg_P2 = 0;

    static void Reflect(engine::ClassBuilder<CornerMiniGame>& c);
};

}  // namespace fight
