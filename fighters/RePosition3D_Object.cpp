/*
 * Rescales a position, and optionally a scale, once by the ratio of the real screen shape to 16:9.
 */
#include "fighters/RePosition3D_Object.h"

#include "platform/core/Fields.h"
#include "platform/device/Screen.h"
#include "platform/core/Transform.h"

namespace fighters {

void RePosition3D_Object::Awake() {
    const float a =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // On a 4:3 screen a is 1.3333, so the factor is 0.75 and a coordinate of 4 becomes 3.
    auto fit = [a](float c) { return a * (c / 1.7777778f); };
    engine::Transform& t = *transform();
    const engine::Vector3 p = t.position();
    // notOnY alone changes nothing: without RescaleBool the height is fitted too. Only the
    // position's height is kept; the scale below is still fitted on y.
    const bool keepHeight = RescaleBool && notOnY;
    t.setPosition(engine::Vector3(fit(p.x), keepHeight ? p.y : fit(p.y), fit(p.z)));
    if (RescaleBool) {
        const engine::Vector3 s = t.localScale();
        t.setLocalScale(engine::Vector3(fit(s.x), fit(s.y), fit(s.z)));
    }
}

void RePosition3D_Object::Reflect(engine::ClassBuilder<RePosition3D_Object>& c) {
    c.field("RescaleBool", &RePosition3D_Object::RescaleBool)
        .field("notOnY", &RePosition3D_Object::notOnY);
}

ENGINE_REGISTER(RePosition3D_Object);

}  // namespace fighters
