// The fight camera's distance, view turns, shakes, ground spots and settle.
#include <gtest/gtest.h>

#include <cmath>

#include "match/CameraScript.h"
#include "match/GroundCamRig.h"
#include "match/TestCamC.h"
#include "platform/physics/Collider.h"
#include "platform/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace match_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// The tests here share one scene: build must run first, since the pointers below are null until it
// fills them. A test then moves fighters or sets flags on the camera script directly, and steps
// frames before it reads the result.
class CameraTest : public testing_support::EngineTest {
  protected:
    // The fighters stand on the z axis around the origin, so build(3) puts them at z -1.5 and 1.5
    // with the midpoint at 0. The second is turned by 180 degrees to face the first.
    void build(float apart) {
        load([&] {
            p1 = GameObject::Create("Player1");
            p2 = GameObject::Create("Player2");
            p1->transform()->setPosition({0, 0, -apart / 2});
            p2->transform()->setPosition({0, 0, apart / 2});
            p2->transform()->setEulerAngles({0, 180, 0});
            spot = GameObject::Create("GroundCamPos");
            spot->transform()->setPosition({3, 2, 0});
            GameObject* cam = GameObject::Create("MainCamera");
            script = cam->addComponent<match::CameraScript>();
            script->Player1 = p1;
            script->Player2 = p2;
            script->CameraAngle = 0;
            script->ReduceY = 2;
            script->GroundCamPos = spot;
        });
    }
    Vector3 camPos() { return script->transform()->position(); }
    Vector3 mid() { return (p1->transform()->position() + p2->transform()->position()) * 0.5f; }
    // The camera eases towards its goal, so a position read too early is still on the way; tests
    // wait here before they compare.
    void settle(int frames = 300) { step(frames); }
    GameObject* p1 = nullptr;
    GameObject* p2 = nullptr;
    GameObject* spot = nullptr;
    match::CameraScript* script = nullptr;
};

// One metre apart gives the shortest distance, and two metres in the next test gives the same. Ten
// metres apart stops at 4.
TEST_F(CameraTest, DistanceFollowsTheSeparationWithinLimits) {
    build(1);
    settle();
    EXPECT_NEAR(script->distance, 2.344005f, 1e-5);
    // The distance is measured from a point 1.25 above the midpoint, not from the floor.
    EXPECT_NEAR(Vector3::Distance(camPos(), mid() + Vector3(0, 1.25f, 0)), 2.344005f, 1e-3);
    p1->transform()->setPosition({0, 0, -5});
    p2->transform()->setPosition({0, 0, 5});
    settle();
    EXPECT_FLOAT_EQ(script->distance, 4.0f);
    // Behind the user fighter (who faces +z).
    EXPECT_NEAR(camPos().z, -4.0f, 1e-2);
}

// Fighter objects stand with their origin 1.01 above the floor: with that offset the camera
// stands 1.25 over the floor between their feet and looks at 1.25 / 1.15 over it.
TEST_F(CameraTest, HeightAndLookAtAreMeasuredFromTheFightersFeet) {
    // The fighters are raised after the build, and FeetOffset takes the 1.01 off again. Without it
    // the camera would stand at 2.26 instead of 1.25.
    build(2);
    p1->transform()->setPosition({0, 1.01f, -1});
    p2->transform()->setPosition({0, 1.01f, 1});
    script->FeetOffset = Vector3(0, -1.01f, 0);
    settle();
    EXPECT_NEAR(camPos().y, 1.25f, 1e-3);
    EXPECT_NEAR(camPos().z, -2.344005f, 1e-3);
    // The aim point is at about 1.087, so the camera looks down by some 4 degrees. The dot product
    // allows only about a quarter of a degree, which tells this aim from a level one.
    Vector3 look = Vector3(0, 1.25f / 1.15f, 0) - camPos();
    EXPECT_GT(Vector3::Dot(script->transform()->forward(), look.normalized()), 0.99999f);
}

// Angles are taken from +z, so the unturned camera behind Player1 is at 180. One flag brings it to
// 110, on Player1's side of the midpoint, and the other to 70, on Player2's side; x is positive in
// both.
TEST_F(CameraTest, ViewTurnsForOneHurtFighterButNotForBoth) {
    build(3);
    script->CamRotatePlayer1 = true;
    settle();
    Vector3 turned = camPos() - mid();
    EXPECT_NEAR(std::atan2(turned.x, turned.z) * 180 / 3.14159265f, 180 - 70, 0.5);
    script->CamRotatePlayer2 = true;
    settle();
    EXPECT_NEAR(camPos().x, 0, 1e-2);  // both set: the scene's angle (0)
    script->CamRotatePlayer1 = false;
    settle();
    Vector3 other = camPos() - mid();
    EXPECT_NEAR(std::atan2(other.x, other.z) * 180 / 3.14159265f, 180 - 110, 0.5);
}

