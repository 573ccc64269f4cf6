/*
 * Turns the camera towards one fighter's head every frame and, while ReplayCamBool is set, moves
 * it along the direction it has just been turned to.
 */
#include "match/ReplayCams.h"

#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"

namespace match {

void ReplayCams::Awake() {
    // Matches the choice Update makes while Player1WinsBool is still false.
    if (Player2Head) transform()->lookAt(Player2Head->transform()->position() + OffsetPlayer);
}

void ReplayCams::Update() {
    const auto& head = Player1WinsBool ? Player1Head : Player2Head;
    if (head) transform()->lookAt(head->transform()->position() + OffsetPlayer);
    if (ReplayCamBool) {
        engine::Vector3 pos = transform()->position();
        // The target is set one unit ahead of the present position each frame, so the camera never
        // arrives and keeps creeping. velocity carries the smoothing state between frames, and the
        // infinite limit leaves the speed uncapped.
        transform()->setPosition(engine::Vector3::SmoothDamp(
            pos, pos + transform()->forward(), velocity, SpeedOfCam,
            std::numeric_limits<float>::infinity(), engine::Time::deltaTime()));
    }
}

void ReplayCams::Reflect(engine::ClassBuilder<ReplayCams>& c) {
    c.field("SpeedOfCam", &ReplayCams::SpeedOfCam)
        .field("Player1WinsBool", &ReplayCams::Player1WinsBool)
        .field("ReplayCamBool", &ReplayCams::ReplayCamBool)
        .field("OffsetPlayer", &ReplayCams::OffsetPlayer);
}

ENGINE_REGISTER(ReplayCams);

}  // namespace match
