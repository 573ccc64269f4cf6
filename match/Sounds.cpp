/*
 * Plays the fight's sounds through the one AudioSource found on this component's own object. Each
 * public operation picks a clip and hands it to play(), which looks the source up anew on every
 * call, so no state is kept between sounds.
 */
#include "match/Sounds.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace match {

// Without an AudioSource the request is dropped silently. The clip is passed on unchecked, so an
// operation whose clip may be unset has to test it first.
void Sounds::play(engine::AudioClip* clip) {
    auto* source = getComponent<engine::AudioSource>();
    if (!source) return;
    source->setClip(clip);
    source->Play();
}

void Sounds::BoxingBell2() { play(BoxingBellSound.get()); }
// With no clip set, this returns before play() touches the source, so a sound already running is
// not replaced by an empty one. MusicBetweenRounds2 follows the same rule.
void Sounds::StartingSoundFunc() {
    if (StartingSound) play(StartingSound.get());
}
void Sounds::RoundEndsTappingFunc() { play(RoundEndsTapping.get()); }
void Sounds::MusicBetweenRounds2() {
    if (NewRoundSound) play(NewRoundSound.get());
}
void Sounds::BoxLogoSoundPlay() { play(BoxLogoSound.get()); }
void Sounds::WinSoundFunc() { play(WinSound.get()); }
void Sounds::PlayCriticalSound() { play(CriticalHitSound.get()); }
void Sounds::CompleteCiritcalSoundFunc() { play(CompleteCriticalSound.get()); }

void Sounds::Reflect(engine::ClassBuilder<Sounds>& c) {
    c.method("BoxingBell2", &Sounds::BoxingBell2)
        .method("StartingSoundFunc", &Sounds::StartingSoundFunc)
        .method("RoundEndsTappingFunc", &Sounds::RoundEndsTappingFunc)
        .method("MusicBetweenRounds2", &Sounds::MusicBetweenRounds2)
        .method("BoxLogoSoundPlay", &Sounds::BoxLogoSoundPlay)
        .method("WinSoundFunc", &Sounds::WinSoundFunc)
        .method("PlayCriticalSound", &Sounds::PlayCriticalSound)
        .method("CompleteCiritcalSoundFunc", &Sounds::CompleteCiritcalSoundFunc)
        .field("BoxingBellSound", &Sounds::BoxingBellSound)
        .field("CriticalHitSound", &Sounds::CriticalHitSound)
        .field("StartingSound", &Sounds::StartingSound)
        .field("RoundEndsTapping", &Sounds::RoundEndsTapping)
        .field("NewRoundSound", &Sounds::NewRoundSound)
        .field("BoxLogoSound", &Sounds::BoxLogoSound)
        .field("WinSound", &Sounds::WinSound)
        .field("CompleteCriticalSound", &Sounds::CompleteCriticalSound);
}

ENGINE_REGISTER(Sounds);

}  // namespace match
