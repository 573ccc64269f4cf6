#pragma once
// The menu music across scene loads. When its scene loads (Awake, before the first frame):
// - a scene without music (MusicLoopSceneBool false) destroys the music object
//   "LoopSound(Clone)" when there is one;
// - a music scene creates it from InstantiateGO, at this component's position and rotation,
//   when there is none, and marks it to survive loads; an existing one plays on without a
//   break, so there is never more than one;
// - with the stored "MusicSetting" at 1 the music object's audio source is muted (0 leaves
//   the mute state as it is).
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace modes {

class MusicBetweenScenes : public engine::Behaviour {
  public:
    static constexpr const char* kMusicObjectName = "LoopSound(Clone)";

    bool MusicLoopSceneBool = false;                   // editor
    engine::Handle<engine::GameObject> InstantiateGO;  // editor: the template "LoopSound"

    void Awake() override;

    static void Reflect(engine::ClassBuilder<MusicBetweenScenes>& c);
};

}  // namespace modes
