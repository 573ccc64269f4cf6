#pragma once
// Plays one clip on the audio source of its own object: the success sound after a purchase,
// an upgrade or a tutorial step, cage hits, crowd cheers, refusal beeps. Other components
// call SucessSound on it directly; buttons bind it by name.
#include "platform/render/Audio.h"
#include "platform/core/Component.h"

namespace modes {

class PlaySingleAudio : public engine::Behaviour {
  public:
    engine::Handle<engine::AudioClip> SoundFile;  // editor; the arena may swap it

    // Looping off, clip set, played from the start: a call while the clip still sounds
    // restarts it. Nothing happens without an audio source on the object.
    void SucessSound();

    static void Reflect(engine::ClassBuilder<PlaySingleAudio>& c);
};

}  // namespace modes
