#pragma once
// The challenge fighter shown alone on the challenge ladder ("Ch_Tree"). When its scene loads
// it reads the game mode and, for a challenge, shows the template of the fighter stored under
// "MY_Challange_<Class>.txt?tag=Name" (the template's own data: the record is not read).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Image;
class SkinnedMeshRenderer;
}  // namespace engine

namespace fighters {
class FighterStats;
}

namespace modes {

class Show_Your_Fighter : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> Player1GO;
    engine::Handle<engine::Image> Player1FlagImage;
    engine::Handle<engine::Image> Player1WeightClassImage;
    engine::Handle<engine::Image> Player1_WeightClassImage;
    // The data shown: a template instance, destroyed at the end of the frame it was shown in
    // (its values stay readable through this handle while the scene lives).
    engine::Handle<fighters::FighterStats> Script_Prefab_Player1;
    engine::Handle<engine::GameObject> PreviousPlayer1GO;
    // The object with the boost panel (Boosts), refreshed after the preview.
    engine::Handle<engine::GameObject> RecalcBoosts;

    void Start() override;

    // Any other mode than the four challenges shows nothing.
    void CheckGameMode(const std::string& GameModeString);
    void CreatePlayer1(const std::string& name, engine::GameObject* holder);
    // The fighter's skin is "Skins/" + its Name; no blend shapes.
    static void ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh,
                               fighters::FighterStats& Playerer_Script,
                               engine::GameObject* PlayerGO);

    static void Reflect(engine::ClassBuilder<Show_Your_Fighter>& c);
};

}  // namespace modes
