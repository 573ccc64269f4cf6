/*
 * Plays a single clip through the audio source beside it, and exposes that call and the clip by
 * name.
 */
#include "fighters/PlaySingleAudio.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace modes {

void PlaySingleAudio::SucessSound() {
    auto* source = getComponent<engine::AudioSource>();
    if (!source) return;
    // Loop and clip are set on each call, replacing whatever the shared source had before.
    source->setLoop(false);
    source->setClip(SoundFile.get());
    source->Play();
}

void PlaySingleAudio::Reflect(engine::ClassBuilder<PlaySingleAudio>& c) {
    c.method("SucessSound", &PlaySingleAudio::SucessSound);
    c.field("SoundFile", &PlaySingleAudio::SoundFile);
}

ENGINE_REGISTER(PlaySingleAudio);

}  // namespace modes
