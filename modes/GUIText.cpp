/*
 * Registers the component and makes its pixel offset reachable by name.
 */
#include "modes/GUIText.h"

#include "platform/core/Fields.h"

namespace modes {

void GUIText::Reflect(engine::ClassBuilder<GUIText>& c) {
    c.field("pixelOffset", &GUIText::pixelOffset);
}

ENGINE_REGISTER(GUIText);

}  // namespace modes
