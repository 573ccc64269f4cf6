#pragma once
// One bending chain of the head-look controller: the joints from lastTransform up to and
// including firstTransform share the turn towards the target. Angles in degrees.
#include <vector>

#include "platform/math/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace engine {
template <class S>
class StructBuilder;
}

namespace fight {

struct BendingSegment {
    engine::Handle<engine::Transform> firstTransform;
    engine::Handle<engine::Transform> lastTransform;
    float thresholdAngleDifference = 0;
    float bendingMultiplier = 0.6f;
    float maxAngleDifference = 30;
    float maxBendingAngle = 80;
    float responsiveness = 5;

    // Run-time state, set up when the controller starts.
    float angleH = 0;
    float angleV = 0;
    engine::Vector3 dirUp;
    engine::Vector3 referenceLookDir;
    engine::Vector3 referenceUpDir;
    int chainLength = 0;
    std::vector<engine::Quaternion> origRotations;

    static void Reflect(engine::StructBuilder<BendingSegment>& s);
};

}  // namespace fight
