/*
 * Lets the player page through boost packs and buy the selected one with silver. Boost_Prices and
 * Boosts are parallel lists, and Swipe_Counter is the shared index: the swipes move it and redraw
 * the texts, and the purchase uses whatever it points at. The paging, display and payment rules
 * come from the packs helpers.
 */
#include "economy/Boost_Script_Store.h"

#include "economy/Boosts.h"
#include "economy/PackPanel.h"
#include "platform/core/Fields.h"
#include "platform/ui/Widgets.h"

namespace economy {

void Boost_Script_Store::Awake() { packs::CheckLists("Boost_Script_Store", Boost_Prices, Boosts); }

void Boost_Script_Store::Activate_Visual_Store() {
    if (Boosts_GO) Boosts_GO->setActive(true);
}

void Boost_Script_Store::SwipeLeftBoosts() {
    // The range comes from the price list alone, so Boosts must have an entry for every price.
    Swipe_Counter = packs::Previous(Swipe_Counter, Boost_Prices.size());
    packs::Show(Boost_Prices, Boosts, Swipe_Counter, Boost_Count_Text.get(), Boost_Price_Text.get());
}

void Boost_Script_Store::SwipeRightBoosts() {
    Swipe_Counter = packs::Next(Swipe_Counter, Boost_Prices.size());
    packs::Show(Boost_Prices, Boosts, Swipe_Counter, Boost_Count_Text.get(), Boost_Price_Text.get());
}

void Boost_Script_Store::BuyThisBoost() {
    const packs::Purchase p{"Silver", Global_Silver.get(), "Boosts", BeepSoundGO.get(), gameObject()};
    // The boost display is recalculated only when Buy reports success. The type is written
    // economy::Boosts because plain Boosts means the list member inside this class.
    if (packs::Buy(p, Boost_Prices, Boosts, Swipe_Counter)) {
        if (Global_BoostGO)
            if (auto* d = Global_BoostGO->getComponent<economy::Boosts>()) d->CalcBoost(0);
    }
}

void Boost_Script_Store::Reflect(engine::ClassBuilder<Boost_Script_Store>& c) {
    c.field("Boost_Prices", &Boost_Script_Store::Boost_Prices)
        .field("Boosts", &Boost_Script_Store::Boosts)
        .field("Boosts_GO", &Boost_Script_Store::Boosts_GO)
        .field("Swipe_Counter", &Boost_Script_Store::Swipe_Counter)
        .field("Gold_GO", &Boost_Script_Store::Gold_GO)
        .field("Global_Silver", &Boost_Script_Store::Global_Silver)
        .field("Global_BoostGO", &Boost_Script_Store::Global_BoostGO)
        .field("BeepSoundGO", &Boost_Script_Store::BeepSoundGO)
        .field("Boost_Count_Text", &Boost_Script_Store::Boost_Count_Text)
        .field("Boost_Price_Text", &Boost_Script_Store::Boost_Price_Text);
    // These names are the entry points for callers that look methods up by name, so they must stay
    // as they are.
    c.method("Activate_Visual_Store", &Boost_Script_Store::Activate_Visual_Store)
        .method("SwipeLeftBoosts", &Boost_Script_Store::SwipeLeftBoosts)
        .method("SwipeRightBoosts", &Boost_Script_Store::SwipeRightBoosts)
        .method("BuyThisBoost", &Boost_Script_Store::BuyThisBoost);
}

ENGINE_REGISTER(Boost_Script_Store);

}  // namespace economy
