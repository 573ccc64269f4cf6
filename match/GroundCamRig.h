#pragma once
// Carries the fight camera's ground spots (its children) with the fighters: each frame, before
// the camera reads the spots, its object stands on the floor between the two fighters, turned
// so that its forward axis runs from the user's fighter to the other. A ground fight that
// starts away from the ring's centre, or with one fighter left off its mark, is then seen from
// the same sides as one in the centre.
#include "fight/GrappleSpotsRig.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

namespace match {

class GroundCamRig : public engine::Behaviour {
  public:
    // Before CameraScript reads the spots.
    static constexpr int ExecutionOrder = -10;

    engine::Handle<engine::GameObject> Player1;
    engine::Handle<engine::GameObject> Player2;
    // From a fighter object's origin to the floor under it (as CameraScript.FeetOffset).
    engine::Vector3 FeetOffset;

    void Update() override;

    static void Reflect(engine::ClassBuilder<GroundCamRig>& c);

  private:
    fight::RigHeading heading_;
};

}  // namespace match
