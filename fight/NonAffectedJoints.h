#pragma once
// A joint that the head-look controller turns back towards where its first child pointed
// before the bend: its child's direction becomes the spherical blend from the direction
// before to the one after by `effect` (0 undoes the bend at this joint, 1 keeps it).
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace engine {
template <class S>
class StructBuilder;
}

namespace fight {

struct NonAffectedJoints {
    engine::Handle<engine::Transform> joint;
    float effect = 0;

    static void Reflect(engine::StructBuilder<NonAffectedJoints>& s);
};

}  // namespace fight
