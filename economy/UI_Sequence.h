#pragma once
// The flip-book effect of the menu screens: the UI image on its object steps through a list of
// frames (0.045 s each for frames loaded from SequenceFolder, 0.1 s for frames set in the
// editor), then hides its object, rests on the last frame (Do_Not_Disable_It) or starts again
// (LoopBool, silently). Screens restart it through BlizzardFunc after a purchase, an unlock or
// a collection; SequenceOnStart plays it once, without sound, when its object is created.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class AudioClip;
class Image;
class Sprite;
}  // namespace engine

namespace economy {

class UI_Sequence : public engine::Behaviour {
  public:
    static constexpr float kFolderFrameSeconds = 0.045f;
    static constexpr float kEditorFrameSeconds = 0.1f;

    bool SequenceOnStart = false;
    std::vector<engine::Handle<engine::Sprite>> Sprite_List;
    engine::Handle<engine::AudioClip> LightningBoltSound;
    int CounterInt = 0;  // next frame
    float Timer = 0;     // seconds since the last frame change
    bool Do_Not_Disable_It = false;
    std::string SequenceFolder;
    bool LoopBool = false;
    bool DontLoadResources = false;
    engine::Handle<engine::Image> ThisImg;               // set at creation
    std::vector<engine::Handle<engine::Sprite>> maps;    // the loaded folder
    int MaxCounter = 0;

    void Awake() override;
    void Update() override;
    // Restarts from the first frame (also in the middle of a play): object on, the sound
    // unless SequenceOnStart, the component enabled. An empty frame list only warns.
    void BlizzardFunc();
    void PlayLightingBoltSound();

    static void Reflect(engine::ClassBuilder<UI_Sequence>& c);
};

}  // namespace economy
