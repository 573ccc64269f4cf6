// The scene loader as the player uses it: the main menu's buttons, the loading screen and its
// arrows, the delay with the input blocker, the face-off's ready animation, back buttons
// through "MenuScene", the time scale, and scenes that do not exist yet.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "modes/GameMode.h"
#include "modes/LoadLevel.h"
#include "modes/Load_Career_Fighters.h"
#include "modes/LoadingScreen.h"
#include "modes/SelectionScene.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/device/Application.h"
#include "platform/render/Audio.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainMenu.h"
#include "tests/modes/ModesFixture.h"

namespace modes_test {
namespace {

namespace Settings = engine::StoredSettings;
using engine::LogLevel;

// Puts up a scene, clicks a button bound to one of LoadLevel's operations, and then reads what the
// click left behind: the canvas's covers, the stored settings, the played sounds and the active
// scene. The base's click() steps one frame, so checks straight after it see the frame that
// handled the click, and runUntilScene() steps on until the switch has happened. The loader's
// memory between scenes is the stored "MenuScene", which the back button tests follow from screen
// to screen. The names registered in SetUp are the targets; "NoSuchScene" must stay out of that
// list, since two tests need it unknown.
class LoadLevelTest : public ModesTest {
  protected:
    void SetUp() override {
        ModesTest::SetUp();
        for (const char* name :
             {"CharacterScene", "Career", "CareerShow", "Ch_Selection", "Ch_Tree",
              "Ch_Fighter_Selection", "Customization", "Store", "FighterStore"})
            ensureScene(name);
    }
    // loadSceneNow() bypasses the loader under test. The extra step gives the fresh scene a frame
    // before a test clicks in it or reads its labels.
    void loadMainMenu() {
        engine().loadSceneNow(scenes::kMainMenu);
        step();
    }
    // Looks through child(), because object() finds active objects only and the covers start
    // switched off. A missing object throws, so a false result means "there, but off". It reads
    // the object's own switch, not that of its parents.
    bool shown(const std::string& path) { return child("Canvas", path).activeSelf(); }
    std::string gameMode() { return engine::SaveFiles::Load<std::string>(modes::GameMode::kKey); }
    // Searches the whole record of played sounds by clip and by source object. Order and number do
    // not count, so an earlier play of the same sound would satisfy it too.
    bool played(const std::string& clip, const std::string& source) {
        for (const auto& s : engine::AudioSystem::playedSounds())
            if (s.clip == clip && s.source == source) return true;
        return false;
    }
};

// --- the main menu ------------------------------------------------------------------------

struct MenuButtonCase {
    // The name below "Canvas/Menu". It also becomes the test's name suffix, so it has to be unique
    // and made of letters, digits or underscores.
    const char* object;
    const char* scene;
    const char* mode;  // stored first, or null
};
// Printed as the case's name in test listings and failures.
void PrintTo(const MenuButtonCase& c, std::ostream* os) { *os << c.object << " to " << c.scene; }

class MainMenuButton : public LoadLevelTest, public testing::WithParamInterface<MenuButtonCase> {};

// Runs once per menu button: one click, then the state in the click's own frame, then the arrival.
TEST_P(MainMenuButton, LoadsItsSceneBehindTheLoadingScreen) {
    const MenuButtonCase& c = GetParam();
    // A known value in place first, so that a button without a mode can be shown to write nothing.
    // For "StoreBtn" the mode is null and "Unchanged" must still be there after the click.
    engine::SaveFiles::Save(modes::GameMode::kKey, std::string("Unchanged"));
    loadMainMenu();
    engine::Time::setTimeScale(0.0f);  // the fight may leave it stopped

    click(std::string("Canvas/Menu/") + c.object);
    EXPECT_EQ(gameMode(), c.mode ? c.mode : "Unchanged");
    EXPECT_EQ(Settings::GetString("MenuScene"), "MainMenu");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // No delay on the menu: the loading screen at once, no blocker.
    EXPECT_TRUE(shown("LoadingScreen"));
    EXPECT_FALSE(shown("UIBlocker"));
    EXPECT_TRUE(played("ButtonClick", "ButtonSound"));
    // The load is asynchronous: the old scene is still the active one in the frame that shows the
    // loading screen.
    EXPECT_EQ(activeScene(), scenes::kMainMenu);
    // Five frames are the limit, so a hidden delay would fail here: even a quarter of a second is
    // more frames than that at 60 per second.
    ASSERT_TRUE(runUntilScene(c.scene, 5));
    EXPECT_EQ(log.count(LogLevel::Error), 0u) << errors();
}

INSTANTIATE_TEST_SUITE_P(
    Menu, MainMenuButton,
    testing::Values(MenuButtonCase{"QuickFightBtn", "CharacterScene", "QuickFight"},
                    MenuButtonCase{"CareerBtn", "Career", "Career"},
                    MenuButtonCase{"ChallengesBtn", "Ch_Selection", nullptr},
                    MenuButtonCase{"CreatorBtn", "Customization", nullptr},
                    MenuButtonCase{"StoreBtn", "Store", nullptr},
                    MenuButtonCase{"FighterStoreBtn", "FighterStore", nullptr}),
    [](const auto& info) { return std::string(info.param.object); });

TEST_F(LoadLevelTest, MainMenuShowsTheBalancesAndKeepsOneTipsPopupAcrossLoads) {
    // Stored before the menu loads, because the labels are read right after its first frame. The
    // expected texts group the digits in threes with dots: 25000 becomes "25.000".
    Settings::SetInt("Gold", 1000000);
    Settings::SetInt("Silver", 25000);
    loadMainMenu();
    EXPECT_EQ(object("Canvas/Currencies/Gold").getComponent<engine::Text>()->text(), "1.000.000");
    EXPECT_EQ(object("Canvas/Currencies/Silver").getComponent<engine::Text>()->text(), "25.000");
    ASSERT_NE(engine::GameObject::Find("TipsMgr"), nullptr);
    // Kept to tell the surviving popup from a new one of the same name after the second visit.
    const int popup = engine::GameObject::Find("TipsMgr")->instanceId();

    click("Canvas/Menu/StoreBtn");
    ASSERT_TRUE(runUntilScene("Store", 5));
    engine().loadSceneNow(scenes::kMainMenu);
    step();
    int popups = 0;
    // Counts by name over the engine's object list, since Find() returns a single object and would
    // hide a duplicate. Each comparison adds 0 or 1.
    for (engine::GameObject* go : engine().allObjects(true)) popups += go->name() == "TipsMgr";
    EXPECT_EQ(popups, 1);
    // A count of one would also fit a popup that was destroyed and made again; the same id rules
    // that out.
    EXPECT_EQ(engine::GameObject::Find("TipsMgr")->instanceId(), popup);
}

TEST_F(LoadLevelTest, QuitButtonEndsTheApplication) {
    loadMainMenu();
    click("Canvas/Menu/QuitBtn");
    EXPECT_TRUE(engine::Application::isQuitting());
}

// A request for an unregistered scene has to fail in the click's frame and leave no cover behind,
// or the menu below could no longer be clicked.
TEST_F(LoadLevelTest, SceneNotYetBuiltIsLoggedAndTheMenuStaysUsable) {
    loadMainMenu();
    addLoaderButton("Nowhere", "NoSuchScene");
    auto* menuLoader = object("LevelLoader").getComponent<modes::LoadLevel>();
    // The menu's own loader, wired to a scene nobody registered.
    engine::Button* b = child("TestCanvas", "Nowhere").getComponent<engine::Button>();
    // addLoaderButton() has already bound the button to a loader of its own. Without the removal
    // one click would call both loaders, and the error could come from the wrong one.
    b->onClick.removePersistentCalls();
    b->onClick.addPersistentCall(menuLoader, "LoadLevelFunc", std::string("NoSuchScene"));

    click("TestCanvas/Nowhere");
    EXPECT_TRUE(log.contains(LogLevel::Error, "Scene 'NoSuchScene' couldn't be loaded"));
    EXPECT_FALSE(shown("LoadingScreen"));
    // Some frames more, to show that no load was left pending after the error.
    step(10);
    EXPECT_EQ(activeScene(), scenes::kMainMenu);

    click("Canvas/Menu/QuickFightBtn");
    ASSERT_TRUE(runUntilScene("CharacterScene", 5));
}

// --- delay, blocker and loading screen --------------------------------------------------

class DelayedLoaderTest : public LoadLevelTest {
  protected:
    // Makes a screen with one button and a loader that waits before it loads. The scene's name
    // matters as much as the target, since leaving "Career" is what stores "MenuScene". The target
    // is captured by copy, so the builder owns its string whenever it runs.
    void build(const std::string& sceneName, const std::string& target) {
        load(
            [target] {
                engine::GameObject* canvas = scenes::menu::canvas();
                engine::Button* go = scenes::menu::button("GoBtn", canvas, "前进", {0, 0});
                // After the button: the blocker and the loading screen lie over it.
                modes::LoadLevel* loader = scenes::menu::levelLoader(canvas, true);
                go->onClick.addPersistentCall(loader, "LoadLevelFunc", target);
            },
            sceneName);
    }
};

TEST_F(DelayedLoaderTest, BlockerAtOnceLoadingScreenAndLoadAfterOneSecond) {
    build("Career", "CareerShow");
    step();
    // A stopped clock, as a paused fight leaves it; the click has to set it going again before the
    // wait begins.
    engine::Time::setTimeScale(0.0f);
    click("Canvas/GoBtn");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Settings::GetString("MenuScene"), "Career");
    EXPECT_TRUE(shown("UIBlocker"));
    EXPECT_FALSE(shown("LoadingScreen"));

