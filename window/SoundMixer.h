#pragma once
// Mixes the engine's voices (AudioSystem::voices()) into stereo samples with the generated
// sounds of Synth.h.
//
// Once a frame the main thread hands over the voices sounding now (update). Each is matched to
// a mixer voice of the same source, clip and kind (main sound or one-shot) whose position is
// close to the engine's; a match follows the engine's gain, pitch and hold, and jumps to the
// engine's position when it drifted more than kResyncSeconds. A voice the engine no longer
// lists fades out within a few milliseconds; a new one starts where the engine says it is.
// The audio thread pulls samples (mix); positions move on there at the sample rate times the
// pitch, so sounds run smoothly between frames.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/render/Audio.h"
#include "window/Synth.h"

namespace window {

class SoundMixer {
  public:
    static constexpr double kMatchSeconds = 0.25;
    static constexpr double kResyncSeconds = 0.1;

    explicit SoundMixer(int sampleRate = 48000);

    // Main thread, once a frame.
    void update(const std::vector<engine::AudioVoice>& voices);
    // Audio thread: `frames` interleaved stereo samples into `out`.
    void mix(float* out, int frames);

    int sampleRate() const { return rate_; }
    // Voices the mixer holds, fading ones included.
    int voiceCount() const;
    void setMasterGain(float gain);

  private:
    struct Voice {
        const void* source = nullptr;
        const void* clip = nullptr;
        bool oneShot = false;
        SoundGenerator generator;
        double position = 0;
        double length = 0;
        bool loop = false;
        float pitch = 1;
        float gain = 0;     // target
        float current = 0;  // what sounds now, easing towards the target
        bool held = false;
        bool gone = false;
        bool matched = false;
    };

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    int rate_;
    float master_ = 0.8f;
};

}  // namespace window
