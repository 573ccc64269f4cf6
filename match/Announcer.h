/*
 * Declares a component that pairs each clip handle with a method playing it, all through one
 * private helper. Only the first welcome clip is played by the component itself, from Start.
 */
#pragma once
// The ring announcer's clips, each played once, layered over whatever plays.
#include "platform/render/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace match {

class Announcer : public engine::Behaviour {
  public:
    engine::Handle<engine::AudioClip> WelcomeSound_Clip;
    engine::Handle<engine::AudioClip> WelcomeSound1_Clip;
    engine::Handle<engine::AudioClip> TKO_Sound_Clip;
    engine::Handle<engine::AudioClip> KO_Sound_Clip;
    engine::Handle<engine::AudioClip> Winner_By_Decission;
    engine::Handle<engine::AudioClip> Winner_By_Submission;

    void Start() override;                 // starts WelcomeSoundDelay
    engine::Sequence WelcomeSoundDelay();  // 1 s, then WelcomeSound
    void WelcomeSound();
    void WelcomeSound1();
    void TKOSound();
    void KO_Sound();
    // The trailing F keeps the method apart from the clip field, since a class cannot use one name
    // for both.
    void Winner_By_DecissionF();
    void Winner_By_SubmissionF();

    static void Reflect(engine::ClassBuilder<Announcer>& c);

  private:
    void play(engine::AudioClip* clip);
};

}  // namespace match