    // The blocker takes the clicks meant for the screen below.
    click("Canvas/GoBtn");
    // One wait, not two: had the second click reached the button, another sequence would be
    // running beside the first.
    EXPECT_EQ(object("LevelLoader").getComponent<modes::LoadLevel>()->runningSequenceCount(), 1);

    // The second click already used a frame of the wait, so slightly more than 0.9 s has passed
    // here. The 0.1 s below then carries it over the full second.
    runSeconds(0.9);
    EXPECT_FALSE(shown("LoadingScreen"));
    EXPECT_EQ(activeScene(), "Career");
    runSeconds(0.1);
    EXPECT_TRUE(shown("LoadingScreen"));
    // The asynchronous load takes its frames, then the switch.
    ASSERT_TRUE(runUntilScene("CareerShow", 5));
}

// With a delay the blocker is up before the load is tried, so the failure path has to take it down
// again. A blocker left on would swallow the clicks that follow.
TEST_F(DelayedLoaderTest, UnknownSceneUncoversTheScreenAfterTheWait) {
    build("SomeScreen", "NoSuchScene");
    step();
    click("Canvas/GoBtn");
    runSeconds(1.0);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Scene 'NoSuchScene' couldn't be loaded"));
    EXPECT_FALSE(shown("UIBlocker"));
    EXPECT_FALSE(shown("LoadingScreen"));
    // Usable again.
    click("Canvas/GoBtn");
    // The blocker coming up a second time proves that the click got through to the button.
    EXPECT_TRUE(shown("UIBlocker"));
}

// Samples the arrows between their changes. With a change each half second and a first look at
// 0.25 s, the samples fall at 0.75, 1.25, 1.75 s and so on, a quarter second away from the nearest
// change, where frame rounding cannot tip the result.
TEST_F(LoadLevelTest, LoadingArrowsFillOneByOneEveryHalfSecond) {
    load([] { scenes::menu::loadingScreen(scenes::menu::canvas(), true); });
    auto* screen = object("Canvas/LoadingScreen").getComponent<modes::LoadingScreen>();
    // Fatal on purpose: the loop below indexes the list by the counts it sees.
    ASSERT_EQ(screen->LoadingArrows.size(), 3u);
    auto shownArrows = [&] {
        int n = 0;
        for (const auto& a : screen->LoadingArrows) n += a->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    runSeconds(0.25);
    EXPECT_EQ(shownArrows(), 0);
    std::vector<int> seen;
    for (int i = 0; i < 7; ++i) {
        runSeconds(0.5);
        seen.push_back(shownArrows());
        // The first ones are the ones shown.
        for (int k = 0; k < seen.back(); ++k)
            EXPECT_TRUE(
                screen->LoadingArrows.at(static_cast<size_t>(k))->gameObject()->activeSelf());
    }
    // After three arrows the row starts again at one, with no empty step between. Seven samples
    // cover two full rounds and the start of a third.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
}

// --- the face-off's fight button ------------------------------------------------------------

const char* kReadyController = R"({
  "type": "AnimatorController",
  "parameters": [{"name": "Ready", "type": "bool"}],
  "layers": [{"name": "Base Layer", "defaultState": "Pose",
              "states": [{"name": "Pose", "clip": {"length": 1.0, "loop": true}}]}]
})";

