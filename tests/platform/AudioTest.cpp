// Audio: clips from content, sources playing, cutting and layering sounds in real time, the
// listener, and the log of started sounds.
#include <gtest/gtest.h>

#include "platform/render/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/base/Json.h"
#include "platform/render/Texture.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Stands in for the loader's asset lookup. load resolves nothing, and warn keeps each message so a
// test can count what fromContent complained about.
class WarnRecorder : public AssetRefs {
  public:
    std::vector<std::string> warnings;
    Object* load(std::string_view, Resources::TypeTest) override { return nullptr; }
    void warn(std::string message) override { warnings.push_back(std::move(message)); }
};

// Tests hand get() to the sources, so the shared pointer, held by the fixture, has to stay alive
// for as long as they use the clip.
std::shared_ptr<AudioClip> clip(std::string name, float length, std::string category = {}) {
    return std::make_shared<AudioClip>(std::move(name), length, std::move(category));
}

}  // namespace

TEST(AudioContent, ClipLengthAndCategory) {
    WarnRecorder refs;
    // Both fields are valid, so refs stays empty. The later cases share the same recorder, which
    // makes their warning counts cumulative: 1, then 2.
    auto bell = AudioClip::fromContent(JsonValue::parse(R"({"length": 2.5, "category": "bell"})"),
                                       "BoxingBell", &refs);
    EXPECT_EQ(bell->name(), "BoxingBell");
    EXPECT_FLOAT_EQ(bell->length(), 2.5f);
    EXPECT_EQ(bell->category(), "bell");
    EXPECT_TRUE(refs.warnings.empty());

    // A missing length is not fatal: the clip is still made, with length 0, and costs one warning.
    auto silent = AudioClip::fromContent(JsonValue::parse("{}"), "Nothing", &refs);
    EXPECT_EQ(silent->length(), 0.0f);
    EXPECT_EQ(silent->category(), "");
    ASSERT_EQ(refs.warnings.size(), 1u);
    // A negative length ends as 0, not as its absolute value, and adds the second warning.
    auto negative = AudioClip::fromContent(JsonValue::parse(R"({"length": -1})"), "Neg", &refs);
    EXPECT_EQ(negative->length(), 0.0f);
    EXPECT_EQ(refs.warnings.size(), 2u);
}

class Audio : public testing_support::EngineTest {
  protected:
    // One source on its own object; playOnAwake off unless a test wants it.
    AudioSource* source(const std::string& name, AudioClip* c = nullptr) {
        auto* s = GameObject::Create(name)->addComponent<AudioSource>();
        // Switched off before the clip goes in, so a source added after the scene has loaded has
        // nothing to start by itself and each logged sound comes from an explicit call.
        s->setPlayOnAwake(false);
        s->setClip(c);
        return s;
    }
    // The build callback usually fills a pointer captured by reference, so tests use that pointer
    // only after this returns.
    void scene(const std::function<void()>& build) { load(build); }

    // At 60 steps a second these lengths are 30, 60 and 120 steps. The step counts in the tests
    // are worked out from them, so changing a length breaks their numbers.
    std::shared_ptr<AudioClip> punch = clip("Punch", 0.5f, "punch");
    std::shared_ptr<AudioClip> bell = clip("Bell", 1.0f, "bell");
    std::shared_ptr<AudioClip> crowd = clip("Crowd", 2.0f, "crowd");
};

