#pragma once
// What the fight switches on the fight camera: its modes (ground, the hurt or raging fighter,
// the hold shots, the clinch shake) and the moves it makes on request. The match's camera
// implements it, so the fight reaches the camera without knowing the match.
#include "platform/core/Component.h"

namespace fight {

class FightCamera : public engine::Behaviour {
  public:
    bool GroundBool = false;
    bool Player1TopBool = false;
    bool CamRotatePlayer1 = false;
    bool CamRotatePlayer2 = false;
    bool Armbar_Cam_Bool = false;
    bool Guitine_Cam_Bool = false;
    bool Knee_Bar_Cam_Bool = false;
    bool CamShakingBool = false;
    bool MiddelPointsOnce = false;

    virtual void RandomCamMovementGround() = 0;
    virtual void AddExtraMovment() = 0;
    virtual void GroundTONormal_Cam() = 0;
    virtual void StartSingleShake() = 0;
};

}  // namespace fight
