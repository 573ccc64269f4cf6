/*
 * Models playback as positions and flags, with no sample data handled here. A source joins the
 * current engine's roster when constructed; Play and PlayOneShot change its state and write an
 * entry to the AudioSystem's log. Each frame beginFrame walks the roster and advances the sources
 * that are sounding, while voices() reads the same state into a snapshot with gains worked out.
 * The roster and the listener's settings are services of the engine, so starting a sound needs a
 * current engine, though constructing a source does not.
 */
#include "platform/render/Audio.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Texture.h"

namespace engine {

namespace detail {

// The engine's sources in creation order; sources join in their constructors and leave in
// their destructor, and keep the list alive.
struct AudioRoster {
    std::vector<AudioSource*> items;
};

}  // namespace detail

namespace {

// Float frame times summed over a clip fall a hair short of its length; this closes the gap.
constexpr double kTimeTolerance = 1e-5;

struct AudioRosterSlot {
    std::shared_ptr<detail::AudioRoster> roster = std::make_shared<detail::AudioRoster>();
};

struct ListenerState {
    float volume = 1.0f;
    bool pause = false;
};

// Null without a current engine. A source built then joins no roster, so neither beginFrame nor
// voices() reaches it.
std::shared_ptr<detail::AudioRoster> currentRoster() {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->service<AudioRosterSlot>().roster : nullptr;
}

ListenerState& listener() { return Engine::current().service<ListenerState>(); }

std::string pathOf(const Component& c) {
    return c.gameObject() ? c.gameObject()->path() : std::string("(no object)");
}

// Sources in an asset store scene are kept out of playback and voices(). An object that is in no
// scene at all still counts.
bool listable(const AudioSource& s) {
    if (s.destroyed() || !s.gameObject()) return false;
    Scene* scene = s.gameObject()->scene();
    return !(scene && scene->isAssetStore());
}

}  // namespace

// ---------------------------------------------------------------------------
// AudioClip

AudioClip::AudioClip(std::string name, float length, std::string category)
    : Object(std::move(name)),
      length_(length > 0 ? length : 0.0f),
      category_(std::move(category)) {}

// Bad lengths do not stop loading: a missing one reads as 0 and a negative one is raised to 0 by
// the constructor, so the clip exists but ends at its first advance. Warnings are given only when
// refs is set.
std::shared_ptr<AudioClip> AudioClip::fromContent(const JsonValue& entry, std::string name,
                                                  AssetRefs* refs) {
    if (!entry["length"].isNumber() && refs) refs->warn("audio clip has no \"length\"");
    float length = entry.getFloat("length", 0.0f);
    if (length < 0 && refs) refs->warn("audio clip length is negative");
    return std::make_shared<AudioClip>(std::move(name), length, entry.getString("category"));
}

namespace {

// Initialised for the side effect of registering the loader; the value is never read, hence
// maybe_unused.
[[maybe_unused]] const bool clipRegistered = detail::registerContentType(
    "AudioClip", [](const JsonValue& e, const std::string& name, AssetRefs* refs) {
        return std::vector<std::shared_ptr<Object>>{AudioClip::fromContent(e, name, refs)};
    });

}  // namespace

// ---------------------------------------------------------------------------
// AudioSource

AudioSource::AudioSource() : roster_(currentRoster()) {
    if (roster_) roster_->items.push_back(this);
}

// Copies the settings but not the playback: the playing and paused flags, position and one-shots
// keep their defaults, so the copy starts silent. It shares the clip, and joins the roster of the
// engine current now, not that of the source it copies. A new setting has to be added to this list
// by hand.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      spatialBlend_(other.spatialBlend_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_),
      ignoreListenerPause_(other.ignoreListenerPause_),
      ignoreListenerVolume_(other.ignoreListenerVolume_),
      roster_(currentRoster()) {
    if (roster_) roster_->items.push_back(this);
}

AudioSource::~AudioSource() {
    // Uses the roster joined at construction, so the entry is removed even if another engine, or
    // none, is current by now.
    if (roster_) std::erase(roster_->items, this);
}

void AudioSource::setClip(AudioClip* clip) {
    if (clip == clip_.get()) return;
    clip_ = detail::sharedOf(clip);
    playing_ = false;
    paused_ = false;
    position_ = 0;
}

void AudioSource::setVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }
void AudioSource::setPitch(float pitch) { pitch_ = std::clamp(pitch, -3.0f, 3.0f); }
void AudioSource::setSpatialBlend(float blend) { spatialBlend_ = std::clamp(blend, 0.0f, 1.0f); }

