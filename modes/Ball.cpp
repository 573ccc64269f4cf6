/*
 * Registers Ball with the engine; its Reflect exposes no members.
 */
#include "modes/Ball.h"

#include "platform/core/Fields.h"

namespace modes {

void Ball::Reflect(engine::ClassBuilder<Ball>&) {}

ENGINE_REGISTER(Ball);

}  // namespace modes
