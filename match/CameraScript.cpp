/*
 * Places the fight camera each frame from the point between the two fighters' feet. Update first
 * handles the end-of-fight roll, which takes the whole frame, then works out a standing target and
 * either eases toward a ground mark or toward that target, with settling, clinch shake or single
 * shake as variants. The modes are flags that other code sets between frames, while RandomOffset
 * is shared by every kind of shake. Camera motion is damped through the shared velocity member,
 * and CamPOS follows the standing target with its own velocity2.
 */
#include "match/CameraScript.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/base/Log.h"
#include "platform/core/RandomFacade.h"
#include "platform/core/Transform.h"

namespace match {

namespace {

using engine::Vector3;

constexpr float kMinDistance = 2.344005f;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

// The turn about the vertical by `degrees`; the camera asks for the same few angles frame after
// frame, so the last one is kept (bit for bit the same angle, the same turn).
struct KeptTurn {
    uint32_t degreesBits = 0;
    engine::Quaternion turn;
    bool known = false;
    const engine::Quaternion& of(float degrees) {
        const uint32_t bits = std::bit_cast<uint32_t>(degrees);
        // The known flag matters for the first call: degreesBits starts at 0, which is also the
        // bit pattern of 0.0f, so an angle of zero would otherwise return a turn that was never
        // computed.
        if (!known || bits != degreesBits) {
            turn = engine::Quaternion::AngleAxis(degrees, Vector3::up);
            degreesBits = bits;
            known = true;
        }
        return turn;
    }
};

Vector3 turned(const Vector3& v, float degrees) {
    // One kept turn per thread, so callers on different threads do not overwrite each other's
    // angle.
    thread_local KeptTurn kept;
    return kept.of(degrees) * v;
}

Vector3 posOf(const engine::Handle<engine::GameObject>& go, const Vector3& fallback) {
    return go ? go->transform()->position() : fallback;
}

}  // namespace

void CameraScript::smoothTo(const Vector3& target, float time) {
    Vector3 pos = transform()->position();
    transform()->setPosition(
        Vector3::SmoothDamp(pos, target, velocity, time, kNoLimit, engine::Time::deltaTime()));
}

void CameraScript::lookAt(const Vector3& point) { transform()->lookAt(point); }

// The fighter handle must be set; Start and Update both check the two players before calling this.
Vector3 CameraScript::footOf(const engine::Handle<engine::GameObject>& fighter) const {
    return fighter->transform()->position() + FeetOffset;
}

void CameraScript::Start() {
    if (!Player1 || !Player2) return;
    Vector3 p1 = footOf(Player1), p2 = footOf(Player2);
    dir1 = p1 - p2;
    distance = std::max(Vector3::Distance(p1, p2), kMinDistance);
    dir1 = turned(dir1, -CameraAngle);
    MiddlePoint = (p1 + p2) * 0.5f;
    transform()->setPosition(MiddlePoint + dir1.normalized() * distance + Offset);
    StartGround__Offset = Ground_Offset;
}

void CameraScript::Update() {
    float dt = engine::Time::deltaTime();
    if (RotateCamBool) {
        Vector3 e = transform()->eulerAngles();
        // The target is taken from the current roll, so it moves ahead with the camera and the
        // roll goes on until the flag is cleared.
        Vector3 target(e.x, e.y, e.z - 180.0f);
        transform()->setEulerAngles(Vector3::SmoothDamp(e, target, velocity, 5.0f, kNoLimit, dt));
        return;
    }
    if (!Player1 || !Player2) return;
    Vector3 p1 = footOf(Player1), p2 = footOf(Player2);
    MiddlePoint = (p1 + p2) * 0.5f;
    dir1 = -Player1->transform()->forward();
    // Fighters 1 unit apart still give 2.344005, and fighters 6 apart give 4, so the camera
    // neither crowds them nor drifts far off.
    distance = std::clamp(Vector3::Distance(p1, p2), kMinDistance, 4.0f);

    float angle = -CameraAngle;
    // A side turn applies only while standing and when exactly one fighter asks for it; with both
    // flags set the angle stays at -CameraAngle.
    if (!GroundBool) {
        if (CamRotatePlayer1 && !CamRotatePlayer2) angle = -70.0f;
        if (CamRotatePlayer2 && !CamRotatePlayer1) angle = -110.0f;
    }
    dir1 = turned(dir1, angle);

    Vector3 standTarget = MiddlePoint + dir1.normalized() * distance + Vector3(0, 1.25f, 0);
    if (GroundBool) {
        GroundTimerF += dt;
        if (GroundTimerF > 1.0f) {
            RandomCamMovementGround();
            GroundTimerF = 0;
        }
        // The current position is the fallback, so a missing ground mark leaves the camera where
        // it is apart from the random drift.
        Vector3 spot = transform()->position();
        if (Guitine_Cam_Bool) {
            spot = posOf(Player1TopBool ? Guitine_Cam_POS : Guitine_Cam_POS_Player_ON_Bottom, spot);
        } else if (Armbar_Cam_Bool) {
            spot = Player1TopBool ? posOf(GroundCamPos, spot) + Vector3(0, 1, 0)
                                  : posOf(ArmBarPos_Cam_POS_Player_ON_Bottom, spot);
            // Left on so that the first standing frame after this hold takes the settling branch
            // below.
            AdjustCamBool = true;
        } else if (Knee_Bar_Cam_Bool) {
            spot =
                posOf(Player1TopBool ? Knee_Bar_Cam_POS : Knee_Bar_Cam_POS_Player_ON_Bottom, spot);
        } else {
            spot =
                posOf(Player1TopBool ? GroundCamPos : GroundCamPos_Cam_POS_Player_ON_Bottom, spot);
        }
        smoothTo(spot + RandomOffset, 0.65f);
        // A ReduceY of zero would divide by zero, so it counts as 1; a value of 2 halves the
        // height of the look-at offset.
        float reduce = ReduceY != 0.0f ? ReduceY : 1.0f;
        OldCamLookAt = MiddlePoint + Vector3(StartGround__Offset.x, StartGround__Offset.y / reduce,
                                             StartGround__Offset.z);
        TestCamC = MiddlePoint + Vector3(0, Offset.y / 1.15f, 0);
        // The damping starts from the freshly computed OldCamLookAt each frame, not from the
        // previous NewCamLookPos.
        NewCamLookPos = Vector3::SmoothDamp(OldCamLookAt, TestCamC, velocity, 2.0f, kNoLimit, dt);
        lookAt(NewCamLookPos);
    } else {
        Offset = Vector3(0, 1.25f, 0);
        // With Offset.y at 1.25 the look-at point is about 1.087 above the midpoint.
        Vector3 look = MiddlePoint + Vector3(0, Offset.y / 1.15f, 0);
        if (AdjustCamBool) {
            lookAt(look);
            smoothTo(standTarget, 0.3f);
            CamAdjustingF += dt;
            // Settling outranks the clinch shake, which has to wait until more than 1.5 seconds
            // have been counted here.
            if (CamAdjustingF > 1.5f) AdjustCamBool = false;
        } else if (CamShakingBool) {
            ShakeTimerF += dt;
            if (ShakeTimerF > 1.0f) {
                RandomCamMovementGround();
                ShakeTimerF = 0;
            }
            smoothTo(standTarget + RandomOffset, 0.65f);
            lookAt(look);
        } else {
            lookAt(look);
            smoothTo(SingleShakeBool ? standTarget + RandomOffset : standTarget, 0.3f);
        }
    }
    Offset = Vector3(0, 1.25f, 0);
    if (CamPOS) {
        Vector3 pos = CamPOS->transform()->position();
        // The separate velocity2 keeps this damping from disturbing the camera's own.
        CamPOS->transform()->setPosition(
            Vector3::SmoothDamp(pos, standTarget, velocity2, 0.3f, kNoLimit, dt));
    }
}

void CameraScript::RandomCamMovementGround() {
    // The draws run x, z, y; changing their order would give different offsets from the same
    // random stream.
    float x = static_cast<float>(engine::Random::Range(-300, 300)) / 1000.0f;
    float z = static_cast<float>(engine::Random::Range(-300, 300)) / 1000.0f;
    float y = static_cast<float>(engine::Random::Range(-300, 300)) / 1000.0f;
    RandomOffset = Vector3(x, y, z);
}

void CameraScript::AddExtraMovment() {}

void CameraScript::GroundTONormal_Cam() {
    // The timer restarts with the flag, so each call gets the full settling time.
    CamAdjustingF = 0;
    AdjustCamBool = true;
}

void CameraScript::StartSingleShake() {
    // Hits keep landing while another view shows (the ending): no shake for a hidden camera.
    if (!gameObject()->activeInHierarchy()) return;
    startSequence(CamShakeOff(), "CamShakeOff");
}

// A single offset is drawn and held for 0.45 seconds; the easing in Update turns it into a push
// out and back.
engine::Sequence CameraScript::CamShakeOff() {
    RandomCamMovementGround();
    SingleShakeBool = true;
    co_await engine::WaitForSeconds{0.45f};
    SingleShakeBool = false;
}

void CameraScript::CameraAngleFunc(float v) {
    engine::Log::Info(std::to_string(v));
    CameraAngle = 180.0f * v;
}

void CameraScript::CameraDistance(float v) {
    engine::Log::Info(std::to_string(v));
    distance = 2.0f * v + 1.7f;
}

void CameraScript::CameraHeightFunc(float v) {
    engine::Log::Info(std::to_string(v));
    // Five units per slider unit with a floor of 1.25, so values of v below 0.25 all give the same
    // height.
    Offset = Vector3(0, 5.0f * v, 0);
    if (Offset.y < 1.25f) Offset = Vector3(0, 1.25f, 0);
}

void CameraScript::Reflect(engine::ClassBuilder<CameraScript>& c) {
    c.method("RandomCamMovementGround", &CameraScript::RandomCamMovementGround)
        .method("AddExtraMovment", &CameraScript::AddExtraMovment)
        .method("GroundTONormal_Cam", &CameraScript::GroundTONormal_Cam)
        .method("StartSingleShake", &CameraScript::StartSingleShake)
        .method("CameraAngleFunc", &CameraScript::CameraAngleFunc)
        .method("CameraDistance", &CameraScript::CameraDistance)
        .method("CameraHeightFunc", &CameraScript::CameraHeightFunc)
        .field("FeetOffset", &CameraScript::FeetOffset)
        .field("CameraAngle", &CameraScript::CameraAngle)
        .field("ReduceY", &CameraScript::ReduceY)
        .field("Ground_Offset", &CameraScript::Ground_Offset);
}

ENGINE_REGISTER(CameraScript);

}  // namespace match
