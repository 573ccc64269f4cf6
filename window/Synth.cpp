/*
 * Computes each sound sample by sample from sines, simple waves and filtered noise, mostly under
 * falling exponentials. soundKindOf picks the recipe and sample runs it for a given time. The pure
 * tones depend on t alone, but the noise and the low-pass states advance one step per call, so a
 * sound repeats exactly only when a fresh generator is asked for the same times in the same order.
 */
#include "window/Synth.h"

#include <array>
#include <cmath>
#include <numbers>

namespace window {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

float sine(double freq, double t) { return static_cast<float>(std::sin(kTau * freq * t)); }
float decay(double rate, double t) { return static_cast<float>(std::exp(-rate * t)); }
// p is the phase within the period; the wave starts at 1, falls to -1 at p = 0.5 and rises again.
float triangle(double freq, double t) {
    double p = freq * t - std::floor(freq * t);
    return static_cast<float>(4.0 * std::fabs(p - 0.5) - 1.0);
}

}  // namespace

SoundKind soundKindOf(std::string_view c) {
    if (c == "punch") return SoundKind::Punch;
    if (c == "kick") return SoundKind::Kick;
    if (c == "hit") return SoundKind::Hit;
    if (c == "block") return SoundKind::Block;
    if (c == "bell") return SoundKind::Bell;
    if (c == "crowd") return SoundKind::Crowd;
    if (c == "cage") return SoundKind::Cage;
    if (c == "ui") return SoundKind::Ui;
    if (c == "music") return SoundKind::Music;
    if (c == "announcer") return SoundKind::Announcer;
    return SoundKind::Tone;
}

// rng_ gets its lowest bit set because a xorshift state of zero would stay zero for ever. Seeds 6
// and 7 thus share their noise, while seed_ still tells them apart in the detuning. sampleRate
// must be above zero, as sample divides by it.
SoundGenerator::SoundGenerator(SoundKind kind, uint32_t seed, bool loop, int sampleRate)
    : kind_(kind),
      seed_(seed),
      rng_(seed | 1u),
      loop_(loop),
      rate_(static_cast<float>(sampleRate)) {}

float SoundGenerator::noise() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ & 0xFFFFFFu) / static_cast<float>(0x7FFFFF) - 1.0f;
}

