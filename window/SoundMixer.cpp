/*
 * Keeps one generator per sounding voice and sums them into the output buffer. update only sets
 * targets and flags on the shared voice list and jumps badly drifted positions; mix eases the
 * loudness, moves time on and is the one place that removes voices. Both hold mutex_ while they
 * walk the list, so a long pass in one makes the other wait.
 */
#include "window/SoundMixer.h"

#include <algorithm>
#include <cmath>

#include "window/Look.h"

namespace window {

// A rate of zero or below becomes 48000, since mix divides by it.
SoundMixer::SoundMixer(int sampleRate) : rate_(sampleRate > 0 ? sampleRate : 48000) {}

void SoundMixer::update(const std::vector<engine::AudioVoice>& voices) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) v.matched = false;
    for (const engine::AudioVoice& ev : voices) {
        if (!ev.clip) continue;
        double length = ev.clip->length();
        bool loop = !ev.oneShot && ev.source && ev.source->loop();
        Voice* best = nullptr;
        double bestGap = kMatchSeconds;
        for (Voice& v : voices_) {
            if (v.matched || v.gone || v.source != ev.source || v.clip != ev.clip ||
                v.oneShot != ev.oneShot)
                continue;
            double gap = std::fabs(v.position - ev.position);
            // Positions on both sides of a loop's seam are close: with length 2, 1.95 and 0.05
            // give min(1.9, 0.1) = 0.1, a match.
            if (loop && length > 0) gap = std::min(gap, length - gap);
            if (gap <= bestGap) {
                bestGap = gap;
                best = &v;
            }
        }
        if (!best) {
            voices_.push_back(Voice{ev.source, ev.clip, ev.oneShot,
                                    SoundGenerator(soundKindOf(ev.clip->category()),
                                                   nameHash(ev.clip->name()), loop, rate_),
                                    ev.position, length, loop});
            best = &voices_.back();
            // Starts at its full gain, so that the easing in mix does not soften the attack; a
            // held voice starts silent.
            best->current = ev.held ? 0.0f : ev.gain;
        } else if (bestGap > kResyncSeconds) {
            best->position = ev.position;
        }
        best->matched = true;
        best->length = length;
        best->loop = loop;
        best->pitch = std::fabs(ev.pitch);
        best->gain = ev.gain;
        best->held = ev.held;
    }
    // The search above skips a gone voice for good; if the engine lists the sound again, a new
    // voice starts.
    for (Voice& v : voices_)
        if (!v.matched) v.gone = true;
}

void SoundMixer::mix(float* out, int frames) {
    std::fill(out, out + static_cast<size_t>(std::max(frames, 0)) * 2, 0.0f);
    std::lock_guard lock(mutex_);
    const double step = 1.0 / rate_;
    // About 5 ms to follow a gain change, so nothing clicks.
    const float ease = 1.0f - std::exp(-1.0f / (0.005f * static_cast<float>(rate_)));
    for (Voice& v : voices_) {
        for (int i = 0; i < frames; ++i) {
            float target = v.gone || v.held ? 0.0f : v.gain;
            v.current += (target - v.current) * ease;
            // A held voice stands still once it has faded out.
            if (v.held && v.current < 1e-5f) continue;
            if (v.length > 0 && v.position >= v.length) {
                if (!v.loop) {
                    v.gone = true;
                    v.current = 0;
                    break;
                }
                v.position = std::fmod(v.position, v.length);
            }
            float s = v.generator.sample(v.position) * v.current;
            out[2 * i] += s;
            out[2 * i + 1] += s;
            v.position += step * v.pitch;
        }
    }
    // Fading from 1 to 0.0005 takes about 7.6 times 5 ms, some 38 ms; a sound that reached its end
    // has current 0 and goes at once.
    std::erase_if(voices_, [](const Voice& v) { return v.gone && v.current < 0.0005f; });
    // Bends loud sums into -1..1 instead of cutting them: a sum of 3 at gain 0.8 gives tanh(2.4),
    // about 0.98.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::tanh(out[i] * master_);
}

int SoundMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

void SoundMixer::setMasterGain(float gain) {
    std::lock_guard lock(mutex_);
    master_ = std::clamp(gain, 0.0f, 2.0f);
}

}  // namespace window
