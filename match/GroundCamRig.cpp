#include "match/GroundCamRig.h"

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"

namespace match {

void GroundCamRig::Update() {
    if (!Player1 || !Player2) return;
    const engine::Transform* p1 = Player1->transform();
    const engine::Vector3 a = p1->position() + FeetOffset;
    const engine::Vector3 b = Player2->transform()->position() + FeetOffset;
    transform()->setPosition((a + b) * 0.5f);
    engine::Vector3 along(b.x - a.x, 0, b.z - a.z);
    // Lying on each other the line between them says little: the user's facing does.
    if (along.sqrMagnitude() < 0.01f) along = engine::Vector3(p1->forward().x, 0, p1->forward().z);
    if (along.sqrMagnitude() > 1e-8f)
        transform()->setRotation(engine::Quaternion::LookRotation(along, engine::Vector3::up));
}

void GroundCamRig::Reflect(engine::ClassBuilder<GroundCamRig>& c) {
    c.field("FeetOffset", &GroundCamRig::FeetOffset);
}

ENGINE_REGISTER(GroundCamRig);

}  // namespace match
