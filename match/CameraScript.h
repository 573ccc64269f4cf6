#pragma once
// The main fight camera: follows the fighters' midpoint from a distance that grows with
// their separation, turns for a hurt or raging fighter, shakes on hits, takes fixed spots
// with random drifts on the ground, settles back when the fight stands up, and rolls at
// the end of a fight. The fight mechanics switch its modes through the flags of FightCamera.
#include "fight/FightCamera.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/core/Sequence.h"

namespace match {

class CameraScript : public fight::FightCamera {
  public:
    engine::Handle<engine::GameObject> Player1;
    engine::Handle<engine::GameObject> Player2;
    // From a fighter object's origin to the floor under it. The camera measures its height and
    // look-at point from the point between the fighters' feet; the fight's fighter objects
    // have their origin at their capsule's centre, so the scene sets this to minus that height.
    engine::Vector3 FeetOffset;
    engine::Vector3 Offset{0, 1.25f, 0};
    float distance = 2.344005f;
    float CameraAngle = 0;  // degrees
    engine::Handle<engine::GameObject> CamPOS;
    engine::Vector3 velocity;
    engine::Vector3 velocity2;
    engine::Vector3 MiddlePoint;
    bool RotateCamBool = false;
    engine::Vector3 dir1;
    float ReduceY = 1;
    engine::Vector3 Ground_Offset;
    engine::Vector3 StartGround__Offset;
    float GroundTimerF = 0;
    engine::Handle<engine::GameObject> GroundCamPos;
    engine::Handle<engine::GameObject> GroundCamPos_Cam_POS_Player_ON_Bottom;
    engine::Handle<engine::GameObject> ArmBarPos_Cam_POS_Player_ON_Bottom;
    engine::Handle<engine::GameObject> Guitine_Cam_POS;
    engine::Handle<engine::GameObject> Guitine_Cam_POS_Player_ON_Bottom;
    engine::Handle<engine::GameObject> Knee_Bar_Cam_POS;
    engine::Handle<engine::GameObject> Knee_Bar_Cam_POS_Player_ON_Bottom;
    engine::Vector3 RandomOffset;
    engine::Vector3 OldCamLookAt;
    engine::Vector3 TestCamC;
    engine::Vector3 NewCamLookPos;
    bool AdjustCamBool = false;
    float CamAdjustingF = 0;
    bool SingleShakeBool = false;
    float ShakeTimerF = 0;  // seconds since the last clinch drift

    void Start() override;
    void Update() override;

    // Each axis of RandomOffset a draw of -300..299 / 1000 (x, z, y).
    void RandomCamMovementGround() override;
    void AddExtraMovment() override;
    void GroundTONormal_Cam() override;
    void StartSingleShake() override;
    engine::Sequence CamShakeOff();
    // Development sliders.
    void CameraAngleFunc(float v);
    void CameraDistance(float v);
    void CameraHeightFunc(float v);

    static void Reflect(engine::ClassBuilder<CameraScript>& c);

  private:
    // Where the camera takes a fighter to stand: its object's position plus FeetOffset.
    engine::Vector3 footOf(const engine::Handle<engine::GameObject>& fighter) const;
    void smoothTo(const engine::Vector3& target, float time);
    void lookAt(const engine::Vector3& point);
};

}  // namespace match
