#pragma once
// A fighter's strike and hit events: the values the fight set-up and the move-set loader
// write before the fight, and the counters the match reads. The fight behaviour is added
// with the fight.
#include <vector>

#include "platform/Component.h"

namespace fight {

class InputScript : public engine::Behaviour {
  public:
    bool AI_Bool = false;  // the computer's copy
    // Damage of each AttackId (the entry at index AttackId), as negative numbers. The move-set
    // loader appends 150 entries per load.
    std::vector<float> AttackListDmg;
    // AttackIds of the special buttons' super kicks and super punches.
    std::vector<int> SuperKicksF;
    std::vector<int> SuperPunchesF;
    // Chance in percent to dodge a strike.
    float DodgeChance = 0;
    float BlockChanceF = 0;
    // Set for the fighter with the surname "Varn".
    bool KorvashBool = false;
    // Clean hits landed this round; read and reset at each round end.
    int RoundHits = 0;
    // Punches and kicks landed and thrown in the fight.
    int TotalPunches = 0;
    int TotalPunchesStarted = 0;
    int TotalKicks = 0;
    int TotalKicksStarted = 0;
    int SuperBtn1Int = 0;
    int SuperBtn2Int = 0;

    void ResetInputScript() {}

    static void Reflect(engine::ClassBuilder<InputScript>& c);
};

}  // namespace fight
