/*
 * Moves between scenes behind a blocker or loading screen and works out the destination from
 * stored state. LoadLevelFunc takes a scene name or, for a back button, the stored menu scene;
 * Exit_InGame goes by the stored game mode and passes challenge modes to LoadLevel_Challenge,
 * which looks at the fighter and stage files. All three hand their target to the StartLoading
 * sequence. LoadLevel2 loads directly, without cover or delay. Exit_InGame needs a mode to have
 * been stored earlier, as SaveGameMode does.
 */
#include "modes/LoadLevel.h"

#include <array>

#include "modes/GameMode.h"
#include "modes/Load_Career_Fighters.h"
#include "modes/SelectionScene.h"
#include "platform/animation/Animator.h"
#include "platform/core/Fields.h"
#include "platform/base/Log.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"

namespace modes {

namespace {

namespace Settings = engine::StoredSettings;
namespace Saves = engine::SaveFiles;

// The two save files name a class differently: "LW_Challenge" uses "MY_Challange_Lightweight.txt"
// for the fighter and "Challenge_Stage_LW.txt" for the stage. The spelling is part of the stored
// names, so changing it would lose existing saves.
struct ChallengeFiles {
    const char* mode;
    const char* cls;    // MY_Challange_<cls>.txt
    const char* stage;  // Challenge_Stage_<stage>.txt
};

constexpr std::array<ChallengeFiles, 4> kChallenges{{
    {GameMode::LW_Challenge, "Lightweight", "LW"},
    {GameMode::MW_Challenge, "Middleweight", "MW"},
    {GameMode::HW_Challenge, "Heavyweight", "HW"},
    {GameMode::Rumble_Challenge, "Rumble", "Rumble"},
}};

// Compares text, not pointers. The result points into the static table and stays valid; null means
// the mode is no challenge, which Exit_InGame uses as its test.
const ChallengeFiles* challengeOf(const std::string& mode) {
    for (const ChallengeFiles& c : kChallenges)
        if (mode == c.mode) return &c;
    return nullptr;
}

void show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->setActive(on);
}

void setReady(const engine::Handle<engine::GameObject>& body) {
    if (!body) return;
    if (auto* animator = body->getComponent<engine::Animator>()) animator->SetBool("Ready", true);
}

}  // namespace

void LoadLevel::LoadLevelFunc(std::string LevelName) {
    // The time scale outlives a scene change, so a paused or slowed fight would otherwise carry
    // over into the next scene.
    engine::Time::setTimeScale(1.0f);
    currentLevelName = engine::SceneManager::GetActiveScene().name;
    std::string target;
    if (BackBtn) {
        // A back button ignores LevelName and returns to the menu the forward branch below stored.
        target = Settings::GetString(GameMode::kMenuSceneKey);
    } else {
        // Only these two scenes are recorded, so passing through further screens keeps the menu
        // the player came from.
        if (currentLevelName == "MainMenu" || currentLevelName == "Career")
            Settings::SetString(GameMode::kMenuSceneKey, currentLevelName);
        target = std::move(LevelName);
    }
    if (SelectionSceneBool) Play2Anims();
    showBlockerOrLoadingScreen();
    startSequence(StartLoading(std::move(target)), "StartLoading");
}

void LoadLevel::LoadLevel2(std::string LevelName) { engine::SceneManager::LoadScene(LevelName); }

void LoadLevel::SaveGameMode(std::string GameModeS) { Saves::Save(GameMode::kKey, GameModeS); }

void LoadLevel::Exit_InGame() {
    engine::Time::setTimeScale(1.0f);
    const std::string mode = Saves::Load<std::string>(GameMode::kKey);
    if (mode == GameMode::Career) {
        startSequence(StartLoading("Career"), "StartLoading");
    } else if (mode == GameMode::QuickFight) {
        startSequence(StartLoading("CharacterScene"), "StartLoading");
    } else if (challengeOf(mode)) {
        LoadLevel_Challenge(mode);
    } else {
        // No screen to go back to: keep the board usable instead of covering it for good.
        engine::Log::Error("Exit_InGame: no screen for the game mode '" + mode + "'");
        return;
    }
    if (SelectionSceneBool) Play2Anims();
    showBlockerOrLoadingScreen();
}

