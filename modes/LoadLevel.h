#pragma once
// The scene loader of the menus; its operations (Exit_InGame, ...) come with the scene flow.
// The editor values below are what the face-off scenes set on their fight and back buttons.
#include <string>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace modes {

class SelectionScene;

class LoadLevel : public engine::Behaviour {
  public:
    bool BackBtn = false;
    bool DelayBool = false;
    engine::Handle<engine::GameObject> UIBlockerGO;
    engine::Handle<engine::GameObject> LoadingScreen;
    bool SelectionSceneBool = false;
    engine::Handle<SelectionScene> SelectionScript;
    engine::Handle<engine::AudioClip> BoostSound;
    engine::Handle<engine::GameObject> FlashLightsGO;
    std::string currentLevelName;
    int YourStageInt = 0;
};

}  // namespace modes
