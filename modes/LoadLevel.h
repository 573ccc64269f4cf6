#pragma once
// The scene loader of the menus, the face-offs and the fight's result board. Buttons call its
// operations by name with the scene name set in the editor.
//
// LoadLevelFunc sets the time scale back to 1 (the fight may have slowed or stopped it),
// remembers "MainMenu" or "Career" as the stored "MenuScene" when leaving one of them (a back
// button, BackBtn, goes there instead of its argument), then shows the input blocker
// (DelayBool) or the loading screen and starts StartLoading: with DelayBool it waits 1 s
// (1.75 s on a face-off, SelectionSceneBool) before showing the loading screen; then the scene
// loads asynchronously. A scene that is not registered is logged and the blocker and loading
// screen are hidden again, so the screen stays usable.
//
// Exit_InGame (the result board's quit button) goes back to the screen of the stored game
// mode: "Career", "CharacterScene" for a quick fight, and for a challenge the fighter pick,
// the ladder, or "MainMenu" once the ladder is finished.
#include <string>

#include "platform/render/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sequence.h"

namespace modes {

class SelectionScene;
class Load_Career_Fighters;

class LoadLevel : public engine::Behaviour {
  public:
    // Editor values.
    bool BackBtn = false;
    bool DelayBool = false;
    engine::Handle<engine::GameObject> UIBlockerGO;
    engine::Handle<engine::GameObject> LoadingScreen;  // carries modes::LoadingScreen
    bool SelectionSceneBool = false;
    engine::Handle<SelectionScene> SelectionScript;
    engine::Handle<Load_Career_Fighters> Career_Load_Script;
    engine::Handle<engine::AudioClip> BoostSound;
    engine::Handle<engine::GameObject> FlashLightsGO;
    // Runtime values.
    std::string currentLevelName;
    int YourStageInt = 0;

    void LoadLevelFunc(std::string LevelName);
    // Loads the scene at once, without loading screen; the time scale stays as it is.
    void LoadLevel2(std::string LevelName);
    void SaveGameMode(std::string GameModeS);
    void Exit_InGame();
    void LoadLevel_Challenge(std::string GameModeCheck);
    // The face-off's ready animation: flash lights, both previews "Ready", the boost sound on
    // this object's audio source.
    void Play2Anims();
    // Taken by value: the sequence outlives the caller's string.
    engine::Sequence StartLoading(std::string LevelName);

    static void Reflect(engine::ClassBuilder<LoadLevel>& c);

  private:
    void showBlockerOrLoadingScreen();
};

}  // namespace modes
