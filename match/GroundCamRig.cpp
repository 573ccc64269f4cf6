/*
 * Shifts both fighters' positions to the floor each frame and lets StandBetween place this object
 * from them, with heading_ kept from one frame to the next. While either fighter is unset, the rig
 * stays where it last stood.
 */
#include "match/GroundCamRig.h"

#include "fight/GrappleSpotsRig.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"

namespace match {

void GroundCamRig::Update() {
    if (!Player1 || !Player2) return;
    const engine::Transform* p1 = Player1->transform();
    const engine::Vector3 a = p1->position() + FeetOffset;
    const engine::Vector3 b = Player2->transform()->position() + FeetOffset;
    fight::StandBetween(*transform(), a, b, *p1, heading_);
}

void GroundCamRig::Reflect(engine::ClassBuilder<GroundCamRig>& c) {
    c.field("FeetOffset", &GroundCamRig::FeetOffset);
}

ENGINE_REGISTER(GroundCamRig);

}  // namespace match
