#pragma once
// A fighter's grappling and ground fight. Only the values the fight set-up and the move-set
// loader write before the fight are here; the fight behaviour is added with the fight.
#include <vector>

#include "platform/Component.h"

namespace fight {

class Tackle : public engine::Behaviour {
  public:
    // Damage of the slam, the throw-down and the trip (elements 0, 1, 2; set in the scene and
    // overwritten by the loader for each takedown the fighter has).
    std::vector<float> TakeDownDamageF;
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

    static void Reflect(engine::ClassBuilder<Tackle>& c);
};

}  // namespace fight