// The offset is random, so only its bound on each axis is checked. The end of the shake is
// bracketed instead: still on after 20 frames, off after 30.
TEST_F(CameraTest, SingleShakeDriftsForAShortWhileAndReturns) {
    build(3);
    settle();
    Vector3 rest = camPos();
    script->StartSingleShake();
    EXPECT_TRUE(script->SingleShakeBool);
    const Vector3 o = script->RandomOffset;
    EXPECT_LE(std::abs(o.x), 0.3f);
    EXPECT_LE(std::abs(o.y), 0.3f);
    EXPECT_LE(std::abs(o.z), 0.3f);
    step(20);
    EXPECT_TRUE(script->SingleShakeBool);
    step(10);  // 0.45 s
    EXPECT_FALSE(script->SingleShakeBool);
    settle();
    EXPECT_LT(Vector3::Distance(camPos(), rest), 1e-3f);
}

// The spot is at (3, 2, 0), so raised by one the goal is (3, 3, 0).
TEST_F(CameraTest, ArmbarOnTopLooksFromTheGroundSpotRaisedByOne) {
    build(1);
    script->GroundBool = true;
    script->Player1TopBool = true;
    script->Armbar_Cam_Bool = true;
    settle(120);
    // Cleared after the first frames, because a drift picked up during them would still shift the
    // resting place.
    script->RandomOffset = Vector3::zero;
    script->GroundTimerF = -100;  // no new drift while it settles
    settle(300);
    // The look-at smoothing shares the camera's velocity, so it rests near the spot, not on it.
    EXPECT_LT(Vector3::Distance(camPos(), Vector3(3, 3, 0)), 0.2f);
    EXPECT_GT(camPos().y, 2.7f);
    EXPECT_TRUE(script->AdjustCamBool);
}

// The shake is asked for while the settle is already running, and the settle must still end
// between frames 80 and 95. Its timer keeps its last value afterwards.
TEST_F(CameraTest, SettleAfterTheGroundLastsOneAndAHalfSecondsAndIgnoresShakes) {
    build(3);
    settle();
    script->GroundTONormal_Cam();
    script->StartSingleShake();
    step(80);
    EXPECT_TRUE(script->AdjustCamBool);
    step(15);  // past 1.5 s
    EXPECT_FALSE(script->AdjustCamBool);
    EXPECT_GT(script->CamAdjustingF, 1.5f);
}

TEST_F(CameraTest, EndRollOnlyTurnsTheCamera) {
    build(3);
    settle();
    Vector3 pos = camPos();
    script->RotateCamBool = true;
    // This shifts the midpoint from the origin to (1, 0, -0.25), which would drag a following
    // camera along. The exact comparison of positions below therefore shows that following has
    // stopped.
    p1->transform()->setPosition({2, 0, -2});
    float z0 = script->transform()->eulerAngles().z;
    step(30);
    EXPECT_EQ(camPos(), pos);
    EXPECT_NE(script->transform()->eulerAngles().z, z0);
}

// No frame is stepped between a call and its check, since following works the distance out again
// from the separation.
TEST_F(CameraTest, DevSlidersSetAngleDistanceAndHeight) {
    build(3);
    script->CameraAngleFunc(0.5f);
    EXPECT_FLOAT_EQ(script->CameraAngle, 90.0f);
    script->CameraDistance(1.0f);
    EXPECT_FLOAT_EQ(script->distance, 3.7f);
    script->CameraHeightFunc(0.1f);
    EXPECT_FLOAT_EQ(script->Offset.y, 1.25f);
    script->CameraHeightFunc(0.5f);
    EXPECT_FLOAT_EQ(script->Offset.y, 2.5f);
}

}  // namespace
}  // namespace match_test