// Without a clip the range is 0..0, so the position becomes 0. The full length is accepted too; a
// playing source then ends or wraps at its next advance.
void AudioSource::setTime(float seconds) {
    double length = clip_ ? clip_->length() : 0.0;
    position_ = std::clamp(static_cast<double>(seconds), 0.0, length);
}

void AudioSource::Play() {
    if (!isLive()) {
        Log::Warning("Can not play a disabled audio source (\"" + pathOf(*this) + "\")");
        return;
    }
    // Having no clip is not an error: nothing starts and nothing is logged.
    if (!clip_) return;
    playing_ = true;
    // The flag is shared with the one-shots, so restarting the clip also releases any that Pause
    // was holding.
    paused_ = false;
    position_ = 0;
    AudioSystem::record(*clip_, *this, volume_, false);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip) {
        Log::Error("PlayOneShot was called with a null audio clip (\"" + pathOf(*this) + "\")");
        return;
    }
    if (!isLive()) {
        Log::Warning("Can not play a disabled audio source (\"" + pathOf(*this) + "\")");
        return;
    }
    // Only the lower end is limited. A scale of 2 on a source at volume 0.5 is logged as 1.0.
    float scale = std::max(0.0f, volumeScale);
    // The voice shares ownership of its clip, which therefore outlives a change of the source's
    // own clip. A paused source stays paused, so the new voice waits for UnPause.
    oneShots_.push_back({detail::sharedOf(clip), 0.0, scale});
    AudioSystem::record(*clip, *this, volume_ * scale, true);
}

void AudioSource::stopAll() {
    playing_ = false;
    paused_ = false;
    position_ = 0;
    oneShots_.clear();
}

void AudioSource::Stop() { stopAll(); }

