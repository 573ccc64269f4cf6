/*
 * Keeps the AudioSource found at start and plays AhSound on it as a one-shot when asked; with no
 * source or no clip the call does nothing.
 */
#include "match/TriggerSounds.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace match {

void TriggerSounds::Start() { source = getComponent<engine::AudioSource>(); }

void TriggerSounds::PlayAhSound2() {
    if (source && AhSound) source->PlayOneShot(AhSound.get());
}

void TriggerSounds::Reflect(engine::ClassBuilder<TriggerSounds>& c) {
    c.method("PlayAhSound2", &TriggerSounds::PlayAhSound2)
        .field("AhSound", &TriggerSounds::AhSound);
}

ENGINE_REGISTER(TriggerSounds);

}  // namespace match
