/*
 * Holds a rig object midway between two fighters and heads it from the first to the second. Each
 * Update gives up if a fighter is missing or held, otherwise drops both positions to floor height
 * and passes them to StandBetween, which reuses the stored heading while the line is unchanged.
 */
#include "fight/GrappleSpotsRig.h"

#include <bit>
#include <cstdint>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace fight {

void StandBetween(engine::Transform& rig, const engine::Vector3& a, const engine::Vector3& b,
                  const engine::Transform& aFacing, RigHeading& last) {
    rig.setPosition((a + b) * 0.5f);
    engine::Vector3 along(b.x - a.x, 0, b.z - a.z);
    // Lying on each other the line between them says little: the first one's facing does.
    if (along.sqrMagnitude() < 0.01f) {
        // The limit is a squared length, so this applies below 0.1 units.
        const engine::Vector3 forward = aFacing.forward();
        along = engine::Vector3(forward.x, 0, forward.z);
    }
    // A facing straight up or down leaves no heading, so the rig keeps its rotation. Written as a
    // negation, the test also stops NaN.
    if (!(along.sqrMagnitude() > 1e-8f)) return;
    auto same = [](float x, float y) {
        return std::bit_cast<uint32_t>(x) == std::bit_cast<uint32_t>(y);
    };
    if (!last.known || !same(along.x, last.along.x) || !same(along.y, last.along.y) ||
        !same(along.z, last.along.z))
        last = {along, engine::Quaternion::LookRotation(along, engine::Vector3::up), true};
    rig.setRotation(last.rotation);
}

namespace {

// A fighter without a body counts as free.
bool held(engine::KeptComponent<engine::Rigidbody>& kept, const engine::GameObject& fighter) {
    const engine::Rigidbody* body = kept.on(&fighter);
    return body && body->isKinematic;
}

}  // namespace

void GrappleSpotsRig::Update() {
    if (!Player1 || !Player2 || held(body1_, *Player1) || held(body2_, *Player2)) return;
    const engine::Transform* user = Player1->transform();
    engine::Vector3 a = user->position(), b = Player2->transform()->position();
    // The spots carry their own heights over the floor.
    a.y = b.y = 0;
    StandBetween(*transform(), a, b, *user, heading_);
}

void GrappleSpotsRig::Reflect(engine::ClassBuilder<GrappleSpotsRig>&) {}

ENGINE_REGISTER(GrappleSpotsRig);

}  // namespace fight