namespace match_test {
namespace {

// The target stays at the origin, and a wall can be put between it and the camera's usual place.
class DevCameraTest : public testing_support::EngineTest {
  protected:
    void build(bool wall, const char* wallTag = "Untagged") {
        load([&] {
            GameObject* target = GameObject::Create("Target");
            if (wall) {
                GameObject* w = GameObject::Create("Wall");
                w->setTag(wallTag);
                w->transform()->setPosition({0, 2, -1.5f});
                // The box is 0.2 thick around z -1.5, so the face towards the target is at -1.4.
                // It spans heights 0 to 4 and so crosses the view line to a camera at height 2.
                w->addComponent<engine::BoxCollider>()->size = Vector3(4, 4, 0.2f);
            }
            GameObject* cam = GameObject::Create("DevCam");
            cam_ = cam->addComponent<match::TestCamC>();
            cam_->target = target->transform();
        });
    }
    match::TestCamC* cam_ = nullptr;
};

TEST_F(DevCameraTest, OrbitsBehindTheTargetAtItsDistance) {
    build(false);
    step(2);
    Vector3 p = cam_->transform()->position();
    EXPECT_NEAR(p.z, -2.8f, 1e-4);
    EXPECT_NEAR(p.y, 2.0f, 1e-4);
}

// Whole turns are taken off before the limits apply: 370 becomes 10 and -380 becomes -20, while
// 100 is cut to 80.
TEST_F(DevCameraTest, PitchWrapsThenClampsAndZoomStaysInRange) {
    EXPECT_FLOAT_EQ(match::TestCamC::ClampAngle(370, -40, 80), 10);
    EXPECT_FLOAT_EQ(match::TestCamC::ClampAngle(-380, -40, 80), -20);
    EXPECT_FLOAT_EQ(match::TestCamC::ClampAngle(100, -40, 80), 80);
    build(false);
    cam_->distance = 50;
    step();
    EXPECT_FLOAT_EQ(cam_->distance, 10.0f);
}

// The camera would rest at z -2.8, behind the wall, and is brought in to the near face at -1.4.
TEST_F(DevCameraTest, ObstaclePullsTheCameraInFrontOfIt) {
    build(true);
    step(3);
    EXPECT_NEAR(cam_->transform()->position().z, -1.4f, 0.05f);
}

// The same wall, told apart only by its tag, now sends the camera 3.5 beyond the near face to z
// -4.9, farther than its normal -2.8.
TEST_F(DevCameraTest, FightersPushTheCameraOut) {
    build(true, "Enemy");
    step(3);
    EXPECT_NEAR(cam_->transform()->position().z, -1.4f - 3.5f, 0.05f);
}

}  // namespace
}  // namespace match_test

namespace match_test {
namespace {

// The ground spots ride on a rig standing on the floor between the fighters, its forward axis
// from the user's fighter to the other: a spot 2 to the right and 1.5 behind in rig space.
class GroundCamRigTest : public testing_support::EngineTest {};

TEST_F(GroundCamRigTest, SpotsFollowTheFightersAndTheLineBetweenThem) {
    GameObject *p1 = nullptr, *p2 = nullptr, *spot = nullptr;
    load([&] {
        p1 = GameObject::Create("Player1");
        p2 = GameObject::Create("Player2");
        GameObject* rig = GameObject::Create("GroundCamSpots");
        auto* r = rig->addComponent<match::GroundCamRig>();
        r->Player1 = p1;
        r->Player2 = p2;
        r->FeetOffset = Vector3(0, -1.01f, 0);
        // As a child of the rig the spot keeps its local position, and its world position changes
        // as the rig moves and turns.
        spot = GameObject::Create("GroundCamPos", rig->transform());
        spot->transform()->setLocalPosition({2, 1.6f, -1.5f});
    });
    struct Case {
        Vector3 a, b, spot;
    };
    // Along +z the rig is unturned; along +x it is a quarter turn (local x to world -z,
    // local z to world +x); lying on each other the user's facing (+z) turns it.
    const Case cases[] = {
        {{3, 1.01f, 1}, {3, 1.01f, 3}, {5, 1.6f, 0.5f}},
        {{3, 1.01f, 1}, {5, 1.01f, 1}, {2.5f, 1.6f, -1}},
        {{0, 1.01f, 0}, {0.02f, 1.01f, 0.02f}, {2.01f, 1.6f, -1.49f}},
    };
    // In the second case the midpoint is (4, 1): 2 to the right takes z to -1, and 1.5 behind
    // takes x to 2.5. One step is enough, as the rig moves without easing. The third pair is 0.02
    // apart on each axis, and its diagonal would turn the rig by 45 degrees if it were used.
    for (const Case& c : cases) {
        p1->transform()->setPosition(c.a);
        p2->transform()->setPosition(c.b);
        step();
        Vector3 at = spot->transform()->position();
        EXPECT_NEAR(at.x, c.spot.x, 1e-3) << c.b.x;
        EXPECT_NEAR(at.y, c.spot.y, 1e-3) << c.b.x;
        EXPECT_NEAR(at.z, c.spot.z, 1e-3) << c.b.x;
    }
}

}  // namespace
}  // namespace match_test
