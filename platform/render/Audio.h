#pragma once
// Audio as state: clips, sources that play them, the listener, and the system that moves
// playback on and logs every sound started (what tests and a sound backend read).
//
// Timing: sources play in real time. Playback moves on once a frame, before Update, by the
// frame's unscaled time times |pitch|, so the time scale (0 included) neither slows nor
// pauses sound; Pause and AudioListener::setPause do. A sound ends when its position reaches
// the clip's length (a looping one wraps and plays on).
//
// A source:
// - Play() starts its clip from the beginning, cutting the sound it was playing; one-shots
//   already sounding go on. Play on a source that is disabled or on an inactive object logs
//   "Can not play a disabled audio source" and does nothing.
// - PlayOneShot(clip, scale) layers the clip over whatever plays, at volume x scale; it does
//   not change the clip, isPlaying or time.
// - Stop() ends every sound of the source, one-shots included; Pause()/UnPause() hold and
//   resume them all. isPlaying is false while paused.
// - Setting another clip stops the main sound; setting the clip it has changes nothing.
// - Disabling it or deactivating its object stops every sound; becoming live again plays
//   the clip when playOnAwake.
// - While the listener is paused, sources hold their position (isPlaying stays true) unless
//   they ignore the listener's pause.
//
// Content: {"type": "AudioClip", "length": 1.25, "category": "punch"}; the category ("punch",
// "kick", "block", "bell", "crowd", "ui", ...) tells a sound backend what to synthesise.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace engine {

class AssetRefs;
class JsonValue;

namespace detail {
struct AudioRoster;
}

class AudioClip : public Object {
  public:
    explicit AudioClip(std::string name = {}, float length = 0.0f, std::string category = {});

    float length() const { return length_; }  // seconds
    void setLength(float seconds) { length_ = seconds > 0 ? seconds : 0.0f; }
    const std::string& category() const { return category_; }
    void setCategory(std::string category) { category_ = std::move(category); }

    static std::shared_ptr<AudioClip> fromContent(const JsonValue& entry, std::string name,
                                                  AssetRefs* refs);

  private:
    float length_;
    std::string category_;
};

class AudioSource : public Component {
  public:
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    bool enabled() const { return enabledFlag(); }
    void setEnabled(bool enabled) { setEnabledFlag(enabled); }
    bool isActiveAndEnabled() const { return isLive(); }

    AudioClip* clip() const { return clip_.get(); }
    void setClip(AudioClip* clip);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    void setVolume(float volume);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void setPitch(float pitch);  // clamped to -3..3; playback speed is |pitch|
    bool mute() const { return mute_; }
    void setMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    float spatialBlend() const { return spatialBlend_; }
    void setSpatialBlend(float blend);  // 0 (2D) .. 1 (3D)
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void setIgnoreListenerPause(bool ignore) { ignoreListenerPause_ = ignore; }
    bool ignoreListenerVolume() const { return ignoreListenerVolume_; }
    void setIgnoreListenerVolume(bool ignore) { ignoreListenerVolume_ = ignore; }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(AudioClip* clip) { PlayOneShot(clip, 1.0f); }
    void PlayOneShot(AudioClip* clip, float volumeScale);

    bool isPlaying() const { return playing_ && !paused_; }
    // Position of the main sound in seconds; setting it is clamped to the clip.
    float time() const { return static_cast<float>(position_); }
    void setTime(float seconds);
    // One-shots still sounding.
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

    static void Reflect(ClassBuilder<AudioSource>& c);

  protected:
    void onBecameLive() override;
    void onLostLive() override;

  private:
    friend class AudioSystem;
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double position = 0;
        float volumeScale = 1.0f;
    };
    void advance(double seconds, bool listenerPaused);
    void stopAll();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float spatialBlend_ = 0.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool ignoreListenerPause_ = false;
    bool ignoreListenerVolume_ = false;

    bool playing_ = false;
    bool paused_ = false;
    double position_ = 0;
    std::vector<Voice> oneShots_;
    std::shared_ptr<detail::AudioRoster> roster_;
};

// The listener's settings are global to the engine (they outlive scene loads).
class AudioListener : public Component {
  public:
    bool enabled() const { return enabledFlag(); }
    void setEnabled(bool enabled) { setEnabledFlag(enabled); }

    // Scales every source (but those that ignore it), 0..1.
    static float volume();
    static void setVolume(float volume);
    // Holds every source (but those that ignore it).
    static bool pause();
    static void setPause(bool paused);
};

// One sound started by Play or PlayOneShot.
struct PlayedSound {
    std::string clip;
    std::string category;
    std::string source;   // path of the source's object
    float volume = 1.0f;  // the source's volume, times the one-shot's scale
    bool muted = false;   // the source was muted when it started
    bool oneShot = false;
    long long frame = 0;
};

// One sound sounding now, for a sound backend to mix.
struct AudioVoice {
    const AudioSource* source = nullptr;
    const AudioClip* clip = nullptr;
    float position = 0.0f;  // seconds into the clip
    float pitch = 1.0f;
    float gain = 1.0f;  // volume x scale x listener volume; 0 when muted
    bool oneShot = false;
    bool held = false;  // paused, by the source or the listener
};

class AudioSystem : public EngineSystem {
  public:
    void beginFrame() override;

    // The current engine's log of started sounds, oldest first: the last kSoundLogLength.
    static constexpr size_t kSoundLogLength = 512;
    static const std::vector<PlayedSound>& playedSounds();
    static void clearPlayedSounds();
    static std::vector<AudioVoice> voices();

  private:
    friend class AudioSource;
    // Once the log is full, a new entry takes the oldest one's place and its strings' room.
    static void record(const AudioClip& clip, const AudioSource& source, float volume,
                       bool oneShot);
    // At the first sound the log takes its whole room, and entries with room in their
    // strings for a usual clip name and object path wait in spare_: a steady frame that
    // starts a sound allocates nothing, before the log is full as after.
    void prepareLog();
    std::vector<PlayedSound> log_;
    std::vector<PlayedSound> spare_;
    size_t oldest_ = 0;  // where the log starts while full and not yet put in order
};

}  // namespace engine
