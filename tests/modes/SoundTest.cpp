// The one-clip players and the menu music that lives across scene loads.
#include <gtest/gtest.h>

#include <string>

#include "modes/ButtonSound.h"
#include "modes/MusicBetweenScenes.h"
#include "fighters/PlaySingleAudio.h"
#include "platform/render/Audio.h"
#include "platform/core/StoredSettings.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainMenu.h"
#include "tests/modes/ModesFixture.h"

namespace modes_test {
namespace {

// Follows the looping menu music across scene loads by looking for its instance,
// "LoopSound(Clone)", and by reading the audio system's log of started clips. Scenes are loaded
// one after another within a test, and identity, playhead, mute flag and start count tell whether
// the music was kept, silenced or made anew. A second fixture further down puts two one-clip
// players on a single AudioSource and drives them with button clicks.
class MenuMusicTest : public ModesTest {
  protected:
    engine::GameObject* music() { return engine::GameObject::Find("LoopSound(Clone)"); }
    engine::AudioSource* musicSource() {
        engine::GameObject* go = music();
        return go ? go->getComponent<engine::AudioSource>() : nullptr;
    }
    // Counts by name over all objects, because a lookup with Find gives one object and would hide
    // a duplicate.
    int musicObjects() {
        int n = 0;
        for (engine::GameObject* go : engine().allObjects(true))
            n += go->name() == "LoopSound(Clone)" ? 1 : 0;
        return n;
    }
    // The sound log is not cleared between the loads of a test, so this is the number of starts
    // since the test began: 1 means the music was never restarted, 2 that it began again once.
    int musicStarts() {
        int n = 0;
        for (const auto& s : engine::AudioSystem::playedSounds())
            n += s.clip == "MenuMusic" ? 1 : 0;
        return n;
    }
    // Another menu scene with music, as the store and selection screens have.
    void loadOtherMusicScene() {
        load(
            [] {
                scenes::menu::mainCamera();
                scenes::menu::menuMusic(true);
            },
            "Store");
    }
};

TEST_F(MenuMusicTest, MusicScenesInARowKeepOneMusicThatPlaysOn) {
    engine().loadSceneNow(scenes::kMainMenu);
    step(60);
    ASSERT_NE(musicSource(), nullptr);
    // A clone that was destroyed and made again would have the same name, so the instance id is
    // what proves that the object survived.
    const int id = music()->instanceId();
    EXPECT_TRUE(musicSource()->isPlaying());
    EXPECT_TRUE(musicSource()->loop());
    EXPECT_EQ(musicSource()->clip()->name(), "MenuMusic");
    const float before = musicSource()->time();
    EXPECT_GT(before, 0.9f);

    loadOtherMusicScene();
    step();
    engine().loadSceneNow(scenes::kMainMenu);
    step();
    EXPECT_EQ(musicObjects(), 1);
    EXPECT_EQ(music()->instanceId(), id);
    // Two more scene loads must leave the playhead further on than it was after the first sixty
    // frames.
    EXPECT_GT(musicSource()->time(), before);  // not restarted
    EXPECT_EQ(musicStarts(), 1);
}

TEST_F(MenuMusicTest, SceneWithoutMusicRemovesItAndTheNextMusicSceneStartsAnew) {
    engine().loadSceneNow(scenes::kMainMenu);
    step();
    const int id = music()->instanceId();
    engine().loadSceneNow(scenes::kLoadingScene);
    step();
    EXPECT_EQ(music(), nullptr);
    EXPECT_EQ(musicObjects(), 0);

    loadOtherMusicScene();
    step();
    ASSERT_NE(music(), nullptr);
    EXPECT_NE(music()->instanceId(), id);
    EXPECT_EQ(musicStarts(), 2);
    EXPECT_EQ(musicObjects(), 1);
}

TEST_F(MenuMusicTest, MusicSettingOneMutesTheNewMusicInTheFrameItIsMade) {
    // The setting has to be stored before the load, since the mute is applied while the scene is
    // being loaded.
    engine::StoredSettings::SetInt("MusicSetting", 1);
    engine().loadSceneNow(scenes::kMainMenu);
    // Made and muted during the load, before any frame.
    ASSERT_NE(musicSource(), nullptr);
    EXPECT_TRUE(musicSource()->mute());
    step();
    // Nothing of it was heard: every frame mixed it silent.
    bool found = false;
    for (const auto& v : engine::AudioSystem::voices())
        if (v.source == musicSource()) {
            found = true;
            EXPECT_FLOAT_EQ(v.gain, 0.0f);
        }
    EXPECT_TRUE(found);
}

TEST_F(MenuMusicTest, MusicSettingMutesAnExistingMusicAndZeroLeavesTheMuteAlone) {
    engine().loadSceneNow(scenes::kMainMenu);
    step();
    EXPECT_FALSE(musicSource()->mute());
    engine::StoredSettings::SetInt("MusicSetting", 1);
    loadOtherMusicScene();
    // No frame runs between the load and this check: a music scene applies the setting to music
    // that already exists while it loads.
    EXPECT_TRUE(musicSource()->mute());
    // Zero does not lift an earlier mute, so the same object stays silent in the next music scene.
    engine::StoredSettings::SetInt("MusicSetting", 0);
    engine().loadSceneNow(scenes::kMainMenu);
    EXPECT_TRUE(musicSource()->mute());
    EXPECT_EQ(musicObjects(), 1);
}

TEST_F(MenuMusicTest, TwoMusicComponentsInOneSceneMakeOneMusic) {
    load(
        [] {
            scenes::menu::menuMusic(true);
            scenes::menu::menuMusic(true);
        },
        "Store");
    step();
    EXPECT_EQ(musicObjects(), 1);
}

// --- the one-clip players ------------------------------------------------------------------

class PlayersTest : public ModesTest {
  protected:
    // The one AudioSource shared by both players, set while the scene is built; the tests read
    // clip, loop flag and playhead from it.
    engine::AudioSource* source = nullptr;
    void SetUp() override {
        ModesTest::SetUp();
        load([this] {
            engine::GameObject* canvas = scenes::menu::canvas();
            engine::GameObject* go = scenes::menu::make("Sound");
            source = go->addComponent<engine::AudioSource>();
            // With play-on-awake off, each start in the log comes from a click.
            source->setPlayOnAwake(false);
            // Looping starts switched on so that the two players can be told apart: SucessSound
            // turns it off, PressedBtnSound leaves it as it is.
            source->setLoop(true);
            go->addComponent<modes::PlaySingleAudio>()->SoundFile =
                scenes::menu::menuSound("Success");
            go->addComponent<modes::ButtonSound>()->BtnSound =
                scenes::menu::menuSound("ButtonClick");
            scenes::menu::button("BuyBtn", canvas, "购买", {-200, 0})
                ->onClick.addPersistentCall(go->getComponent<modes::PlaySingleAudio>(),
                                            "SucessSound");
            scenes::menu::button("ClickBtn", canvas, "点击", {200, 0})
                ->onClick.addPersistentCall(go->getComponent<modes::ButtonSound>(),
                                            "PressedBtnSound");
        });
        step();
    }
    int starts(const std::string& clip) {
        int n = 0;
        for (const auto& s : engine::AudioSystem::playedSounds()) n += s.clip == clip ? 1 : 0;
        return n;
    }
};

TEST_F(PlayersTest, SuccessSoundCalledAgainRestartsTheOneClip) {
    click("Canvas/BuyBtn");
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(source->loop());
    EXPECT_EQ(source->clip()->name(), "Success");
    runSeconds(0.5);
    EXPECT_GT(source->time(), 0.4f);

    click("Canvas/BuyBtn");
    // About half a second had been played, so a playhead near zero shows that the clip started
    // over.
    EXPECT_LT(source->time(), 0.05f);
    EXPECT_EQ(starts("Success"), 2);
    EXPECT_EQ(engine::AudioSystem::voices().size(), 1u);  // once, not layered
    // Long enough for a single pass to end; a source still looping would be playing.
    runSeconds(1.2);
    EXPECT_FALSE(source->isPlaying());  // a single play, no loop
}

TEST_F(PlayersTest, ButtonSoundPlaysTheClickAndLeavesTheLooping) {
    click("Canvas/ClickBtn");
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip()->name(), "ButtonClick");
    EXPECT_TRUE(source->loop());
    EXPECT_EQ(starts("ButtonClick"), 1);
}

TEST_F(PlayersTest, NoAudioSourceIsNoSound) {
    // The object carries the player but no AudioSource: the call must neither start a sound nor
    // log an error.
    auto* lone = scenes::menu::make("Lone")->addComponent<modes::PlaySingleAudio>();
    lone->SoundFile = scenes::menu::menuSound("Success");
    lone->SucessSound();
    step();
    EXPECT_EQ(starts("Success"), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace modes_test