TEST_F(Audio, PlayRestartsFromTheStartAndCutsTheSoundPlaying) {
    AudioSource* s = nullptr;
    scene([&] { s = source("Sounds", bell.get()); });
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    step(30);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4);
    s->Play();
    EXPECT_EQ(s->time(), 0.0f) << "restarts";
    // One step short of the bell's 60. Had Play kept the old position, the sound would have ended
    // after 30 of these steps.
    step(59);
    EXPECT_TRUE(s->isPlaying()) << "plays the whole clip again";

    // A new clip cuts the old one; Play then starts the new one.
    s->setClip(punch.get());
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    step(10);
    // Setting the clip already set must not cut the sound: the position stays at the 10 steps
    // played since Play, about 0.167 s.
    s->setClip(punch.get());
    EXPECT_TRUE(s->isPlaying()) << "setting the clip it has changes nothing";
    EXPECT_NEAR(s->time(), 10.0f / 60.0f, 1e-4);

    const auto& played = AudioSystem::playedSounds();
    // Three Play calls give three entries. Neither setClip call logs anything, nor does a cut.
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played.at(0).clip, "Bell");
    EXPECT_EQ(played.at(0).category, "bell");
    EXPECT_EQ(played.at(0).source, "Sounds");
    EXPECT_FALSE(played.at(0).oneShot);
    EXPECT_EQ(played.at(0).frame, 0);
    EXPECT_EQ(played.at(1).frame, 30);
    EXPECT_EQ(played.at(2).clip, "Punch");
    // The frame is the one on which Play ran: 30 steps, then 59 more, make 89. The 10 steps that
    // follow do not count.
    EXPECT_EQ(played.at(2).frame, 89);
    AudioSystem::clearPlayedSounds();
    EXPECT_TRUE(AudioSystem::playedSounds().empty());
}

// The log keeps the last kSoundLogLength sounds, oldest first, read at any point.
TEST_F(Audio, TheLogKeepsTheLatestSoundsInOrder) {
    AudioSource* s = nullptr;
    scene([&] {
        auto* corner = GameObject::Create("Corner");
        // The source sits on a child object, so that the log can be seen to name it by its path,
        // parent first.
        s = GameObject::Create("Bucket", corner->transform())->addComponent<AudioSource>();
        s->setPlayOnAwake(false);
    });
    const size_t n = AudioSystem::kSoundLogLength;
    // Marks each sound with its index: the volume is i modulo 100 in hundredths, and the clip is
    // Bell for even i and Punch for odd. The checks below use both to tell which sounds were kept.
    auto play = [&](size_t count) {
        for (size_t i = 0; i < count; ++i) {
            s->setVolume(static_cast<float>(i % 100) / 100);
            s->PlayOneShot(i % 2 ? punch.get() : bell.get());
        }
    };
    // Indices 0 to n + 2 are played into a log that holds n, so 0, 1 and 2 drop out and 3 is the
    // oldest left.
    play(n + 3);
    const auto& played = AudioSystem::playedSounds();
    ASSERT_EQ(played.size(), n);
    EXPECT_EQ(played.front().clip, "Punch") << "the first three went: the fourth (i = 3) stays";
    EXPECT_FLOAT_EQ(played.front().volume, 0.03f);
    EXPECT_EQ(played.back().clip, "Bell") << "i = n + 2, even";
    EXPECT_EQ(played.back().source, "Corner/Bucket");
    EXPECT_EQ(played.back().category, "bell");
    EXPECT_TRUE(played.back().oneShot);
    // Read midway, then on: the order holds across the wrap.
    play(5);
    const auto& again = AudioSystem::playedSounds();
    ASSERT_EQ(again.size(), n);
    // Five more sounds push out indices 3 to 7 of the first run, which leaves i = 8, volume 0.08,
    // at the front.
    EXPECT_FLOAT_EQ(again.front().volume, 0.08f);
    // The first run's sounds 8 to n + 2 alternate, then the second run's five from a bell.
    for (size_t i = 1; i < n - 5; ++i) ASSERT_NE(again[i].clip, again[i - 1].clip) << i;
    // The first run ends on i = n + 2, a Bell, and the second begins with i = 0, also a Bell. Two
    // equal clips meet here, so the alternation check has to stop one short of this index.
    EXPECT_EQ(again[n - 5].clip, "Bell");
    EXPECT_FLOAT_EQ(again[n - 5].volume, 0.0f);
    EXPECT_FLOAT_EQ(again.back().volume, 0.04f);
    AudioSystem::clearPlayedSounds();
    EXPECT_TRUE(AudioSystem::playedSounds().empty());
    // Playing after a clear shows that a log which had already wrapped starts again from one entry
    // and brings back no old ones.
    play(1);
    EXPECT_EQ(AudioSystem::playedSounds().size(), 1u);
}

