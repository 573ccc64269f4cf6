#pragma once
// The one-fight boost panel of the fight-selection screens. It shows the pool "Boosts" as a
// plain number on the Text of its own object, moves one boost per press onto the fighter
// named by the stored "Player1" (at most kMaxFightBoosts, in "<Name>.txt?tag=Boosts"), and
// shows the previewed fighter's attributes with its one-fight boosts. The refusal sound is the
// PlaySingleAudio on its own object.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Text;
}
namespace fighters {
class FighterStats;
}

namespace economy {

class Boosts : public engine::Behaviour {
  public:
    int CurrentBoost = 0;  // the pool as last read
    engine::Handle<engine::Text> Power_Text;
    engine::Handle<engine::Text> Health_Text;
    engine::Handle<engine::Text> Speed_Text;
    engine::Handle<engine::Text> Stamina_Text;
    engine::Handle<engine::Text> Defence_Text;
    engine::Handle<engine::Text> TotalStrength_Text;
    // Its effect (BlizzardFunc) restarts after a boost.
    engine::Handle<engine::GameObject> UI_SequenceGO;
    // Switched on with its animator's "ColorFlash" after a boost.
    engine::Handle<engine::GameObject> Boost_Flash_Light_GO;
    // The screen's locked-fighter notice. A screen without one takes no boosts at all.
    engine::Handle<engine::GameObject> UnlockBorder_GO;
    int ExtraBoosts = 0;  // the tag's new value
    // Set by CalcAndShow_Boosts from the screen's selection component.
    engine::Handle<fighters::FighterStats> Script_Prefab_Player1;
    // The object that carries the screen's selection component.
    engine::Handle<engine::GameObject> SelectionScript;
    // Shown when the fighter already holds kMaxFightBoosts.
    engine::Handle<engine::GameObject> InfoBorder;
    int Load_All_Boosts = 0;  // the tag as read at the press

    // Before the first frame: CurrentBoost = "Boosts", shown.
    void Start() override;
    // "Boosts" + addBoost, shown and written back: 0 refreshes, -1 takes one out of the pool.
    void CalcBoost(int addBoost);
    // The previewed fighter's attributes with its one-fight boosts (rounded), when the fighter
    // named by "Player1" has a boost tag; without one the texts stay as the screen set them.
    void CalcAndShow_Boosts();
    // The boost button.
    void Add_Boost_Points();

    static void Reflect(engine::ClassBuilder<Boosts>& c);

  private:
    void showPool();
};

}  // namespace economy
