#pragma once
// The pack panel of one-fight boost packs for silver: one pack of the authored lists on show, browsed with wrap-around
// at both ends; a buy pays the price in "Silver" and adds the pack to "Boosts".
// Refusals: the beep on BeepSoundGO, the log line and the not-enough-money tip.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Text;
}

namespace economy {

class Boost_Script_Store : public engine::Behaviour {
  public:
    // Entry i: the price of pack i, and what pack i adds (content values).
    std::vector<int> Boost_Prices;
    std::vector<int> Boosts;
    engine::Handle<engine::GameObject> Boosts_GO;
    int Swipe_Counter = 0;
    engine::Handle<engine::GameObject> Gold_GO;        // GlobalGoldScript
    engine::Handle<engine::GameObject> Global_Silver;  // GlobalExpScript
    // Carries the Boosts refreshed after a purchase.
    engine::Handle<engine::GameObject> Global_BoostGO;
    engine::Handle<engine::GameObject> BeepSoundGO;
    engine::Handle<engine::Text> Boost_Count_Text;
    engine::Handle<engine::Text> Boost_Price_Text;

    // Refuses, with a warning, what the content got wrong (PackPanel.h).
    void Awake() override;
    // Shows the panel; the texts keep what they show until the first swipe.
    void Activate_Visual_Store();
    void SwipeLeftBoosts();
    void SwipeRightBoosts();
    void BuyThisBoost();

    static void Reflect(engine::ClassBuilder<Boost_Script_Store>& c);
};

}  // namespace economy
