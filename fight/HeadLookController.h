#pragma once
// Head look: after the animation of each frame, bends the configured joint chains so that the
// head turns towards targetGO, within per-segment limits and with a smoothing lag. No fight
// code refers to it; it acts only where a scene attaches it.
#include <vector>

#include "fight/BendingSegment.h"
#include "fight/NonAffectedJoints.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/core/Transform.h"

namespace fight {

class HeadLookController : public engine::Behaviour {
  public:
    engine::Handle<engine::Transform> rootNode;
    std::vector<BendingSegment> segments;
    std::vector<NonAffectedJoints> nonAffectedJoints;
    // In rootNode's space.
    engine::Vector3 headLookVector{0, 0, 1};
    engine::Vector3 headUpVector{0, 1, 0};
    engine::Handle<engine::GameObject> targetGO;
    float effect = 1;
    bool overrideAnimation = false;
    // An object with an animator whose bool "ShootBool" suspends the controller.
    engine::Handle<engine::GameObject> PlayerAnim;

    void Start() override;
    void LateUpdate() override;

    static void Reflect(engine::ClassBuilder<HeadLookController>& c);
};

}  // namespace fight
