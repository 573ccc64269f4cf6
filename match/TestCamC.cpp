/*
 * Moves a camera around its target in the late update. Start takes yaw and pitch from the current
 * pose; LateUpdate changes them and the distance from input, builds the rotation and steps back
 * from a focus point above the target. A line cast from that point then changes the length of the
 * step when a collider is in between.
 */
#include "match/TestCamC.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace match {

// Wraps once only, which covers a small step past a full turn: with limits -40 and 80, an angle of
// 370 becomes 10, while 100 is cut to 80.
float TestCamC::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return engine::Mathf::Clamp(angle, min, max);
}

void TestCamC::Start() {
    engine::Vector3 angles = transform()->eulerAngles();
    x = angles.y;
    y = angles.x;
    // Physics may not turn the camera's body, since LateUpdate sets the rotation itself; the flag
    // is added to the constraints already there.
    if (auto* body = getComponent<engine::Rigidbody>())
        body->constraints = body->constraints | engine::RigidbodyConstraints::FreezeRotation;
}

void TestCamC::LateUpdate() {
    if (!target) return;
    const float dt = engine::Time::deltaTime();
    if (engine::Input::GetMouseButton(1)) {
        x += engine::Input::GetAxis("Mouse X") * xSpeed * 0.02f;
        y -= engine::Input::GetAxis("Mouse Y") * ySpeed * 0.02f;
    } else if (engine::Input::GetAxis("Vertical") != 0 ||
               engine::Input::GetAxis("Horizontal") != 0) {
        x = engine::Mathf::LerpAngle(transform()->eulerAngles().y, target->eulerAngles().y,
                                     rotationDampening * dt);
    }
    // The step grows with the distance, so zooming is finer close to the target.
    distance -= engine::Input::GetAxis("Mouse ScrollWheel") * dt * zoomRate * std::abs(distance);
    distance = engine::Mathf::Clamp(distance, minDistance, maxDistance);
    y = ClampAngle(y, yMinLimit, yMaxLimit);

    engine::Quaternion rotation = engine::Quaternion::Euler(y, x, 0);
    engine::Vector3 focus = target->position() + engine::Vector3(0, targetHeight, 0);
    engine::Vector3 back = rotation * engine::Vector3(0, 0, -1);
    engine::Vector3 position = focus + back * distance;

    engine::RaycastHit hit;
    // The cast starts at the focus, so hit.distance can stand in for distance: a wall at 2 puts
    // the camera at 2, a collider tagged Enemy or Friend at 2 puts it at 5.5, and one at 5 puts it
    // at 4.
    if (engine::Physics::Linecast(focus, position, hit)) {
        engine::Collider* other = hit.collider;
        bool mates = other && (other->compareTag("Enemy") || other->compareTag("Friend"));
        if (!mates)
            position = focus + back * hit.distance;
        else if (hit.distance <= 3.0f)
            position = focus + back * (hit.distance + 3.5f);
        else
            position = focus + back * (hit.distance - 1.0f);
    }
    transform()->setRotation(rotation);
    transform()->setPosition(position);
}

void TestCamC::Reflect(engine::ClassBuilder<TestCamC>& c) {
    c.field("target", &TestCamC::target)
        .field("targetHeight", &TestCamC::targetHeight)
        .field("distance", &TestCamC::distance)
        .field("maxDistance", &TestCamC::maxDistance)
        .field("minDistance", &TestCamC::minDistance)
        .field("xSpeed", &TestCamC::xSpeed)
        .field("ySpeed", &TestCamC::ySpeed)
        .field("yMinLimit", &TestCamC::yMinLimit)
        .field("yMaxLimit", &TestCamC::yMaxLimit)
        .field("zoomRate", &TestCamC::zoomRate)
        .field("rotationDampening", &TestCamC::rotationDampening);
}

ENGINE_REGISTER(TestCamC);

}  // namespace match