float SoundGenerator::sample(double t) {
    if (t < 0) return 0.0f;
    const float n = noise();
    // Filter coefficients are per sample at 48 kHz; scaled for other rates.
    const float k = 48000.0f / rate_;
    // One-pole low-pass: the state moves a share of the way to the input, and a smaller share
    // sounds duller. At 24 kHz k is 2, so 0.35 becomes 0.7; at 8 kHz it would be 2.1, and the cap
    // of 1 stops the overshoot.
    auto lp = [k](float& state, float in, float a) {
        state += std::fmin(1.0f, a * k) * (in - state);
        return state;
    };
    // Raises the pitch by 0 to 4.8 percent: seed 50 gives 1.025.
    const double detune = 1.0 + static_cast<double>(seed_ % 97u) / 2000.0;
    switch (kind_) {
        case SoundKind::Punch: {
            float body = sine((85.0 + 140.0 * std::exp(-t * 35)) * detune, t) * decay(22, t);
            float snap = lp(lp1_, n, 0.35f) * decay(55, t);
            return 0.8f * body + 0.55f * snap;
        }
        case SoundKind::Kick: {
            float body = sine((55.0 + 90.0 * std::exp(-t * 20)) * detune, t) * decay(12, t);
            float snap = lp(lp1_, n, 0.2f) * decay(30, t);
            return 0.85f * body + 0.5f * snap;
        }
        case SoundKind::Hit: {
            float body = sine((70.0 + 160.0 * std::exp(-t * 30)) * detune, t) * decay(14, t);
            float crack = n * decay(90, t);
            float boom = sine(45.0, t) * decay(9, t);
            return 0.8f * body + 0.6f * crack + 0.45f * boom;
        }
        case SoundKind::Block: {
            float thud = sine((150.0 + 60.0 * std::exp(-t * 40)) * detune, t) * decay(40, t);
            float pad = lp(lp1_, n, 0.1f) * decay(35, t);
            return 0.6f * thud + 0.5f * pad;
        }
        case SoundKind::Bell: {
            static constexpr std::array<double, 4> ratio = {1.0, 2.01, 2.76, 4.1};
            static constexpr std::array<float, 4> amp = {0.5f, 0.3f, 0.22f, 0.12f};
            static constexpr std::array<double, 4> fall = {1.6, 2.2, 3.0, 4.5};
            float out = 0;
            // Strikes overlap: at t = 0.4 the first is 0.4 s old and the second 0.08 s, while the
            // third is skipped until 0.64.
            for (double strike : {0.0, 0.32, 0.64}) {
                double tau = t - strike;
                if (tau < 0) continue;
                for (size_t i = 0; i < ratio.size(); ++i)
                    out += amp.at(i) * sine(620.0 * detune * ratio.at(i), tau) *
                           decay(fall.at(i), tau);
            }
            return 0.6f * out;
        }
        case SoundKind::Crowd: {
            float murmur = lp(lp2_, lp(lp1_, n, 0.08f), 0.15f);
            double phase = static_cast<double>(seed_ % 628u) / 100.0;
            float swell = static_cast<float>(0.55 + 0.25 * std::sin(kTau * 0.23 * t + phase) +
                                             0.2 * std::sin(kTau * 0.61 * t + 2 * phase));
            // Taking the murmur away from brighter noise leaves the higher part, and the squared
            // swell brings it out mostly at the peaks.
            float cheer = lp(lp3_, n, 0.3f) - murmur;
            return 2.4f * murmur * swell + 0.15f * cheer * swell * swell;
        }
        case SoundKind::Cage: {
            float gate = std::sin(kTau * 28.0 * t) > 0 ? 1.0f : 0.35f;
            float rattle = lp(lp1_, n, 0.5f) * gate * decay(3, t);
            float ring = (0.3f * sine(310 * detune, t) + 0.2f * sine(745 * detune, t) +
                          0.15f * sine(1190 * detune, t)) *
                         decay(4, t);
            return 0.55f * rattle + ring;
        }
        case SoundKind::Ui:
            return 0.6f * sine(1320, t) * decay(70, t) + 0.25f * sine(1980, t) * decay(90, t);
        case SoundKind::Music: {
            // A, F, C, G, two seconds each; the first minor, the others major.
            static constexpr std::array<double, 4> roots = {220.0, 174.61, 261.63, 196.0};
            // At t = 5, floor(2.5) % 4 is 2: the C chord, one second in. The pattern repeats every
            // 8 seconds.
            int chord = static_cast<int>(std::floor(t / 2.0)) % 4;
            double tau = std::fmod(t, 2.0);
            double third = chord == 0 ? 1.189 : 1.26;
            double root = roots.at(static_cast<size_t>(chord));
            // The pad rises from silence over 50 ms at each chord change, which hides the jump in
            // pitch.
            float env = static_cast<float>(std::fmin(1.0, tau / 0.05) * std::exp(-tau * 0.6));
            float pad =
                (triangle(root, t) + triangle(root * third, t) + triangle(root * 1.498, t)) / 3;
            return 0.5f * env * pad + 0.25f * sine(root / 2, t);
        }
        case SoundKind::Announcer: {
            // About 120 Hz, gliding 20 Hz up and down three times a second.
            double cycles = 120.0 * detune * t - 20.0 / (kTau * 3.0) * std::cos(kTau * 3.0 * t);
            float saw = static_cast<float>(2.0 * (cycles - std::floor(cycles)) - 1.0);
            // Negative half-waves are cut to zero before pow, which gives NaN for a negative base
            // with a fractional exponent. This leaves 3.5 syllables a second over a floor of 0.35.
            float syllable = static_cast<float>(
                0.35 + 0.65 * std::pow(std::fmax(0.0, std::sin(kTau * 3.5 * t)), 1.5));
            return 0.9f * lp(lp1_, saw, 0.25f) * syllable;
        }
        case SoundKind::Tone:
            break;
    }
    // Rises over 10 ms to avoid a click; a looping tone then holds its level, a one-shot fades.
    float attack = static_cast<float>(std::fmin(1.0, t / 0.01));
    return 0.3f * sine(440.0, t) * attack * (loop_ ? 1.0f : decay(2.5, t));
}

}  // namespace window