TEST_F(Audio, OneShotsLayerWithoutCuttingTheMainSound) {
    AudioSource* s = nullptr;
    scene([&] { s = source("Announcer", crowd.get()); });
    s->setVolume(0.8f);
    s->Play();
    step(6);
    // Both one-shots start at step 6. The punch lasts until step 36 and the bell until step 66,
    // which gives the counts 2, 1 and 0 below.
    s->PlayOneShot(punch.get(), 0.5f);
    s->PlayOneShot(bell.get());
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->clip(), crowd.get()) << "a one-shot does not change the clip";
    EXPECT_EQ(s->oneShotCount(), 2);
    EXPECT_NEAR(s->time(), 0.1f, 1e-4);
    step(30);
    EXPECT_EQ(s->oneShotCount(), 1) << "the 0.5 s punch ended";
    EXPECT_NEAR(s->time(), 0.6f, 1e-4) << "the main sound went on";
    step(30);
    EXPECT_EQ(s->oneShotCount(), 0);

    const auto& played = AudioSystem::playedSounds();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_FALSE(played.at(0).oneShot);
    EXPECT_FLOAT_EQ(played.at(0).volume, 0.8f);
    EXPECT_TRUE(played.at(1).oneShot);
    EXPECT_EQ(played.at(1).clip, "Punch");
    EXPECT_FLOAT_EQ(played.at(1).volume, 0.4f) << "source volume times the one-shot's scale";
    // Without a scale argument the one-shot plays at the source's own volume, 0.8.
    EXPECT_FLOAT_EQ(played.at(2).volume, 0.8f);

    // Restarting the main sound leaves the one-shots sounding.
    s->PlayOneShot(bell.get());
    // The bell runs 3 steps before Play and 56 after it, 59 in all, so it still sounds. The single
    // step that follows is its 60th and ends it.
    step(3);
    s->Play();
    EXPECT_EQ(s->oneShotCount(), 1);
    step(56);
    EXPECT_EQ(s->oneShotCount(), 1);
    step();
    EXPECT_EQ(s->oneShotCount(), 0);

    // A one-shot needs no clip on the source, but a clip to play.
    AudioSource* empty = source("Empty");
    empty->PlayOneShot(bell.get());
    EXPECT_EQ(empty->oneShotCount(), 1);
    // isPlaying speaks for the main sound alone, so a source with only a one-shot sounding reports
    // false.
    EXPECT_FALSE(empty->isPlaying());
    empty->PlayOneShot(nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "PlayOneShot was called with a null audio clip"));
}

TEST_F(Audio, IsPlayingForTheClipLengthScaledByPitch) {
    struct Case {
        float pitch;
        int frames;  // frames of 1/60 s until the 1 s clip ends
    };
    scene([] {});
    // The duration is the length divided by the size of the pitch: 1 s at pitch 2 takes 30 steps,
    // at 0.5 it takes 120, and at -1 as long as at 1.
    for (Case c : {Case{1.0f, 60}, Case{2.0f, 30}, Case{0.5f, 120}, Case{-1.0f, 60}}) {
        AudioSource* s = source("Pitch" + std::to_string(c.pitch), bell.get());
        s->setPitch(c.pitch);
        s->Play();
        // Stops one step before the end, so the next step pins the exact frame on which the sound
        // finishes.
        step(c.frames - 1);
        EXPECT_TRUE(s->isPlaying()) << "pitch " << c.pitch;
        step();
        EXPECT_FALSE(s->isPlaying()) << "pitch " << c.pitch;
        // A sound that ends by itself puts the position back to 0 rather than leaving it at the
        // clip's length.
        EXPECT_EQ(s->time(), 0.0f);
    }
    AudioSource* s = source("Clamped");
    // Out-of-range settings are clamped, not refused: pitch 10 becomes 3 and volume 1.5 becomes 1.
    s->setPitch(10.0f);
    EXPECT_EQ(s->pitch(), 3.0f);
    s->setVolume(1.5f);
    EXPECT_EQ(s->volume(), 1.0f);
}

