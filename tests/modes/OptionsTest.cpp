// The options panel as the player meets it on the main menu, in a scene with a main light
// and in the fight's pause: the four settings, their stored keys and what they switch, the
// pause it makes, the development fast-forward and the progress reset behind it.
#include <memory>
#include <string>

#include "match/RoundTimer.h"
#include "modes/AI_Options.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/device/Screen.h"
#include "platform/render/Audio.h"
#include "platform/render/Light.h"
#include "scenes/MenuExtras.h"
#include "scenes/MenuParts.h"
#include "tests/modes/ModesFixture.h"

namespace modes_test {
namespace {

namespace Settings = engine::StoredSettings;
using engine::GameObject;

// Presses the options panel's buttons and compares three things for each setting: its label, its
// stored key and what it switches in the engine. The panel sits on a small screen of the test's
// own, on the main menu or in the fight. Buttons are found by the method they are bound to and
// have to be live, so a test calls open() before it presses a setting. Stored values outlive scene
// loads, which lets a test write a value, load a screen and see how it is applied.
class OptionsTest : public ModesTest {
  protected:
    // A screen with the panel and, when `light`, a main light "Sun" and a round clock.
    void openLitScreen(bool light) {
        load([light] {
            scenes::menu::mainCamera();
            GameObject* canvas = scenes::menu::canvas();
            scenes::extras::OptionsParts parts;
            if (light) {
                GameObject* sun = scenes::menu::make("Sun");
                // Shadows on, so that the main light can be told from its shadowless counterpart.
                sun->addComponent<engine::Light>()->shadows = engine::LightShadows::Hard;
                parts.mainLight = sun;
                parts.roundTimer = scenes::menu::make("Clock")->addComponent<match::RoundTimer>();
                // The clock is there to be referred to; switched off, it does not run while a test
                // steps frames.
                parts.roundTimer->setEnabled(false);
            }
            // Without a light the parts stay empty, and the panel has neither a main light nor a
            // clock to work on.
            scenes::extras::optionsPanel(canvas, nullptr, {760, 350}, parts);
        });
        step();
    }
    // Looks the panel up anew on each call, because a scene load replaces it; do not keep the
    // reference across one. It works while the panel is closed too, since closing switches off
    // UI_Border and not the panel object.
    static modes::AI_Options& panel() {
        return *GameObject::Find("OptionsPanel")->getComponent<modes::AI_Options>();
    }
    // "?" stands for a label that is not there, which keeps it apart from one that is there but
    // empty.
    static std::string label(const engine::Handle<engine::Text>& t) { return t ? t->text() : "?"; }
    // Quality, shadows, music and sound in this order, one character each: "高开开开" reads high, on,
    // on, on.
    static std::string labels() {
        modes::AI_Options& o = panel();
        return label(o.QualityText) + label(o.Shadow_Text) + label(o.Music_Text) +
               label(o.Sound_Text);
    }
    // A click on the panel's button bound to AI_Options.method, with the panel open.
    void press(const char* method) { clickBinding("AI_Options", method); }
    void open() { press("OpenUI"); }
};

TEST_F(OptionsTest, FirstStartStoresTheScreenAndTheFirstValues) {
    // Set before the menu loads, because the first start stores the size it finds as the base for
    // later quality changes.
    engine::Screen::setSize(1920, 1080);
    ensureScene("Career");
    engine().loadSceneNow("MainMenu");
    step();
    EXPECT_EQ(Settings::GetInt("StartResultionX"), 1920);
    EXPECT_EQ(Settings::GetInt("StartResultionY"), 1080);
    // Quality and shadows count from 1, with 1 the best value. Music and sound count from 0, where
    // 0 means on.
    EXPECT_EQ(Settings::GetInt("QualitySetting"), 1);
    EXPECT_EQ(Settings::GetInt("ShadowSetting"), 1);
    EXPECT_EQ(labels(), "高开开开");
    // Closed until the gear button is pressed.
    EXPECT_FALSE(panel().UI_Border->activeSelf());
}

// The stored value runs 1, 2, 3 and back to 1. Medium and low both give half the base size: 1920 x
// 1080 becomes 960 x 540 and stays there on the second press, so the halving starts from the
// stored base and not from the current size.
TEST_F(OptionsTest, QualityCyclesAndHalvesTheResolutionWhereThereIsAMainLight) {
    engine::Screen::setSize(1920, 1080);
    openLitScreen(true);
    open();
    struct Step {
        const char* label;
        int stored, width, height;
    };
    const Step steps[] = {{"中", 2, 960, 540}, {"低", 3, 960, 540}, {"高", 1, 1920, 1080}};
    for (const Step& s : steps) {
        press("SetQuality");
        EXPECT_EQ(label(panel().QualityText), s.label);
        EXPECT_EQ(Settings::GetInt("QualitySetting"), s.stored);
        EXPECT_EQ(engine::Screen::width(), s.width) << s.label;
        EXPECT_EQ(engine::Screen::height(), s.height) << s.label;
    }
}

// The choice is still stored and shown, since it holds for the next scene that has a main light;
// the screen itself keeps its size.
TEST_F(OptionsTest, WithoutAMainLightOnlyTheLabelsChange) {
    engine::Screen::setSize(1920, 1080);
    openLitScreen(false);
    open();
    press("SetQuality");
    press("ShadowBtn");
    EXPECT_EQ(label(panel().QualityText), "中");
    EXPECT_EQ(label(panel().Shadow_Text), "关");
    EXPECT_EQ(engine::Screen::width(), 1920);
    EXPECT_EQ(Settings::GetInt("ShadowSetting"), 2);
}

TEST_F(OptionsTest, ShadowsSwapTheMainLightForTheShadowlessOne) {
    openLitScreen(true);
    // Taken as pointers while both can be reached through the panel; a lookup by name would miss
    // whichever light is switched off.
    GameObject* sun = panel().Mainlight.get();
    GameObject* plain = panel().NO_ShadowLight.get();
    ASSERT_TRUE(sun && plain);
    EXPECT_TRUE(sun->activeSelf());
    EXPECT_FALSE(plain->activeSelf());
    EXPECT_EQ(plain->getComponent<engine::Light>()->shadows, engine::LightShadows::None);
    open();
    press("ShadowBtn");
    // One light replaces the other: both on would light the scene twice, both off would leave it
    // dark.
    EXPECT_FALSE(sun->activeSelf());
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_EQ(label(panel().Shadow_Text), "关");
    press("ShadowBtn");
    EXPECT_TRUE(sun->activeSelf());
    EXPECT_EQ(Settings::GetInt("ShadowSetting"), 1);
}

TEST_F(OptionsTest, MutedMusicStaysMutedInTheNextMusicScene) {
    ensureScene("Career");
    engine().loadSceneNow("MainMenu");
    step();
    open();
    press("MusicBtn");
    // Searches again on each call, because the music object ends and is made anew between scenes.
    // Null means that no music object is active.
    auto music = [] {
        GameObject* go = GameObject::Find("LoopSound(Clone)");
        return go ? go->getComponent<engine::AudioSource>() : nullptr;
    };
    ASSERT_NE(music(), nullptr);
    EXPECT_TRUE(music()->mute());
    // 1 means muted here, the reverse of a switch where 1 is on.
    EXPECT_EQ(Settings::GetInt("MusicSetting"), 1);
    EXPECT_EQ(label(panel().Music_Text), "关");
    // A scene without music ends the music object; the next music scene makes a muted one.
    engine().loadSceneNow("LoadingScene");
    step();
    EXPECT_EQ(music(), nullptr);
    engine().loadSceneNow("Ch_Selection");
    // No frame is stepped after the load, so the new music object has to be muted by the time the
    // scene is up.
    ASSERT_NE(music(), nullptr);
    EXPECT_TRUE(music()->mute());
}

TEST_F(OptionsTest, SoundSetsTheListenerVolumeHereAndInScenesWithoutThePanel) {
    openLitScreen(false);
    open();
    press("Sound_Btn");
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_EQ(label(panel().Sound_Text), "关");
    press("Sound_Btn");
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_EQ(Settings::GetInt("SoundSetting"), 0);

    // Written straight into the store, as this scene has no panel to press. The volume must follow
    // from loading the scene alone.
    Settings::SetInt("SoundSetting", 1);
    engine().loadSceneNow("Ch_Selection");
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
}

// The valid ranges are 1 to 3 for quality, 1 to 2 for shadows and 0 to 1 for music and sound; each
// value stored here lies outside its own. Loading must neither apply nor correct them.
TEST_F(OptionsTest, StoredValuesOutOfRangeChangeNothingAndAreLogged) {
    engine::Screen::setSize(1920, 1080);
    Settings::SetInt("StartResultionX", 1920);
    Settings::SetInt("StartResultionY", 1080);
    Settings::SetInt("QualitySetting", 7);
    Settings::SetInt("ShadowSetting", -3);
    Settings::SetInt("MusicSetting", 4);
    Settings::SetInt("SoundSetting", 2);
    // Neither 0 nor 1, so any write to the volume while the panel loads would be seen.
    engine::AudioListener::setVolume(0.4f);
    openLitScreen(true);
    // One warning for each of the four settings.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 4u) << errors();
    EXPECT_TRUE(log.contains("Incorrect intelligence level."));
    EXPECT_EQ(labels(), "");
    EXPECT_EQ(engine::AudioListener::volume(), 0.4f);
    EXPECT_TRUE(panel().Mainlight->activeSelf());
    EXPECT_EQ(Settings::GetInt("QualitySetting"), 7);
    // A press goes on at the first value.
    open();
    press("SetQuality");
    press("ShadowBtn");
    press("MusicBtn");
    press("Sound_Btn");
    // The presses do not count on from the bad values: 7 and -3 go to 1, 4 and 2 go to 0.
    EXPECT_EQ(labels(), "高开开开");
    EXPECT_EQ(Settings::GetInt("QualitySetting"), 1);
    EXPECT_EQ(Settings::GetInt("ShadowSetting"), 1);
    EXPECT_EQ(Settings::GetInt("MusicSetting"), 0);
    EXPECT_EQ(Settings::GetInt("SoundSetting"), 0);
}

// The time scale before opening: 1 (menus), a slow motion, a pause.
class OptionsPause : public OptionsTest, public ::testing::WithParamInterface<float> {};

// Opening stores the current time scale and sets 0; closing puts the stored one back. The second,
// direct OpenUI() call finds 0 already set. If it stored that, closing from slow motion would give
// 0 instead of 0.5. A game that was paused before stays paused.
TEST_P(OptionsPause, OpeningPausesAndClosingGivesBackTheTimeScale) {
    openLitScreen(false);
    engine::Time::setTimeScale(GetParam());
    open();
    EXPECT_TRUE(panel().UI_Border->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // A second open keeps what the first saw.
    panel().OpenUI();
    press("CloseUI");
    EXPECT_FALSE(panel().UI_Border->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(TimeScales, OptionsPause, ::testing::Values(1.0f, 0.5f, 0.0f),
                         [](const auto& info) {
                             // The names are spelled out because a test name may not contain the
                             // dot of "0.5".
                             return info.param == 1.0f   ? std::string("Normal")
                                    : info.param == 0.0f ? std::string("Paused")
                                                         : std::string("SlowMotion");
                         });

// The fast-forward is held back twice: without dev no button is bound to it, and calling the
// method directly leaves the clock's speed at 1 as well.
TEST_F(OptionsTest, RoundFastForwardOnlyWithDev) {
    openLitScreen(true);
    EXPECT_EQ(engine::UiQuery::findButton("AI_Options", "EndRound"), nullptr);
    panel().EndRound();
    EXPECT_EQ(panel().RoundTimer_S->SpeedTime, 1.0f);

    // Dev is part of the engine's configuration, so it takes a new engine, and the screen has to
    // be built again in it.
    engine_.reset();
    engine::EngineConfig dev;
    dev.dev = true;
    engine_ = std::make_unique<engine::Engine>(dev);
    openLitScreen(true);
    open();
    press("EndRound");
    EXPECT_EQ(panel().RoundTimer_S->SpeedTime, 300.0f);
}

TEST_F(OptionsTest, FightPauseCarriesThePanelWithTheSunAndTheClock) {
    // No frame is stepped: the links have to be in place as soon as the scene is loaded.
    engine().loadSceneNow("MMA_GameScene");
    modes::AI_Options& o = panel();
    // Compares identity, not names, so the panel must hold the fight's own light and clock and not
    // copies of them.
    EXPECT_EQ(o.Mainlight.get(), GameObject::Find("Lights/Sun"));
    EXPECT_NE(o.NO_ShadowLight.get(), nullptr);
    EXPECT_EQ(o.RoundTimer_S.get(),
              GameObject::Find("GameLogic")->getComponent<match::RoundTimer>());
    EXPECT_NE(engine::UiQuery::findButton("AI_Options", "OpenUI"), nullptr);
}

// Fills the settings and the save files, declines the reset once, then accepts it and follows the
// restart. What is checked at the end is a mix of what the wipe removed and what the new first run
// has put back.
TEST_F(OptionsTest, ProgressResetAsksFirstThenWipesEverythingAndStartsAgain) {
    engine::Screen::setSize(1920, 1080);
    ensureScene("Career");
    // A played game: currencies, a framework key, options, records and ladders.
    engine().loadSceneNow("Launcher");
    step();
    // Shows that the first run has taken place; otherwise the same check after the reset would
    // prove nothing.
    ASSERT_EQ(Settings::GetInt("VeryFirstTime"), 1);
    Settings::SetInt("Gold", 5000);
    Settings::SetString("Language", "English");
    Settings::SetInt("Tips", 4);
    engine::SaveFiles::Save("MY_Challange_Lightweight.txt?tag=Name", std::string("My_LW_Fighter"));
    engine::SaveFiles::Save("Tomo.txt?tag=Name", std::string("Tomo"));
    engine().loadSceneNow("MainMenu");
    step();
    open();
    press("SetQuality");                       // half resolution from now on
    ASSERT_EQ(engine::Screen::width(), 1920);  // the menu has no main light

    // The question takes the place of the page. The page is off meanwhile, which is why it is read
    // through child().
    click("Canvas/OptionsPanel/UI_Border/Page/ResetBtn");
    EXPECT_FALSE(child("Canvas", "OptionsPanel/UI_Border/Page").activeSelf());
    click("Canvas/OptionsPanel/UI_Border/ResetConfirm/NoBtn");
    EXPECT_TRUE(child("Canvas", "OptionsPanel/UI_Border/Page").activeSelf());
    // Declining must leave the progress as it was.
    EXPECT_EQ(Settings::GetInt("Gold"), 5000);

    click("Canvas/OptionsPanel/UI_Border/Page/ResetBtn");
    click("Canvas/OptionsPanel/UI_Border/ResetConfirm/YesBtn");
    // The open panel had stopped the time; the restart must not begin with a paused game.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(runUntilScene("Launcher"));
    engine().storage().FlushFrame();
    // Gone: currencies, framework keys, options, ladders, bought records.
    EXPECT_FALSE(Settings::HasKey("Language"));
    EXPECT_FALSE(Settings::HasKey("QualitySetting"));
    EXPECT_EQ(Settings::GetInt("Tips"), 0);
    EXPECT_FALSE(engine::SaveFiles::Exists("MY_Challange_Lightweight.txt?tag=Name"));
    EXPECT_FALSE(engine::SaveFiles::Exists("Tomo.txt?tag=Name"));
    // The created fighters are there again and the first run has run again.
    for (const char* f : {"My_LW_Fighter", "My_MW_Fighter", "My_HW_Fighter"})
        EXPECT_TRUE(engine::SaveFiles::Exists(std::string("ALL_MY_FIGHTERS.txt?tag=") + f)) << f;
    // The key is set again after the wipe, so the first run has gone through a second time.
    EXPECT_EQ(Settings::GetInt("VeryFirstTime"), 1);
    EXPECT_EQ(Settings::GetInt("Gold"), 0);
    EXPECT_EQ(Settings::GetString("MenuScene"), "Career");
}

// Once the stored base is cleared, the current size is no fit replacement: the screen is at 960,
// and taking that as the base would make the next halving give 480. The base has to come from the
// 1920 x 1080 the run began with.
TEST_F(OptionsTest, BaseResolutionAfterAResetIsTheOneTheRunStartedAt) {
    engine::Screen::setSize(1920, 1080);
    openLitScreen(true);
    open();
    press("SetQuality");
    ASSERT_EQ(engine::Screen::width(), 960);
    // The reset clears the stored base while the screen is halved.
    Settings::DeleteAll();
    openLitScreen(true);
    EXPECT_EQ(Settings::GetInt("StartResultionX"), 1920);
    EXPECT_EQ(Settings::GetInt("StartResultionY"), 1080);
    // The quality key was cleared too, so the first value, high, applies and brings back the full
    // size.
    EXPECT_EQ(engine::Screen::width(), 1920);
}

}  // namespace
}  // namespace modes_test
