/*
 * Starts a career with the fighter on the selection screen: LoadLevelFunc stores the choice,
 * prepares the stage save and hands the scene load to the StartLoading sequence. Both read
 * DelayBool, and between them the loading screen is shown either at once or after the pause.
 * SaveGameMode and Play2Anims are separate calls registered by name; LoadLevelFunc runs neither,
 * so the mode has to be saved by its own call.
 */
#include "modes/StartCareer.h"

#include "fighters/FighterStats.h"
#include "modes/CareerFiles.h"
#include "modes/CareerSelection.h"
#include "modes/GameMode.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"
#include "platform/render/Audio.h"

namespace modes {

void StartCareer::SaveGameMode(std::string GameModeS) {
    engine::SaveFiles::Save(GameMode::kKey, GameModeS);
}

void StartCareer::Play2Anims() {
    if (FlashLightsGO) FlashLightsGO->setActive(true);
    if (Career_Selection_Script && Career_Selection_Script->PreviousPlayer1GO)
        if (auto* a = Career_Selection_Script->PreviousPlayer1GO->getComponent<engine::Animator>())
            a->SetBool("Ready", true);
    if (auto* source = getComponent<engine::AudioSource>()) {
        source->setClip(BoostSound.get());
        source->Play();
    }
}

void StartCareer::LoadLevelFunc(std::string LevelName) {
    // Done before the fighter check, so the time scale is reset even when no career starts.
    engine::Time::setTimeScale(1.0f);
    CareerSelection* screen = Career_Selection_Script.get();
    if (!screen || !screen->Script_Prefab_Player1) {
        engine::Log::Warning("StartCareer: no fighter is shown; the career does not start");
        return;
    }
    const std::string name = screen->Script_Prefab_Player1->Name;
    engine::StoredSettings::SetString("Current_Career_Fighter", name);
    const std::string key = career::StageKey(name);
    // Writing only a missing key keeps the stage of a career already under way.
    if (!career::Exists(key)) engine::SaveFiles::Save(key, 0);
    if (DelayBool) {
        if (UIBlockerGO) UIBlockerGO->setActive(true);
    } else if (LoadingScreen) {
        LoadingScreen->setActive(true);
    }
    startSequence(StartLoading(LevelName), "StartLoading");
}

// The name is taken by value because the sequence outlives the call that starts it; a reference
// could dangle after the first co_await.
engine::Sequence StartCareer::StartLoading(std::string LevelName) {
    if (DelayBool) {
        co_await engine::WaitForSeconds{1.0f};
        if (LoadingScreen) LoadingScreen->setActive(true);
    }
    // A null operation ends the sequence at once; otherwise it checks for completion once per
    // frame.
    auto op = engine::SceneManager::LoadSceneAsync(LevelName);
    while (op && !op->isDone()) co_await engine::NextFrame{};
}

void StartCareer::Reflect(engine::ClassBuilder<StartCareer>& c) {
    c.field("DelayBool", &StartCareer::DelayBool)
        .field("UIBlockerGO", &StartCareer::UIBlockerGO)
        .field("LoadingScreen", &StartCareer::LoadingScreen)
        .field("FlashLightsGO", &StartCareer::FlashLightsGO)
        .field("Career_Selection_Script", &StartCareer::Career_Selection_Script)
        .field("BoostSound", &StartCareer::BoostSound);
    c.method("LoadLevelFunc", &StartCareer::LoadLevelFunc)
        .method("SaveGameMode", &StartCareer::SaveGameMode)
        .method("Play2Anims", &StartCareer::Play2Anims)
        .method("StartLoading", &StartCareer::StartLoading);
}

ENGINE_REGISTER(StartCareer);

}  // namespace modes
