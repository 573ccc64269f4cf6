/*
 * Registers a bending segment's two end joints and five tuning values under their field names; the
 * run-time angles, reference directions, chain length and original rotations stay out, as the
 * controller sets them up at start.
 */
#include "fight/BendingSegment.h"

#include "platform/core/Fields.h"

namespace fight {

void BendingSegment::Reflect(engine::StructBuilder<BendingSegment>& s) {
    s.field("firstTransform", &BendingSegment::firstTransform)
        .field("lastTransform", &BendingSegment::lastTransform)
        .field("thresholdAngleDifference", &BendingSegment::thresholdAngleDifference)
        .field("bendingMultiplier", &BendingSegment::bendingMultiplier)
        .field("maxAngleDifference", &BendingSegment::maxAngleDifference)
        .field("maxBendingAngle", &BendingSegment::maxBendingAngle)
        .field("responsiveness", &BendingSegment::responsiveness);
}

}  // namespace fight
