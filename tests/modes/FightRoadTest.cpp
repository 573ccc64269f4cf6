// The road into a fight and back out of it: the loader scene before the fight, the result
// board's quit (back to the screen of the game mode) and rematch, and pause and resume.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "match/Ending.h"
#include "match/RoundTimer.h"
#include "match/StartScript.h"
#include "modes/EXITgame.h"
#include "modes/GameMode.h"
#include "modes/LoadLevel.h"
#include "modes/pauseGame.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "scenes/LoadingScene.h"
#include "scenes/MMA_GameScene.h"
#include "scenes/MainMenu.h"
#include "tests/modes/ModesFixture.h"

namespace modes_test {
namespace {

namespace Settings = engine::StoredSettings;
namespace Saves = engine::SaveFiles;
using engine::LogLevel;

// Shared ground for the tests below. Saved files and stored settings carry state from one screen
// to the next, so a test writes them first, then loads a scene, steps frames and clicks buttons.
// The outcome is read from the active scene, the time scale, the log and the objects that are
// switched on.
class FightRoadTest : public ModesTest {
  protected:
    // These names are the screens a quit or a menu click can lead to besides the main menu. The
    // tests wait for them by name, so they have to be known before any test body runs.
    void SetUp() override {
        ModesTest::SetUp();
        for (const char* name : {"CharacterScene", "Career", "Ch_Tree", "Ch_Fighter_Selection"})
            ensureScene(name);
    }
    // The mode goes into a save file while the two fighter names go into the stored settings. A
    // test that loads the fight without passing through the menus has to fill both stores itself.
    void handOver(const std::string& mode) {
        Saves::Save(modes::GameMode::kKey, mode);
        Settings::SetString("Player1", "Bink");
        Settings::SetString("Player2", "Quill");
    }
    // Reads the object's own active flag, so a board that exists but is switched off counts as not
    // shown.
    bool shown(const std::string& root, const std::string& path) {
        return child(root, path).activeSelf();
    }
};

TEST_F(FightRoadTest, LoaderReleasesUnusedAssetsStopsTheMusicThenLoadsTheFight) {
    handOver(modes::GameMode::QuickFight);
    // Starting from the main menu gives the loader some music to stop. Without the assertion that
    // it exists, the later check for its absence could pass for nothing.
    engine().loadSceneNow(scenes::kMainMenu);
    step();
    ASSERT_NE(engine::GameObject::Find("LoopSound(Clone)"), nullptr);
    EXPECT_EQ(engine::Resources::unloadUnusedAssetsCalls(), 0);

    engine().loadSceneNow(scenes::kLoadingScene);
    step();
    EXPECT_EQ(engine::Resources::unloadUnusedAssetsCalls(), 1);
    EXPECT_EQ(engine::GameObject::Find("LoopSound(Clone)"), nullptr);
    EXPECT_TRUE(object("Canvas/LoadingScreen").activeSelf());

    // A quarter of a second in, the loader is still the active scene, so the unloading counted
    // above happened well before the switch to the fight.
    runSeconds(0.25);
    EXPECT_EQ(activeScene(), scenes::kLoadingScene);
    ASSERT_TRUE(runUntilScene(scenes::kMMA_GameScene, 30));
    // Released once, before the fight's load was issued.
    EXPECT_EQ(engine::Resources::unloadUnusedAssetsCalls(), 1);
}

// --- a real fight, ended by a knockout -----------------------------------------------------

class RealFightTest : public FightRoadTest {
  protected:
    // Skips the menus, so the mode and fighters must already be stored when this is called.
    void loadAndFightUntilTheBoard(bool userWins) {
        engine().loadSceneNow(scenes::kMMA_GameScene);
        fightUntilTheBoard(userWins);
    }
    // Forces a knockout instead of playing one: wait for the live round, write the result into the
    // ending, start it, then wait for the board. A failed ASSERT here returns from this helper but
    // does not stop the test that called it.
    void fightUntilTheBoard(bool userWins) {
        auto* logic = &object("GameLogic");
        // An enabled round timer is the sign that the opening is over. The ending is not forced
        // before that point.
        ASSERT_TRUE(engine().runUntil(
            [&] { return logic->getComponent<match::RoundTimer>()->isActiveAndEnabled(); }, 3600))
            << "the fight never went live";
        auto* ending = logic->getComponent<match::Ending>();
        logic->getComponent<match::StartScript>()->DisableInputScript();
        // The flags are set before StartEndScene because its argument is 1 for either winner. Who
        // won reaches the ending through Player1WinsBool alone.
        ending->KO_Bool = true;
        ending->Player1WinsBool = userWins;
        ending->StartEndScene(1);
        ASSERT_TRUE(engine().runUntil([&] { return shown("Canvas", "WinBoard"); }, 3600))
            << "no result board";
        // One further frame passes after the board appears, before a caller clicks on it.
        step();
    }
};

// The whole road as a player takes it, with the real screens.
TEST_F(RealFightTest, FromTheFirstSceneThroughTheMenusToTheFightAndARematch) {
    // With the main expansion file in place the launcher moves on without a download.
    putMainExpansionFile();
    engine().loadSceneNow(*engine::SceneRegistry::find(1));
    ASSERT_TRUE(runUntilScene(scenes::kMainMenu, 120));
    step();
    // The id is kept because a name cannot tell the same music object from a fresh clone. An equal
    // id in the selection screen proves that it survived the scene change.
    const int music = engine::GameObject::Find("LoopSound(Clone)")->instanceId();
    click("Canvas/Menu/QuickFightBtn");
    ASSERT_TRUE(runUntilScene("CharacterScene", 10));
    step();
    // The menu music plays on into the selection screen.
    ASSERT_NE(engine::GameObject::Find("LoopSound(Clone)"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("LoopSound(Clone)")->instanceId(), music);
    // The face-off's fight button: the ready animation, then the loader scene.
    clickBinding("LoadLevel", "LoadLevelFunc", std::string(scenes::kLoadingScene));
    ASSERT_TRUE(runUntilScene(scenes::kLoadingScene, 200));
    step();
    EXPECT_EQ(engine::GameObject::Find("LoopSound(Clone)"), nullptr);  // no music in the fight
    ASSERT_TRUE(runUntilScene(scenes::kMMA_GameScene, 60));
    // This test never calls handOver, so the mode and both names found here were stored by the
    // screens it went through.
    EXPECT_EQ(Saves::Load<std::string>(modes::GameMode::kKey), "QuickFight");
    EXPECT_FALSE(Settings::GetString("Player1").empty());
    EXPECT_FALSE(Settings::GetString("Player2").empty());

    fightUntilTheBoard(true);
    clickBinding("EXITgame", "RestartLevel");
    EXPECT_EQ(activeScene(), scenes::kMMA_GameScene);
    // The scene's name is the same before and after a rematch, so the hidden board is what shows
    // that the fight was set up again.
    EXPECT_FALSE(shown("Canvas", "WinBoard"));
}

TEST_F(RealFightTest, QuickFightRematchReloadsTheFightAtOnce) {
    handOver(modes::GameMode::QuickFight);
    loadAndFightUntilTheBoard(true);
    // A quick fight's board offers no button bound to the loader's quit, so the rematch is taken
    // through EXITgame.
    EXPECT_EQ(engine::UiQuery::findButton("LoadLevel", "Exit_InGame"), nullptr);
    engine::GameObject* oldLogic = &object("GameLogic");
    // The id is copied before the click, since the reload destroys the old object and the pointer
    // must not be followed afterwards. The different id later proves a real reload. No frame is
    // stepped after the click, so the switch has to happen within it.
    const int oldId = oldLogic->instanceId();

    clickBinding("EXITgame", "RestartLevel");
    EXPECT_EQ(activeScene(), scenes::kMMA_GameScene);
    EXPECT_NE(object("GameLogic").instanceId(), oldId);
    EXPECT_FALSE(shown("Canvas", "WinBoard"));
}

TEST_F(RealFightTest, ChallengeQuitGoesBackToTheLadder) {
    // The ladder needs a chosen fighter, an opponent and a stage. The saved stage and the selected
    // opponent's stage are both 2, so this win is against the opponent the ladder is waiting for.
    handOver(modes::GameMode::LW_Challenge);
    Saves::Save("MY_Challange_Lightweight.txt?tag=Name", std::string("Bink"));
    Saves::Save("MY_Challange_Lightweight.txt?tag=MyOpponent", std::string("Quill"));
    Saves::Save("Challenge_Stage_LW.txt?tag=Stage", 2);
    Settings::SetInt("My_Slected_Opponent_Stage", 2);
    loadAndFightUntilTheBoard(true);
    // The win has moved the stage from 2 to 3 by the time the board is up. It is read before the
    // quit is clicked, so the step up belongs to the ending and not to leaving.
    EXPECT_EQ(Saves::Load<int>("Challenge_Stage_LW.txt?tag=Stage"), 3);

    clickBinding("LoadLevel", "Exit_InGame");
    // Checked straight after the click, before the ladder has loaded: the quit itself puts time
    // back to normal speed.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(runUntilScene("Ch_Tree", 5));
}

// --- a stand-in result board -------------------------------------------------------------------

// The board's two buttons as the fight scene binds them, on a loader with a loading screen.
void buildBoard() {
    engine::GameObject* canvas = scenes::menu::canvas();
    engine::GameObject* board = scenes::menu::ui("WinBoard", canvas, {0, 0}, {1400, 900});
    engine::Button* quit = scenes::menu::button("QuitBtn", board, "退出", {-200, -380});
    engine::Button* rematch = scenes::menu::button("RematchBtn", board, "再来一场", {200, -380});
    // EXITgame is added to the loader's own object. Quit goes to the loader and rematch to
    // EXITgame, so the two buttons take separate paths.
    modes::LoadLevel* loader = scenes::menu::levelLoader(canvas, false);
    auto* exitGame = loader->gameObject()->addComponent<modes::EXITgame>();
    quit->onClick.addPersistentCall(loader, "Exit_InGame");
    rematch->onClick.addPersistentCall(exitGame, "RestartLevel");
}

// One row is a saved state and the screen it should lead to. When stage is -1 nothing is saved and
// stageKept is not looked at.
struct QuitCase {
    const char* name;
    const char* mode;
    bool fighterFile;  // MY_Challange_<Class>.txt?tag=Name exists
    int stage;         // Challenge_Stage_<C>.txt?tag=Stage, -1: no tag
    const char* target;
    bool stageKept;
};
// Printed as the case's name in test listings and failures.
void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }

class QuitFromTheBoard : public FightRoadTest, public testing::WithParamInterface<QuitCase> {};

TEST_P(QuitFromTheBoard, GoesToTheScreenOfTheGameMode) {
    const QuitCase& c = GetParam();
    Saves::Save(modes::GameMode::kKey, std::string(c.mode));
    // Fighter files use the long class name and stage files the short key: MW_Challenge gives
    // MY_Challange_Middleweight.txt and Challenge_Stage_MW.txt. Career and QuickFight also fall
    // through to the middleweight names, which does no harm because their rows save neither file.
    const std::string cls = std::string(c.mode) == "LW_Challenge"       ? "Lightweight"
                            : std::string(c.mode) == "Rumble_Challenge" ? "Rumble"
                                                                        : "Middleweight";
    const std::string key = std::string(c.mode) == "LW_Challenge"       ? "LW"
                            : std::string(c.mode) == "Rumble_Challenge" ? "Rumble"
                                                                        : "MW";
    const std::string stageKey = "Challenge_Stage_" + key + ".txt?tag=Stage";
    if (c.fighterFile) Saves::Save("MY_Challange_" + cls + ".txt?tag=Name", std::string("Bink"));
    if (c.stage >= 0) Saves::Save(stageKey, c.stage);
    // The small board scene runs under the fight scene's name, so code that asks for the active
    // scene sees the fight.
    load(buildBoard, scenes::kMMA_GameScene);
    step();
    engine::Time::setTimeScale(0.0f);  // the ending may leave the fight stopped

    click("Canvas/WinBoard/QuitBtn");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(object("Canvas/LoadingScreen").activeSelf());
    ASSERT_TRUE(runUntilScene(c.target, 5));
    // Without a saved stage there is nothing that could be kept or removed.
    if (c.stage >= 0) {
        EXPECT_EQ(Saves::Exists(stageKey), c.stageKept);
    }
    EXPECT_EQ(log.count(LogLevel::Error), 0u) << errors();
}

// The two rows with stage 7 fix the order of the checks. Without a fighter, 7 still leads to the
// selection screen and the stage is kept; with one, the ladder counts as finished, the stage is
// removed and the main menu follows. Stage 6 is still underway and returns to the ladder.
INSTANTIATE_TEST_SUITE_P(
    Board, QuitFromTheBoard,
    testing::Values(QuitCase{"Career", "Career", false, -1, "Career", false},
                    QuitCase{"QuickFight", "QuickFight", false, -1, "CharacterScene", false},
                    QuitCase{"ChallengeWithoutFighter", "LW_Challenge", false, 3,
                             "Ch_Fighter_Selection", true},
                    QuitCase{"FinishedLadderWithoutFighter", "LW_Challenge", false, 7,
                             "Ch_Fighter_Selection", true},
                    QuitCase{"ChallengeWithoutStage", "MW_Challenge", true, -1, "Ch_Tree", false},
                    QuitCase{"ChallengeUnderway", "MW_Challenge", true, 6, "Ch_Tree", true},
                    QuitCase{"FinishedLadder", "Rumble_Challenge", true, 7, "MainMenu", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The unknown mode has to be rejected before the loading screen is switched on, or that screen
// would cover the board with no load to end it.
TEST_F(FightRoadTest, QuitWithAModeThatHasNoScreenKeepsTheBoardUsable) {
    Saves::Save(modes::GameMode::kKey, std::string("Tutorial"));
    load(buildBoard, scenes::kMMA_GameScene);
    step();
    click("Canvas/WinBoard/QuitBtn");
    EXPECT_TRUE(log.contains(LogLevel::Error, "no screen for the game mode 'Tutorial'"));
    EXPECT_FALSE(child("Canvas", "LoadingScreen").activeSelf());
    // Ten more frames give a delayed load time to show itself.
    step(10);
    EXPECT_EQ(activeScene(), scenes::kMMA_GameScene);
}

// Nothing is saved here, so reading the mode fails. The error names the missing file, and the
// loading screen stays off because the read comes first.
TEST_F(FightRoadTest, QuitWithoutAStoredModeIsTheSaveLibrarysError) {
    load(buildBoard, scenes::kMMA_GameScene);
    step();
    click("Canvas/WinBoard/QuitBtn");
    EXPECT_TRUE(log.contains(LogLevel::Error, "Current_GameMode.txt"));
    EXPECT_FALSE(child("Canvas", "LoadingScreen").activeSelf());
}

TEST_F(FightRoadTest, RematchLoadsTheFightSceneAtOnceAndLeavesTheTimeScale) {
    handOver(modes::GameMode::QuickFight);
    load(buildBoard, scenes::kMMA_GameScene);
    step();
    // Half speed is neither stopped nor normal, so a rematch that reset the scale to 0 or 1 would
    // be noticed.
    engine::Time::setTimeScale(0.5f);
    click("Canvas/WinBoard/RematchBtn");
    // The registered fight scene, switched at the end of the click's frame.
    EXPECT_EQ(activeScene(), scenes::kMMA_GameScene);
    // The small board scene has no GameLogic. Finding one proves that the registered fight
    // replaced it, which the identical scene name could not show.
    EXPECT_NE(engine::GameObject::Find("GameLogic"), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(FightRoadTest, PauseStopsGameTimeButNotTheButtons) {
    load([] {
        engine::GameObject* canvas = scenes::menu::canvas();
        // The pause component sits on an object of its own, outside the canvas, and both buttons
        // call into it.
        auto* pause = scenes::menu::make("Pause")->addComponent<modes::pauseGame>();
        scenes::menu::button("PauseBtn", canvas, "暂停", {-200, 0})
            ->onClick.addPersistentCall(pause, "PauseGame");
        scenes::menu::button("ResumeBtn", canvas, "继续", {200, 0})
            ->onClick.addPersistentCall(pause, "ReturnGame");
    });
    step();
    click("Canvas/PauseBtn");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // Thirty frames at scale 0 must add exactly nothing to game time, hence the equality check.
    // The resume click arrives while time is stopped, so button handling cannot depend on game
    // time.
    const double paused = engine().time();
    step(30);
    EXPECT_DOUBLE_EQ(engine().time(), paused);
    click("Canvas/ResumeBtn");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    step(30);
    EXPECT_GT(engine().time(), paused);
}

}  // namespace
}  // namespace modes_test
