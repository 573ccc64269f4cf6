#pragma once
// Plays one clip on the audio source of its own object (UI, crowd and cage sounds).
#include "platform/Audio.h"
#include "platform/Component.h"

namespace modes {

class PlaySingleAudio : public engine::Behaviour {
  public:
    engine::Handle<engine::AudioClip> SoundFile;

    // Looping off, clip set, play (a sound still playing there is cut).
    void SucessSound() {
        auto* source = getComponent<engine::AudioSource>();
        if (!source) return;
        source->setLoop(false);
        source->setClip(SoundFile.get());
        source->Play();
    }
    static void Reflect(engine::ClassBuilder<PlaySingleAudio>& c) {
        c.method("SucessSound", &PlaySingleAudio::SucessSound);
    }
};

}  // namespace modes
