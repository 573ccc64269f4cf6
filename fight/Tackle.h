#pragma once
// A fighter's grappling and ground fight: the values the fight set-up and the move-set
// loader write before the fight, and what the match calls. The fight behaviour is added
// with the fight.
#include <vector>

#include "platform/Component.h"

namespace fight {

class Tackle : public engine::Behaviour {
  public:
    bool AiBool = false;  // the computer's copy
    // Damage of the slam, the throw-down and the trip (elements 0, 1, 2; set in the scene and
    // overwritten by the loader for each takedown the fighter has).
    std::vector<float> TakeDownDamageF = std::vector<float>(3, 0.0f);
    // One code per submission: 1 armbar, 2 kneebar, 3 guillotine.
    std::vector<int> SubmissionList;
    // The four special ground strikes.
    float Damage_LeftElbow = 0;
    float Damage_RightElbow = 0;
    float Damage_LeftGroundHammer = 0;
    float Damage_RightGroundHammer = 0;
    float Damage_RegularPunches = 0;
    // Minus the fighter's attack factor.
    float MultiplyDmgValue = 0;
    float Player1SpeedF = 0;
    float Player2SpeedF = 0;
    float Player1_IdleFloat = 0;
    float Player2_IdleFloat = 0;
    // Set by the ending on both fighters: no new grapple may start; EndGround clears it.
    bool GameOverBool = false;

    // Ends a ground phase at once (both fighters upright).
    void DeactivateGround() {}
    // Ends any ground phase; clears GameOverBool.
    void EndGround() { GameOverBool = false; }

    static void Reflect(engine::ClassBuilder<Tackle>& c);
};

}  // namespace fight