TEST_F(Audio, LoopKeepsPlayingAndStopEndsEverySound) {
    AudioSource* s = nullptr;
    scene([&] { s = source("Ambient", bell.get()); });
    s->setLoop(true);
    s->Play();
    step(150);  // 2.5 clip lengths
    EXPECT_TRUE(s->isPlaying());
    // The position wraps at the clip's end: 2.5 s into a looping 1 s clip is 0.5 s.
    EXPECT_NEAR(s->time(), 0.5f, 1e-3);
    EXPECT_EQ(AudioSystem::playedSounds().size(), 1u) << "a loop is one sound";

    // Adds a second voice, so that Stop has both a looping main sound and a one-shot to end.
    s->PlayOneShot(crowd.get());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->oneShotCount(), 0);
    EXPECT_EQ(s->time(), 0.0f);
    step();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Audio, PauseHoldsEveryVoiceUntilUnPause) {
    AudioSource* s = nullptr;
    scene([&] { s = source("Music", crowd.get()); });
    s->Play();
    s->PlayOneShot(punch.get());
    step(12);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // Longer than either voice had left, 18 steps for the punch and 108 for the crowd, so both
    // would be over if the pause did not hold them.
    step(120);
    EXPECT_NEAR(s->time(), 0.2f, 1e-4);
    EXPECT_EQ(s->oneShotCount(), 1);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    // The punch had played 12 of its 30 steps before the pause; these 18 finish it and bring the
    // main sound to 30 steps, 0.5 s.
    step(18);
    EXPECT_EQ(s->oneShotCount(), 0);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4);
    // Play while paused starts over.
    s->Pause();
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(Audio, SoundPlaysOnInRealTimeWhateverTheTimeScale) {
    AudioSource* s = nullptr;
    scene([&] { s = source("KO", bell.get()); });
    Time::setTimeScale(0.0f);
    s->Play();
    step(59);
    EXPECT_TRUE(s->isPlaying());
    step();
    EXPECT_FALSE(s->isPlaying()) << "ended after 1 s of real time at time scale 0";
    Time::setTimeScale(0.5f);
    s->Play();
    // Sixty steps at scale 0.5 are only half a second of game time, so a sound that followed game
    // time would still be playing.
    step(60);
    EXPECT_FALSE(s->isPlaying()) << "slow motion does not slow the sound";
}

