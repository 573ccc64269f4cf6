/*
 * Jitters a camera transform around the local position recorded when the component is enabled, and
 * puts it back there once the countdown in shakeDuration has run out.
 */
#include "match/CamShake.h"

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/RandomFacade.h"
#include "platform/core/Transform.h"

namespace match {

void CamShake::Awake() {
    if (!camTransform) camTransform = transform();
}

void CamShake::OnEnable() {
    if (camTransform) originalPos = camTransform->localPosition();
}

void CamShake::Update() {
    if (!camTransform) return;
    if (shakeDuration > 0) {
        // Each offset starts from originalPos, not the current position, so the jitter cannot
        // wander off.
        camTransform->setLocalPosition(originalPos +
                                       engine::Random::insideUnitSphere() * shakeAmount);
        // With decreaseFactor 2, a shakeDuration of 1 lasts half a second.
        shakeDuration -= engine::Time::deltaTime() * decreaseFactor;
    } else {
        shakeDuration = 0;
        camTransform->setLocalPosition(originalPos);
    }
}

void CamShake::Reflect(engine::ClassBuilder<CamShake>& c) {
    c.field("shakeDuration", &CamShake::shakeDuration)
        .field("shakeAmount", &CamShake::shakeAmount)
        .field("decreaseFactor", &CamShake::decreaseFactor);
}

ENGINE_REGISTER(CamShake);

}  // namespace match
