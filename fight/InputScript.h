#pragma once
// Strike events of one fighter (the fields and operations the match uses).
#include <vector>

#include "platform/Component.h"

namespace fight {

class InputScript : public engine::Behaviour {
  public:
    bool AI_Bool = false;              // the computer's copy
    std::vector<float> AttackListDmg;  // by AttackId; negative: life taken from the other
    float DodgeChance = 0;             // percent
    float BlockChanceF = 0;
    bool KorvashBool = false;
    int RoundHits = 0;
    int TotalPunches = 0;
    int TotalPunchesStarted = 0;
    int TotalKicks = 0;
    int TotalKicksStarted = 0;
    int SuperBtn1Int = 0;
    int SuperBtn2Int = 0;
    std::vector<int> SuperPunchesF;
    std::vector<int> SuperKicksF;

    void ResetInputScript() {}
};

}  // namespace fight
