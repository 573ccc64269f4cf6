#pragma once
// One fist or foot hitbox. While armed (HitCheckBool), its first trigger contact with the
// opponent's body collider ("BodyP2" for the player's hitboxes, "BodyP1" for the
// computer's) scores: the defender takes the hit and the attacker sets its reaction.
#include "platform/render/Audio.h"
#include "platform/core/Component.h"

namespace fight {

class HealthScript;
class InputScript;

class HitScript : public engine::Behaviour {
  public:
    // The owner's strike-event component.
    engine::Handle<fight::InputScript> InputScript;
    bool HitCheckBool = false;
    engine::Handle<engine::AudioSource> AudioSource;
    engine::Handle<fight::HealthScript> otherHealthScript;
    bool AI_Bool = false;

    void OnTriggerEnter(engine::Collider* other) override;

    static void Reflect(engine::ClassBuilder<HitScript>& c);
};

}  // namespace fight