struct FaceOffCase {
    const char* name;
    bool selection;  // the quick-fight / challenge face-off, else the career face-off
};
// Printed as the case's name in test listings and failures.
void PrintTo(const FaceOffCase& c, std::ostream* os) { *os << c.name; }

class FaceOffLoader : public LoadLevelTest, public testing::WithParamInterface<FaceOffCase> {
  protected:
    // Made while the fixture is constructed, before SetUp runs. Both bodies share this controller,
    // but "Ready" is read from each body's own Animator.
    std::shared_ptr<engine::AnimatorController> controller =
        engine::AnimatorController::FromJsonText(kReadyController);
    // A fighter reduced to what the loader touches: an object whose Animator knows the "Ready"
    // parameter.
    engine::GameObject* body(const std::string& name) {
        engine::GameObject* go = scenes::menu::make(name);
        go->addComponent<engine::Animator>()->setRuntimeAnimatorController(controller);
        return go;
    }
    bool ready(const std::string& name) {
        return object(name).getComponent<engine::Animator>()->GetBool("Ready");
    }
};

// Both kinds of face-off must behave alike, so one body of checks serves them and just the script
// that holds the two fighters differs.
TEST_P(FaceOffLoader, ReadyAnimationBoostSoundAndLoadingScreenAfterOnePointSevenFiveSeconds) {
    const bool selection = GetParam().selection;
    load(
        [&] {
            engine::GameObject* screen = scenes::menu::make("Screen");
            engine::GameObject* p1 = body("Body1");
            engine::GameObject* p2 = body("Body2");
            engine::GameObject* canvas = scenes::menu::canvas();
            modes::LoadLevel* loader = scenes::menu::levelLoader(canvas, true);
            // Puts the loader on the face-off path: the fighters' ready pose, the boost sound, the
            // lights and the longer wait that is checked below, 1.75 s instead of 1 s.
            loader->SelectionSceneBool = true;
            // Each case fills in one of the loader's two script references and leaves the other
            // unset, so the loader has to find the bodies through whichever is there.
            if (selection) {
                auto* s = screen->addComponent<modes::SelectionScene>();
                s->setEnabled(false);  // its set-up waits for the owned fighters
                s->PreviousPlayer1GO = p1;
                s->PreviousPlayer2GO = p2;
                loader->SelectionScript = s;
            } else {
                auto* s = screen->addComponent<modes::Load_Career_Fighters>();
                s->PreviousPlayer1GO = p1;
                s->PreviousPlayer2GO = p2;
                loader->Career_Load_Script = s;
            }
            loader->BoostSound = scenes::menu::menuSound("Success");
            // Made switched off, so that finding the lights on after the click shows the loader's
            // doing.
            loader->FlashLightsGO = scenes::menu::make("FlashLights", nullptr, false);
            engine::Button* fight =
                scenes::menu::button("FightButton", canvas, "开始战斗", {0, -440});
            fight->onClick.addPersistentCall(loader, "LoadLevelFunc", std::string("LoadingScene"));
        },
        "CharacterScene");
    step();
    // The state before the click; without it a body that started out ready would pass.
    EXPECT_FALSE(ready("Body1"));

    click("Canvas/FightButton");
    EXPECT_TRUE(shown("UIBlocker"));
    // object() finds active objects only, so lights still off would end the test with an exception
    // here and not with a failed check.
    EXPECT_TRUE(object("FlashLights").activeSelf());
    EXPECT_TRUE(ready("Body1"));
    EXPECT_TRUE(ready("Body2"));
    // The source is the loader's own object, unlike the menu's click sound, which comes from
    // "ButtonSound".
    EXPECT_TRUE(played("Success", "LevelLoader"));
    // Leaving a face-off does not move the back buttons' target.
    EXPECT_FALSE(Settings::HasKey("MenuScene"));

    // 0.05 s short of the full wait, which is three frames at 60 per second; the next run makes up
    // exactly that rest.
    runSeconds(1.7);
    EXPECT_FALSE(shown("LoadingScreen"));
    runSeconds(0.05);
    EXPECT_TRUE(shown("LoadingScreen"));
    ASSERT_TRUE(runUntilScene(scenes::kLoadingScene, 5));
}

