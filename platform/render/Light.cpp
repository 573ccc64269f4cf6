/*
 * Lists a light in the current engine's roster, if there is an engine, from construction to
 * destruction, and picks out the live ones on request.
 */
#include "platform/render/Light.h"

#include "platform/render/Renderer.h"

namespace engine {

Light::Light() : roster_(detail::renderRoster(detail::RosterKind::Light)) {
    if (roster_) roster_->add(this);
}

// The roster is looked up anew, not taken from other, and the clone adds itself as a separate
// entry.
Light::Light(const Light& other)
    : Component(other),
      type(other.type),
      intensity(other.intensity),
      color(other.color),
      range(other.range),
      spotAngle(other.spotAngle),
      shadows(other.shadows),
      shadowStrength(other.shadowStrength),
      roster_(detail::renderRoster(detail::RosterKind::Light)) {
    if (roster_) roster_->add(this);
}

Light::~Light() {
    if (roster_) roster_->remove(this);
}

std::vector<Light*> Light::allLights() {
    std::vector<Light*> out;
    for (Light* l : RenderState::lights())
        if (l->isLive()) out.push_back(l);
    return out;
}

ENGINE_REGISTER(Light);

}  // namespace engine
