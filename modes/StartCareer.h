#pragma once
// The career start button: makes the fighter shown by the CareerSelection the career
// fighter (its career stage saved as 0 when its career is new), then loads the named scene
// behind the loading screen, after a one-second pause with the input blocker when DelayBool.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sequence.h"

namespace engine {
class AudioClip;
}

namespace modes {

class CareerSelection;

class StartCareer : public engine::Behaviour {
  public:
    bool DelayBool = false;
    engine::Handle<engine::GameObject> UIBlockerGO;
    engine::Handle<engine::GameObject> LoadingScreen;
    engine::Handle<engine::GameObject> FlashLightsGO;
    engine::Handle<CareerSelection> Career_Selection_Script;
    engine::Handle<engine::AudioClip> BoostSound;

    void LoadLevelFunc(std::string LevelName);
    void SaveGameMode(std::string GameModeS);
    void Play2Anims();
    engine::Sequence StartLoading(std::string LevelName);

    static void Reflect(engine::ClassBuilder<StartCareer>& c);
};

}  // namespace modes
