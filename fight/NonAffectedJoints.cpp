/*
 * Registers the joint handle and its blend factor as reflected fields under their own names.
 */
#include "fight/NonAffectedJoints.h"

#include "platform/core/Fields.h"

namespace fight {

void NonAffectedJoints::Reflect(engine::StructBuilder<NonAffectedJoints>& s) {
    s.field("joint", &NonAffectedJoints::joint).field("effect", &NonAffectedJoints::effect);
}

}  // namespace fight
