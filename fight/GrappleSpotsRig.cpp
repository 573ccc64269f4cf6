#include "fight/GrappleSpotsRig.h"

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace fight {

void StandBetween(engine::Transform& rig, const engine::Vector3& a, const engine::Vector3& b,
                  const engine::Vector3& aForward) {
    rig.setPosition((a + b) * 0.5f);
    engine::Vector3 along(b.x - a.x, 0, b.z - a.z);
    // Lying on each other the line between them says little: the first one's facing does.
    if (along.sqrMagnitude() < 0.01f) along = engine::Vector3(aForward.x, 0, aForward.z);
    if (along.sqrMagnitude() > 1e-8f)
        rig.setRotation(engine::Quaternion::LookRotation(along, engine::Vector3::up));
}

namespace {

bool held(const engine::GameObject& fighter) {
    const engine::Rigidbody* body = fighter.getComponent<engine::Rigidbody>();
    return body && body->isKinematic;
}

}  // namespace

void GrappleSpotsRig::Update() {
    if (!Player1 || !Player2 || held(*Player1) || held(*Player2)) return;
    const engine::Transform* user = Player1->transform();
    engine::Vector3 a = user->position(), b = Player2->transform()->position();
    // The spots carry their own heights over the floor.
    a.y = b.y = 0;
    StandBetween(*transform(), a, b, user->forward());
}

void GrappleSpotsRig::Reflect(engine::ClassBuilder<GrappleSpotsRig>&) {}

ENGINE_REGISTER(GrappleSpotsRig);

}  // namespace fight
