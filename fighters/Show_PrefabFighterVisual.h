#pragma once
// The fixed body of the career reward scene: the unlocked fighter is shown by dressing this
// one body, so what an earlier call switched on stays on and what it removed stays removed.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace fighters {

class FighterStats;

class Show_PrefabFighterVisual : public engine::Behaviour {
  public:
    // Set in the scene: the body's skinned "Mesh" renderer and the body object.
    engine::Handle<engine::SkinnedMeshRenderer> PlayerMesh;
    engine::Handle<engine::GameObject> PlayerGO;

    void ShowFighter(FighterStats& Playerer_Script2);
    void ChangeTextures(FighterStats& Playerer_Script);

    static void Reflect(engine::ClassBuilder<Show_PrefabFighterVisual>& c);
};

}  // namespace fighters
