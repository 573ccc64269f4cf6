/*
 * Plays the announcer's clips through the audio source on the same object. Start launches a
 * delayed welcome; the other calls come from outside, one method per clip, and all of them end in
 * play. No state is kept between calls, so repeated calls simply start the clip again.
 */
#include "match/Announcer.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace match {

// The source is looked up on each call; a missing source or an unset clip means silence, not an
// error.
void Announcer::play(engine::AudioClip* clip) {
    auto* source = getComponent<engine::AudioSource>();
    if (source && clip) source->PlayOneShot(clip);
}

void Announcer::Start() { startSequence(WelcomeSoundDelay(), "WelcomeSoundDelay"); }

// The sequence suspends at the wait, so Start returns at once and the scene goes on loading.
engine::Sequence Announcer::WelcomeSoundDelay() {
    co_await engine::WaitForSeconds{1.0f};
    WelcomeSound();
}

void Announcer::WelcomeSound() { play(WelcomeSound_Clip.get()); }
void Announcer::WelcomeSound1() { play(WelcomeSound1_Clip.get()); }
void Announcer::TKOSound() { play(TKO_Sound_Clip.get()); }
void Announcer::KO_Sound() { play(KO_Sound_Clip.get()); }
void Announcer::Winner_By_DecissionF() { play(Winner_By_Decission.get()); }
void Announcer::Winner_By_SubmissionF() { play(Winner_By_Submission.get()); }

// Names are registered as string literals: renaming a C++ member leaves its registered name as it
// was.
void Announcer::Reflect(engine::ClassBuilder<Announcer>& c) {
    c.method("WelcomeSound", &Announcer::WelcomeSound)
        .method("WelcomeSound1", &Announcer::WelcomeSound1)
        .method("TKOSound", &Announcer::TKOSound)
        .method("KO_Sound", &Announcer::KO_Sound)
        .method("Winner_By_DecissionF", &Announcer::Winner_By_DecissionF)
        .method("Winner_By_SubmissionF", &Announcer::Winner_By_SubmissionF)
        .field("WelcomeSound_Clip", &Announcer::WelcomeSound_Clip)
        .field("WelcomeSound1_Clip", &Announcer::WelcomeSound1_Clip)
        .field("TKO_Sound_Clip", &Announcer::TKO_Sound_Clip)
        .field("KO_Sound_Clip", &Announcer::KO_Sound_Clip)
        .field("Winner_By_Decission", &Announcer::Winner_By_Decission)
        .field("Winner_By_Submission", &Announcer::Winner_By_Submission);
}

ENGINE_REGISTER(Announcer);

}  // namespace match