void LoadLevel::LoadLevel_Challenge(std::string GameModeCheck) {
    engine::Time::setTimeScale(1.0f);
    const ChallengeFiles* c = challengeOf(GameModeCheck);
    if (!c) return;
    std::string target;
    // Without a stored fighter the player must pick one before the ladder can open.
    if (!Saves::Exists(std::string("MY_Challange_") + c->cls + ".txt?tag=Name")) {
        target = "Ch_Fighter_Selection";
    } else {
        const std::string stageKey = std::string("Challenge_Stage_") + c->stage + ".txt?tag=Stage";
        // With no stage file, YourStageInt keeps the value it already has.
        if (Saves::Exists(stageKey)) YourStageInt = Saves::Load<int>(stageKey);
        // Stages up to 6 open the ladder. At 7 it is finished: the stage file goes, the fighter's
        // file stays, and the player returns to the main menu.
        if (YourStageInt >= 7) {
            Saves::Delete(stageKey);
            target = "MainMenu";
        } else {
            target = "Ch_Tree";
        }
    }
    startSequence(StartLoading(std::move(target)), "StartLoading");
    if (SelectionSceneBool) Play2Anims();
    showBlockerOrLoadingScreen();
}

// Plays the send-off of a selection scene. Fighters come from whichever of the two selection
// scripts is set, and missing bodies or animators are skipped.
void LoadLevel::Play2Anims() {
    show(FlashLightsGO, true);
    if (SelectionScript) {
        setReady(SelectionScript->PreviousPlayer1GO);
        setReady(SelectionScript->PreviousPlayer2GO);
    }
    if (Career_Load_Script) {
        setReady(Career_Load_Script->PreviousPlayer1GO);
        setReady(Career_Load_Script->PreviousPlayer2GO);
    }
    if (auto* source = getComponent<engine::AudioSource>()) {
        source->setClip(BoostSound.get());
        source->Play();
    }
}

engine::Sequence LoadLevel::StartLoading(std::string LevelName) {
    // The delay is 1 s, or 1 + 0.75 = 1.75 s on a selection scene, before the loading screen
    // appears and the load begins. Without DelayBool the load begins at once.
    if (DelayBool) {
        co_await engine::WaitForSeconds{1.0f};
        if (SelectionSceneBool) co_await engine::WaitForSeconds{0.75f};
        show(LoadingScreen, true);
    }
    if (engine::SceneManager::LoadSceneAsync(LevelName)) co_return;
    // The engine has logged the unknown scene. Whatever the caller shows in this frame, the
    // screen must not stay covered: uncover it at the end of the frame.
    co_await engine::WaitForEndOfFrame{};
    show(UIBlockerGO, false);
    show(LoadingScreen, false);
}

// With a delay the blocker covers the wait and StartLoading brings up the loading screen later;
// without one the loading screen is needed right away.
void LoadLevel::showBlockerOrLoadingScreen() {
    if (DelayBool)
        show(UIBlockerGO, true);
    else
        show(LoadingScreen, true);
}

void LoadLevel::Reflect(engine::ClassBuilder<LoadLevel>& c) {
    c.method("LoadLevelFunc", &LoadLevel::LoadLevelFunc)
        .method("LoadLevel2", &LoadLevel::LoadLevel2)
        .method("SaveGameMode", &LoadLevel::SaveGameMode)
        .method("Exit_InGame", &LoadLevel::Exit_InGame)
        .method("LoadLevel_Challenge", &LoadLevel::LoadLevel_Challenge)
        .method("Play2Anims", &LoadLevel::Play2Anims)
        .method("StartLoading", &LoadLevel::StartLoading);
    c.field("BackBtn", &LoadLevel::BackBtn)
        .field("DelayBool", &LoadLevel::DelayBool)
        .field("UIBlockerGO", &LoadLevel::UIBlockerGO)
        .field("LoadingScreen", &LoadLevel::LoadingScreen)
        .field("SelectionSceneBool", &LoadLevel::SelectionSceneBool)
        .field("SelectionScript", &LoadLevel::SelectionScript)
        .field("Career_Load_Script", &LoadLevel::Career_Load_Script)
        .field("BoostSound", &LoadLevel::BoostSound)
        .field("FlashLightsGO", &LoadLevel::FlashLightsGO)
        .field("currentLevelName", &LoadLevel::currentLevelName)
        .field("YourStageInt", &LoadLevel::YourStageInt);
}

ENGINE_REGISTER(LoadLevel);

}  // namespace modes
