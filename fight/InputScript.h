#pragma once
// A fighter's strike and hit events. Only the values the fight set-up and the move-set
// loader write before the fight are here; the fight behaviour is added with the fight.
#include <vector>

#include "platform/Component.h"

namespace fight {

class InputScript : public engine::Behaviour {
  public:
    // Damage of each AttackId (the entry at index AttackId), as negative numbers. The move-set
    // loader appends 150 entries per load.
    std::vector<float> AttackListDmg;
    // AttackIds of the special buttons' super kicks and super punches.
    std::vector<int> SuperKicksF;
    std::vector<int> SuperPunchesF;
    // Chance in percent to dodge a strike.
    float DodgeChance = 0;
    // Set for the fighter with the surname "Varn".
    bool KorvashBool = false;

    static void Reflect(engine::ClassBuilder<InputScript>& c);
};

}  // namespace fight
