#pragma once
// The fight's sound bank: one audio source; each operation puts one clip on it and
// plays it, cutting off the one playing.
#include "platform/render/Audio.h"
#include "platform/core/Component.h"

namespace match {

class Sounds : public engine::Behaviour {
  public:
    engine::Handle<engine::AudioClip> BoxingBellSound;
    engine::Handle<engine::AudioClip> CriticalHitSound;
    engine::Handle<engine::AudioClip> StartingSound;
    engine::Handle<engine::AudioClip> RoundEndsTapping;
    engine::Handle<engine::AudioClip> NewRoundSound;
    engine::Handle<engine::AudioClip> BoxLogoSound;
    engine::Handle<engine::AudioClip> WinSound;
    engine::Handle<engine::AudioClip> CompleteCriticalSound;

    void BoxingBell2();
    void StartingSoundFunc();  // only when set
    void RoundEndsTappingFunc();
    void MusicBetweenRounds2();  // only when set
    void BoxLogoSoundPlay();
    void WinSoundFunc();
    void PlayCriticalSound();
    void CompleteCiritcalSoundFunc();

    static void Reflect(engine::ClassBuilder<Sounds>& c);

  private:
    void play(engine::AudioClip* clip);
};

}  // namespace match