void AudioSource::Pause() {
    // A silent source ignores Pause; otherwise the flag would hold back a one-shot started later.
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::advance(double seconds, bool listenerPaused) {
    if (paused_ || (listenerPaused && !ignoreListenerPause_)) return;
    double step = seconds * std::fabs(static_cast<double>(pitch_));
    if (playing_ && clip_) {
        double length = clip_->length();
        position_ += step;
        if (position_ + kTimeTolerance >= length) {
            if (loop_ && length > 0) {
                // Wrapping keeps the overshoot: with length 1.0, position 1.03 becomes 0.03. A
                // position just short of the end, such as 0.999995, goes to 0 instead, since fmod
                // would leave it there to count as ended again next frame. The length check above
                // avoids fmod by zero, so an empty looping clip simply stops.
                position_ = position_ >= length ? std::fmod(position_, length) : 0.0;
            } else {
                playing_ = false;
                position_ = 0;
            }
        }
    }
    // One-shots move by the same step as the main sound, pitch included, but never loop.
    for (Voice& v : oneShots_) v.position += step;
    std::erase_if(oneShots_, [](const Voice& v) {
        return v.position + kTimeTolerance >= static_cast<double>(v.clip->length());
    });
    if (!playing_ && oneShots_.empty()) paused_ = false;
}

void AudioSource::onBecameLive() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::onLostLive() { stopAll(); }

void AudioSource::Reflect(ClassBuilder<AudioSource>& c) {
    c.method("Play", &AudioSource::Play);
    c.method("Stop", &AudioSource::Stop);
    c.method("Pause", &AudioSource::Pause);
    c.method("UnPause", &AudioSource::UnPause);
    // The name is overloaded, so the cast picks the version taking only a clip, which plays at
    // scale 1.
    c.method("PlayOneShot",
             static_cast<void (AudioSource::*)(AudioClip*)>(&AudioSource::PlayOneShot));
}

ENGINE_REGISTER(AudioSource);

// ---------------------------------------------------------------------------
// AudioListener

float AudioListener::volume() { return listener().volume; }
void AudioListener::setVolume(float volume) { listener().volume = std::clamp(volume, 0.0f, 1.0f); }
bool AudioListener::pause() { return listener().pause; }
void AudioListener::setPause(bool paused) { listener().pause = paused; }

ENGINE_REGISTER(AudioListener);

// ---------------------------------------------------------------------------
// AudioSystem

namespace {

const EngineSystemRegistration<AudioSystem> audioSystem(310);

}  // namespace

// Returns before asking for the frame time when there is no engine or no source. Sources that are
// not live or not listable are left where they are.
void AudioSystem::beginFrame() {
    Engine* engine = Engine::currentOrNull();
    const detail::AudioRoster* roster =
        engine ? engine->service<AudioRosterSlot>().roster.get() : nullptr;
    if (!roster || roster->items.empty()) return;
    double dt = Engine::current().unscaledDeltaTime();
    bool paused = AudioListener::pause();
    // A source with nothing sounding (most of them, most frames) has nothing to advance.
    for (AudioSource* s : roster->items)
        if ((s->playing_ || !s->oneShots_.empty()) && s->isLive() && listable(*s))
            s->advance(dt, paused);
}

const std::vector<PlayedSound>& AudioSystem::playedSounds() {
    AudioSystem& audio = Engine::current().system<AudioSystem>();
    // A full log is a ring starting at oldest_. With oldest_ at 3, the rotation puts entries
    // 3..511 first and 0..2 last, and resetting the index makes a repeated call free. The returned
    // reference is to the live log, so later sounds show in it and can break the order until the
    // next call.
    if (audio.oldest_ != 0) {
        std::rotate(audio.log_.begin(), audio.log_.begin() + static_cast<long>(audio.oldest_),
                    audio.log_.end());
        audio.oldest_ = 0;
    }
    return audio.log_;
}

void AudioSystem::clearPlayedSounds() {
    AudioSystem& audio = Engine::current().system<AudioSystem>();
    // The entries go back to the spares with their room.
    for (PlayedSound& entry : audio.log_) audio.spare_.push_back(std::move(entry));
    audio.log_.clear();
    // An index into the ring means something only while the log is full; left nonzero, it would
    // point past the end of the shorter log.
    audio.oldest_ = 0;
}

void AudioSystem::prepareLog() {
    constexpr size_t kClipRoom = 48, kPathRoom = 128;
    // The reserved capacity doubles as the mark that this has run: record tests it, and clear()
    // does not reduce it.
    log_.reserve(kSoundLogLength);
    spare_.reserve(kSoundLogLength);
    while (log_.size() + spare_.size() < kSoundLogLength) {
        PlayedSound& entry = spare_.emplace_back();
        entry.clip.reserve(kClipRoom);
        entry.category.reserve(kClipRoom);
        entry.source.reserve(kPathRoom);
    }
}

void AudioSystem::record(const AudioClip& clip, const AudioSource& source, float volume,
                         bool oneShot) {
    AudioSystem& audio = Engine::current().system<AudioSystem>();
    PlayedSound* entry = nullptr;
    if (audio.log_.size() < kSoundLogLength) {
        if (audio.log_.capacity() < kSoundLogLength) audio.prepareLog();
        if (audio.spare_.empty()) {
            entry = &audio.log_.emplace_back();
        } else {
            entry = &audio.log_.emplace_back(std::move(audio.spare_.back()));
            audio.spare_.pop_back();
        }
    } else {
        // Overwrites the oldest entry and moves the start on by one, from 511 back to 0.
        entry = &audio.log_[audio.oldest_];
        audio.oldest_ = (audio.oldest_ + 1) % kSoundLogLength;
    }
    entry->clip.assign(clip.name());
    entry->category.assign(clip.category());
    // The source's path, written into the entry's own room.
    if (const GameObject* go = source.gameObject())
        go->writePath(entry->source);
    else
        entry->source.assign("(no object)");
    // A reused entry still holds an earlier sound's values, so every field has to be written here,
    // including one added later. The volume leaves out mute and the listener's volume.
    entry->volume = volume;
    entry->muted = source.mute();
    entry->oneShot = oneShot;
    entry->frame = Engine::current().frameCount();
}

// The result holds raw pointers to sources and clips, so use it before either can be destroyed.
// Held and muted voices are listed too, marked by held or by a gain of 0.
std::vector<AudioVoice> AudioSystem::voices() {
    std::vector<AudioVoice> out;
    auto roster = currentRoster();
    if (!roster) return out;
    const ListenerState& l = listener();
    for (const AudioSource* s : roster->items) {
        if (!s->isLive() || !listable(*s)) continue;
        bool held = s->paused_ || (l.pause && !s->ignoreListenerPause_);
        // With source and listener both at 0.5 the base is 0.25, and a one-shot at scale 2 then
        // gets 0.5. spatialBlend_ plays no part, so a backend has to apply it.
        float base = s->mute_ ? 0.0f : s->volume_ * (s->ignoreListenerVolume_ ? 1.0f : l.volume);
        if (s->playing_ && s->clip_)
            out.push_back({s, s->clip_.get(), static_cast<float>(s->position_), s->pitch_, base,
                           false, held});
        for (const auto& v : s->oneShots_)
            out.push_back({s, v.clip.get(), static_cast<float>(v.position), s->pitch_,
                           base * v.volumeScale, true, held});
    }
    return out;
}

}  // namespace engine
