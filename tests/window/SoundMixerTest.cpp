// The generated sounds and the mixer, fed from real audio sources through the engine's voice
// list, without a sound device: what each category sounds like, and how playing, pausing,
// stopping and restarting reach the mixed samples.
#ifdef MMA_HAVE_WINDOW
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/render/Audio.h"
#include "platform/core/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "window/SoundMixer.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using window::SoundMixer;

constexpr int kRate = 48000;

// Root mean square of the left channel over `seconds` of mixing.
float rms(SoundMixer& m, double seconds, std::vector<float>* keep = nullptr) {
    int frames = static_cast<int>(seconds * kRate);
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    m.mix(out.data(), frames);
    double sum = 0;
    for (int i = 0; i < frames; ++i) {
        float s = out.at(static_cast<size_t>(i) * 2);
        sum += static_cast<double>(s) * s;
        if (keep) keep->push_back(s);
    }
    return frames ? static_cast<float>(std::sqrt(sum / frames)) : 0.0f;
}

class SoundMixerTest : public testing_support::EngineTest {
  protected:
    AudioSource* source(const std::string& category, float length, bool loop = false,
                        float volume = 1.0f) {
        clips.push_back(std::make_shared<AudioClip>("Clip" + category, length, category));
        AudioSource* s = nullptr;
        load([&] {
            s = GameObject::Create("Speaker")->addComponent<AudioSource>();
            s->setPlayOnAwake(false);
            s->setClip(clips.back().get());
            s->setLoop(loop);
            s->setVolume(volume);
        });
        return s;
    }
    void handOver() { mixer.update(engine::AudioSystem::voices()); }
    // Frames as a window runs them: the engine steps, the mixer gets the voices and the sound
    // device pulls a frame's worth of samples.
    void play(int frames) {
        for (int i = 0; i < frames; ++i) {
            step();
            handOver();
            rms(mixer, 1.0 / 60.0);
        }
    }

    SoundMixer mixer{kRate};
    std::vector<std::shared_ptr<AudioClip>> clips;
};

TEST_F(SoundMixerTest, EveryCategorySoundsAndStrikesDieAwayWhileBellsRing) {
    struct Case {
        const char* category;
        float length;
        bool decays;  // a strike: almost silent after 0.45 s
    };
    const Case cases[] = {{"punch", 1, true},      {"kick", 1, true},    {"hit", 1, true},
                          {"block", 1, true},      {"ui", 1, true},      {"bell", 2.5f, false},
                          {"crowd", 8, false},     {"cage", 1, false},   {"music", 8, false},
                          {"announcer", 3, false}, {"whistle", 1, false}};
    for (const Case& c : cases) {
        SoundMixer m(kRate);
        AudioSource* s = source(c.category, c.length, false, 0.6f);
        s->Play();
        m.update(engine::AudioSystem::voices());
        float onset = rms(m, 0.1);
        EXPECT_GT(onset, 0.01f) << c.category;
        rms(m, 0.35);
        float late = rms(m, 0.1);
        if (c.decays)
            EXPECT_LT(late, onset * 0.05f) << c.category;
        else
            EXPECT_GT(late, onset * 0.15f) << c.category;
    }
}

TEST_F(SoundMixerTest, AnUnknownCategoryIsAPlainTone) {
    AudioSource* s = source("radio", 2, true);
    s->Play();
    handOver();
    std::vector<float> samples;
    rms(mixer, 0.5, &samples);
    int crossings = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
    EXPECT_NEAR(crossings, 440, 4);  // two a cycle for half a second
}

TEST_F(SoundMixerTest, PausingHoldsStoppingFadesAndVolumeScales) {
    AudioSource* s = source("radio", 2, true, 0.2f);
    s->Play();
    play(6);
    float steady = rms(mixer, 0.2);
    EXPECT_GT(steady, 0.01f);

    s->Pause();
    handOver();
    rms(mixer, 0.05);  // the fade
    EXPECT_LT(rms(mixer, 0.1), 1e-4f);
    s->UnPause();
    handOver();
    rms(mixer, 0.02);
    EXPECT_NEAR(rms(mixer, 0.2), steady, steady * 0.05f);

    s->setVolume(0.1f);
    handOver();
    rms(mixer, 0.05);
    EXPECT_NEAR(rms(mixer, 0.2) / steady, 0.5f, 0.03f);

    s->Stop();
    handOver();
    EXPECT_EQ(mixer.voiceCount(), 1);  // fading out
    rms(mixer, 0.05);
    EXPECT_EQ(mixer.voiceCount(), 0);
    EXPECT_EQ(rms(mixer, 0.05), 0.0f);
}

TEST_F(SoundMixerTest, PlayingAgainStartsTheSoundOverAndOneShotsLayer) {
    AudioSource* s = source("punch", 1);
    s->Play();
    play(30);  // half a second, mixed as it plays
    EXPECT_EQ(mixer.voiceCount(), 1);
    EXPECT_LT(rms(mixer, 0.05), 0.01f);  // the blow has died away
    s->Play();
    handOver();
    EXPECT_EQ(mixer.voiceCount(), 2);  // the old one fading, the new one from its start
    EXPECT_GT(rms(mixer, 0.05), 0.05f);
    EXPECT_EQ(mixer.voiceCount(), 1);

    // One-shots of the same clip on the same source sound together.
    s->Stop();
    handOver();
    rms(mixer, 0.05);
    s->PlayOneShot(clips.back().get());
    s->PlayOneShot(clips.back().get());
    handOver();
    EXPECT_EQ(mixer.voiceCount(), 2);
    EXPECT_GT(rms(mixer, 0.05), 0.05f);
}

}  // namespace

#endif
