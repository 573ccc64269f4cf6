/*
 * Sets the light's intensity in each update from the object's yaw, scaled by the height and the
 * night and day values worked out at start; without a Light it does nothing.
 */
#include "match/SunScript.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"

namespace match {

void SunScript::Start() {
    auto* light = getComponent<engine::Light>();
    NightIntensity = light ? light->intensity : 0.0f;
    Difference = DayIntensity - NightIntensity;
    StartHeight = transform()->position().y;
}

void SunScript::Update() {
    auto* light = light_.on(this);
    // A sun at height 0 has no scale for its swing; it keeps its intensity.
    if (!light || StartHeight == 0.0f) return;
    const engine::Quaternion turn = transform()->rotation();
    // lastRotation_ starts as all zeros, which no real rotation equals, so the first pass reads
    // the yaw.
    if (turn.x != lastRotation_.x || turn.y != lastRotation_.y || turn.z != lastRotation_.z ||
        turn.w != lastRotation_.w) {
        lastRotation_ = turn;
        lastYaw_ = transform()->eulerAngles().y;
    }
    const float yaw = lastYaw_;
    // With StartHeight 2, NightIntensity 0.43 and Difference 1, a yaw of 102 gives 0.43 - 0.45 +
    // 100 / 100 = 0.98.
    light->intensity =
        NightIntensity - 0.45f + Difference * (yaw - StartHeight) / (50.0f * StartHeight);
}

void SunScript::Reflect(engine::ClassBuilder<SunScript>& c) {
    c.field("DayIntensity", &SunScript::DayIntensity);
}

ENGINE_REGISTER(SunScript);

}  // namespace match
