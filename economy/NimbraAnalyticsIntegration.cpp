/*
 * Registers a component type that adds no fields or behaviour.
 */
#include "economy/NimbraAnalyticsIntegration.h"

namespace economy {

ENGINE_REGISTER(NimbraAnalyticsIntegration);

}  // namespace economy
