#pragma once
// Grappling of one fighter (the fields and operations the match uses).
#include <vector>

#include "platform/Component.h"

namespace fight {

class Tackle : public engine::Behaviour {
  public:
    bool AiBool = false;  // the computer's copy
    float Damage_RegularPunches = 0;
    float MultiplyDmgValue = 0;
    float Damage_LeftGroundHammer = 0;
    float Damage_RightGroundHammer = 0;
    float Damage_LeftElbow = 0;
    float Damage_RightElbow = 0;
    std::vector<float> TakeDownDamageF = std::vector<float>(3, 0.0f);
    float Player1SpeedF = 0;
    float Player2SpeedF = 0;
    float Player1_IdleFloat = 0;
    float Player2_IdleFloat = 0;
    bool GameOverBool = false;

    // Ends a ground phase at once (both fighters upright).
    void DeactivateGround() {}
    // Ends any ground phase; clears GameOverBool.
    void EndGround() { GameOverBool = false; }
};

}  // namespace fight
