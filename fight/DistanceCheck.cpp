/*
 * Registers the component and its four handles by name, so that they can be filled from outside;
 * no logic runs here.
 */
#include "fight/DistanceCheck.h"

#include "platform/core/Fields.h"

namespace fight {

void DistanceCheck::Reflect(engine::ClassBuilder<DistanceCheck>& c) {
    c.field("Player1Pos", &DistanceCheck::Player1Pos)
        .field("Player2Pos", &DistanceCheck::Player2Pos)
        .field("Player1AnimC", &DistanceCheck::Player1AnimC)
        .field("Player2AnimC", &DistanceCheck::Player2AnimC);
}

ENGINE_REGISTER(DistanceCheck);

}  // namespace fight
