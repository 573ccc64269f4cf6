#pragma once
// Short generated sounds by clip category, so a fight is heard without sound files: "punch",
// "kick", "hit" (a heavy blow), "block", "bell" (three strikes of the ring bell), "crowd" (a
// murmuring arena, for loops), "cage" (the fence rattling), "ui" (a click), "music" (a slow
// chord loop), "announcer" (a voice-like mumble); any other category is a plain 440 Hz tone.
// Each sound is a function of the time since its start; the clip's name seeds its noise, so
// two clips of one category differ a little and the same clip always sounds the same.
#include <cstdint>
#include <string_view>

namespace window {

enum class SoundKind { Punch, Kick, Hit, Block, Bell, Crowd, Cage, Ui, Music, Announcer, Tone };

SoundKind soundKindOf(std::string_view category);

class SoundGenerator {
  public:
    SoundGenerator(SoundKind kind, uint32_t seed, bool loop, int sampleRate);
    // The sample at `t` seconds from the start, about -1..1. Calls move forwards in time;
    // noise filters keep their state between calls.
    float sample(double t);
    SoundKind kind() const { return kind_; }

  private:
    float noise();
    SoundKind kind_;
    uint32_t seed_;
    uint32_t rng_;
    bool loop_;
    float rate_;
    float lp1_ = 0, lp2_ = 0, lp3_ = 0;
};

}  // namespace window