TEST_F(Audio, ListenerVolumeMuteAndPause) {
    AudioSource *music = nullptr, *ui = nullptr;
    scene([&] {
        GameObject::Create("Main Camera")->addComponent<AudioListener>();
        music = source("LoopSound(Clone)", crowd.get());
        ui = source("Click", crowd.get());
    });
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    music->setVolume(0.5f);
    music->Play();
    ui->Play();
    // Finds the gain of the source's main voice. The -1 for no such voice cannot be mistaken for
    // the 0 of a silenced one.
    auto gainOf = [](const AudioSource* s) {
        for (const AudioVoice& v : AudioSystem::voices())
            if (v.source == s && !v.oneShot) return v.gain;
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(gainOf(music), 0.5f);
    AudioListener::setVolume(0.0f);
    EXPECT_FLOAT_EQ(gainOf(music), 0.0f);
    ui->setIgnoreListenerVolume(true);
    // With the listener at 0, the ui source keeps its own volume of 1, because the listener's
    // factor is left out for it.
    EXPECT_FLOAT_EQ(gainOf(ui), 1.0f);
    AudioListener::setVolume(1.0f);
    music->setMute(true);
    EXPECT_FLOAT_EQ(gainOf(music), 0.0f);
    EXPECT_TRUE(music->isPlaying()) << "a muted source still plays";
    music->setMute(false);

    // The listener's pause holds every source but those that ignore it.
    ui->setIgnoreListenerPause(true);
    AudioListener::setPause(true);
    // No step has run since Play, so this is 0. Only ui moves on during the next 30 steps.
    float held = music->time();
    step(30);
    EXPECT_EQ(music->time(), held);
    // Unlike the source's own Pause, the listener's pause leaves isPlaying true.
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(ui->time(), held + 0.5f, 1e-4);
    AudioListener::setPause(false);
    step(30);
    EXPECT_NEAR(music->time(), held + 0.5f, 1e-4);

    {
        // The static accessors answer for this engine while it lives. Its log is empty although
        // music and ui are in the fixture's log, so the log belongs to the engine.
        Engine fresh;
        EXPECT_EQ(AudioListener::volume(), 1.0f) << "each engine starts at full volume";
        EXPECT_TRUE(AudioSystem::playedSounds().empty());
    }
}

TEST_F(Audio, InactiveOrDisabledSourcesStopAndPlayOnAwakeStartsThemAgain) {
    AudioSource *ambient = nullptr, *hidden = nullptr;
    scene([&] {
        ambient = source("Ambient", crowd.get());
        // Set while the scene is still being built, in time for the load to act on it.
        ambient->setPlayOnAwake(true);
        hidden = source("Hidden", bell.get());
        hidden->setPlayOnAwake(true);
        hidden->gameObject()->setActive(false);
    });
    EXPECT_TRUE(ambient->isPlaying()) << "plays as the scene loads";
    EXPECT_FALSE(hidden->isPlaying());
    step(10);
    ambient->PlayOneShot(punch.get());
    ambient->gameObject()->setActive(false);
    EXPECT_FALSE(ambient->isPlaying());
    EXPECT_EQ(ambient->oneShotCount(), 0);
    EXPECT_TRUE(AudioSystem::voices().empty());

    // Play on an inactive object only warns. It starts nothing and adds nothing to the sound log
    // checked below.
    ambient->Play();
    EXPECT_FALSE(ambient->isPlaying());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Can not play a disabled audio source"));

    ambient->gameObject()->setActive(true);
    EXPECT_TRUE(ambient->isPlaying()) << "playOnAwake plays it again";
    EXPECT_EQ(ambient->time(), 0.0f);
    hidden->gameObject()->setActive(true);
    EXPECT_TRUE(hidden->isPlaying());

    hidden->setEnabled(false);
    EXPECT_FALSE(hidden->isPlaying());
    // Turned off before enabling again, which shows that playOnAwake, and not the enabling itself,
    // starts the sound.
    hidden->setPlayOnAwake(false);
    hidden->setEnabled(true);
    EXPECT_FALSE(hidden->isPlaying());

    std::vector<std::string> names;
    for (const PlayedSound& p : AudioSystem::playedSounds()) names.push_back(p.clip);
    // Crowd at load, the Punch one-shot, Crowd again on reactivation, then Bell when the hidden
    // object is activated.
    EXPECT_EQ(names, (std::vector<std::string>{"Crowd", "Punch", "Crowd", "Bell"}));

    // A destroyed source falls silent with its object.
    Object::Destroy(ambient->gameObject());
    step();
    EXPECT_TRUE(AudioSystem::voices().empty());
}

TEST_F(Audio, CalledByNameAndCopiedWithItsSettings) {
    AudioSource* s = nullptr;
    scene([&] { s = source("Board", bell.get()); });
    s->setLoop(true);
    s->setVolume(0.25f);
    s->setSpatialBlend(1.0f);
    EXPECT_TRUE(engine().callMethod(*s, "Play", {}));
    EXPECT_TRUE(s->isPlaying());
    // The clip travels as a handle to the base Object, so the call by name has to get back to the
    // AudioClip that PlayOneShot takes.
    EXPECT_TRUE(engine().callMethod(*s, "PlayOneShot", MethodArg(Handle<Object>(punch.get()))));
    EXPECT_EQ(s->oneShotCount(), 1);

    GameObject* copy = engine().instantiate(*s->gameObject(), nullptr);
    auto* c = copy->getComponent<AudioSource>();
    // The copy points at the same clip object; the clip itself is not duplicated.
    EXPECT_EQ(c->clip(), bell.get());
    EXPECT_TRUE(c->loop());
    EXPECT_FLOAT_EQ(c->volume(), 0.25f);
    EXPECT_FLOAT_EQ(c->spatialBlend(), 1.0f);
    EXPECT_FALSE(c->isPlaying()) << "playback is not copied";
    EXPECT_EQ(c->oneShotCount(), 0);
}
