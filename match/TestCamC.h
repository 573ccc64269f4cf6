#pragma once
// A development camera: orbits a target with the right mouse button, turns towards the
// target's yaw with the arrow keys, zooms with the wheel, and keeps in front of obstacles.
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace match {

class TestCamC : public engine::Behaviour {
  public:
    engine::Handle<engine::Transform> target;
    float targetHeight = 2.0f;
    float distance = 2.8f;
    float maxDistance = 10.0f;
    float minDistance = 0.5f;
    float xSpeed = 250.0f;
    float ySpeed = 120.0f;
    float yMinLimit = -40.0f;
    float yMaxLimit = 80.0f;
    float zoomRate = 20.0f;
    float rotationDampening = 3.0f;
    float x = 0;  // yaw, degrees
    float y = 0;  // pitch, degrees

    void Start() override;
    void LateUpdate() override;

    // Wraps by 360 into -360..360, then clamps.
    static float ClampAngle(float angle, float min, float max);

    static void Reflect(engine::ClassBuilder<TestCamC>& c);
};

}  // namespace match