INSTANTIATE_TEST_SUITE_P(FaceOff, FaceOffLoader,
                         testing::Values(FaceOffCase{"Selection", true},
                                         FaceOffCase{"Career", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- back buttons and "MenuScene" -------------------------------------------------------

TEST_F(LoadLevelTest, BackButtonsReturnToTheMenuTheyCameFrom) {
    // Follows the stored return target along one route. Leaving the main menu stores "MainMenu"
    // and leaving Career stores "Career", while the other scenes passed through here leave the
    // value alone.
    loadMainMenu();
    click("Canvas/Menu/CareerBtn");
    ASSERT_TRUE(runUntilScene("Career", 5));
    EXPECT_EQ(Settings::GetString("MenuScene"), "MainMenu");

    // Career -> a screen reached from it -> back: "Career".
    addLoaderButton("ToFaceOff", "CareerShow");
    click("TestCanvas/ToFaceOff");
    ASSERT_TRUE(runUntilScene("CareerShow", 5));
    EXPECT_EQ(Settings::GetString("MenuScene"), "Career");
    // With the back flag set the target comes from "MenuScene", so the argument names a scene that
    // does not exist: using it would log an error and fail the final check.
    addLoaderButton("Back", "Ignored", true);
    click("TestCanvas/Back");
    ASSERT_TRUE(runUntilScene("Career", 5));

    // Through the main menu, the back button returns there.
    addLoaderButton("ToMenu", "MainMenu");
    click("TestCanvas/ToMenu");
    ASSERT_TRUE(runUntilScene(scenes::kMainMenu, 5));
    step();
    click("Canvas/Menu/ChallengesBtn");
    ASSERT_TRUE(runUntilScene("Ch_Selection", 5));
    EXPECT_EQ(Settings::GetString("MenuScene"), "MainMenu");
    // Leaving another scene never changes it.
    addLoaderButton("ToLadder", "Ch_Tree");
    click("TestCanvas/ToLadder");
    ASSERT_TRUE(runUntilScene("Ch_Tree", 5));
    EXPECT_EQ(Settings::GetString("MenuScene"), "MainMenu");
    // The argument is a real scene this time, yet the main menu is expected: the stored target
    // wins even over a name that would load.
    addLoaderButton("Back", "Career", true);
    click("TestCanvas/Back");
    ASSERT_TRUE(runUntilScene(scenes::kMainMenu, 5));
    EXPECT_EQ(log.count(LogLevel::Error), 0u) << errors();
}

TEST_F(LoadLevelTest, LoadLevel2LoadsAtOnceAndLeavesTheTimeScale) {
    load([] {}, "Ch_Selection");
    addLoaderButton("Now", "Ch_Tree", false, "LoadLevel2");
    step();
    // Neither 0 nor 1, so both a reset to normal speed and a stop would show up below.
    engine::Time::setTimeScale(0.5f);
    click("TestCanvas/Now");
    // A synchronous load: switched at the end of the click's frame, no loading screen.
    EXPECT_EQ(activeScene(), "Ch_Tree");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
}

}  // namespace
}  // namespace modes_test
