/*
 * Only registers the component; Reflect is empty because nothing is exposed.
 */
#include "modes/ActivatePixelLightCount.h"

#include "platform/core/Fields.h"

namespace modes {

void ActivatePixelLightCount::Reflect(engine::ClassBuilder<ActivatePixelLightCount>&) {}

ENGINE_REGISTER(ActivatePixelLightCount);

}  // namespace modes
