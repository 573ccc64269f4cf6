#pragma once
// Plays AhSound once, layered, when a clip calls PlayAhSound2.
#include "platform/render/Audio.h"
#include "platform/core/Component.h"

namespace match {

class TriggerSounds : public engine::Behaviour {
  public:
    engine::Handle<engine::AudioClip> AhSound;
    engine::Handle<engine::AudioSource> source;

    void Start() override;
    void PlayAhSound2();

    static void Reflect(engine::ClassBuilder<TriggerSounds>& c);
};

}  // namespace match
