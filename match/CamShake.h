#pragma once
// Local shake of a camera while shakeDuration (seconds, set by the scene or a clip) runs.
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace match {

class CamShake : public engine::Behaviour {
  public:
    engine::Handle<engine::Transform> camTransform;  // defaults to its own
    float shakeDuration = 0;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1.0f;
    engine::Vector3 originalPos;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void Reflect(engine::ClassBuilder<CamShake>& c);
};

}  // namespace match
