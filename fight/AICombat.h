#pragma once
// The computer opponent's decisions (the fields the match uses).
#include <vector>

#include "platform/Component.h"

namespace fight {

class AICombat : public engine::Behaviour {
  public:
    float Blockchance = 0;  // percent
    bool BlockingBool = false;
    float MoreAgressivF = 0;
    float Player1SpeedF = 0;
    float Player2SpeedF = 0;
    float RandomGroundF = 0;
    std::vector<int> SuperPunchesF;
    std::vector<int> SuperKicksF;
    std::vector<int> TakeDownList;
    bool GroundBool2 = false;
    int NoTMoreThenOneClinchEvent = 0;
    int NO_Clinch_Counter = 0;
    bool NotCloseToTheEndOfTheRound = false;
    bool NoAttacksAIBool2 = false;
    bool TutorialBool = false;

    void GroundFunction() {}
};

}  // namespace fight
