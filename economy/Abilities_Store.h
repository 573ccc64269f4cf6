#pragma once
// The pack panel of ability-point packs for gold: one pack of the authored lists on show, browsed with wrap-around
// at both ends; a buy pays the price in "Gold" and adds the pack to "AbillityPoints".
// Refusals: the beep on BeepSoundGO, the log line and the not-enough-money tip.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Text;
}

namespace economy {

class Abilities_Store : public engine::Behaviour {
  public:
    // Entry i: the price of pack i, and what pack i adds (content values).
    std::vector<int> AbillityPoints_Prices;
    std::vector<int> AbillityPointss;
    engine::Handle<engine::GameObject> AbillityPointss_GO;
    int Swipe_Counter = 0;
    engine::Handle<engine::GameObject> Gold_GO;        // GlobalGoldScript
    engine::Handle<engine::GameObject> Global_Silver;  // GlobalExpScript
    // Carries the GlobalAbillityPoints refreshed after a purchase.
    engine::Handle<engine::GameObject> GlobalAbilitesGO;
    engine::Handle<engine::GameObject> BeepSoundGO;
    engine::Handle<engine::Text> AbillityPoints_Count_Text;
    engine::Handle<engine::Text> AbillityPoints_Price_Text;

    // Refuses, with a warning, what the content got wrong (PackPanel.h).
    void Awake() override;
    // Shows the panel; the texts keep what they show until the first swipe.
    void Activate_Visual_Store();
    void SwipeLeftAbillityPointss();
    void SwipeRightAbillityPointss();
    void BuyThisAbillityPoints();

    static void Reflect(engine::ClassBuilder<Abilities_Store>& c);
};

}  // namespace economy
