#pragma once
// The club screen: every owned fighter in one list (all weight classes, in the owned-fighter
// loader's order) with a dressed preview, its attributes shown with its permanent boosts, and
// a button that moves one permanent boost from the pool "PermanentBoosts" onto the fighter
// shown ("PermanentBoost" + Name, no upper limit). Sits on the object of the screen's
// LoadCustomPlayers, whose instances it shows. The success sound is the PlaySingleAudio on
// its own object.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Text;
class Image;
class SkinnedMeshRenderer;
}  // namespace engine
namespace fighters {
class FighterStats;
}

namespace economy {

class Show_Club_Fighters : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> Player1GO;  // holder of the preview (with an animator)
    std::vector<engine::Handle<engine::GameObject>> AllAvaibleFighters;  // set at start
    engine::Handle<fighters::FighterStats> Script_Prefab_Player1;        // the fighter shown
    int Player1Counter = 0;
    engine::Handle<engine::GameObject> PreviousPlayer1GO;  // the preview body shown
    engine::Handle<engine::Text> Player1Name;              // optional
    engine::Handle<engine::Text> Player1SurName;           // optional
    engine::Handle<engine::Text> Player1Power;
    engine::Handle<engine::Text> Player1Health;
    engine::Handle<engine::Text> Player1Speed;
    engine::Handle<engine::Text> Player1Stamina;
    engine::Handle<engine::Text> Player1Defence;
    engine::Handle<engine::Text> Player1TotalStrength;
    engine::Handle<engine::Text> Player1Country;
    engine::Handle<engine::Text> Player1Style;
    engine::Handle<engine::Image> Player1WeightClassImage;
    engine::Handle<engine::Image> Player1FlagImage;
    engine::Handle<engine::GameObject> GlobalGoldGO;     // carries GlobalPermanentBoost
    engine::Handle<engine::GameObject> BeepSoundGO;      // refusal sound
    engine::Handle<engine::GameObject> BoostSequenceGO;  // effect restarted after a boost
    engine::Handle<engine::GameObject> BannerGO;         // optional: shown when the pool is empty

    // Before the first frame: the owned fighters into AllAvaibleFighters; the first is shown.
    void Start() override;
    // The boost button.
    void PermanentBoost();
    void SwipeLeft();
    void SwipeRight();
    // The boosted texts again, for the fighter shown.
    void RecalcStats();
    // Shows `fighter` (an object with FighterStats) on `holder`: holder scale, texts, flag and
    // weight-class sprites, a new dressed body, and "Player1" = its Name.
    void CreatePlayer1(engine::GameObject* fighter, engine::GameObject* holder);
    void ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh,
                        fighters::FighterStats& Playerer_Script, engine::GameObject* PlayerGO);

    static void Reflect(engine::ClassBuilder<Show_Club_Fighters>& c);

  private:
    void step(int by);
};

}  // namespace economy
