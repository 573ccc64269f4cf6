/*
 * Sells permanent boosts for gold, one pack at a time, by handing its two lists and Swipe_Counter
 * to the shared pack functions. Awake cleans the lists before a swipe or purchase indexes them. A
 * swipe moves Swipe_Counter and rewrites both texts, and the buy button then takes the pack at
 * that same index, so what is shown after a swipe is what is sold.
 */
#include "economy/PermanentBoost.h"

#include "economy/GlobalPermanentBoost.h"
#include "economy/PackPanel.h"
#include "platform/core/Fields.h"
#include "platform/ui/Widgets.h"

namespace economy {

void PermanentBoost::Awake() { packs::CheckLists("PermanentBoost", PermanentBoost_Prices, PermanentBoosts); }

void PermanentBoost::Activate_Visual_Store() {
    if (PermanentBoosts_GO) PermanentBoosts_GO->setActive(true);
}

// Wraps on the number of prices, which after Awake is never above the number of packs. With two
// prices and three packs the index runs over 0 and 1 and the third pack is not reached.
void PermanentBoost::SwipeLeftPermanentBoosts() {
    Swipe_Counter = packs::Previous(Swipe_Counter, PermanentBoost_Prices.size());
    packs::Show(PermanentBoost_Prices, PermanentBoosts, Swipe_Counter, PermanentBoost_Count_Text.get(), PermanentBoost_Price_Text.get());
}

void PermanentBoost::SwipeRightPermanentBoosts() {
    Swipe_Counter = packs::Next(Swipe_Counter, PermanentBoost_Prices.size());
    packs::Show(PermanentBoost_Prices, PermanentBoosts, Swipe_Counter, PermanentBoost_Count_Text.get(), PermanentBoost_Price_Text.get());
}

void PermanentBoost::BuyThisPermanentBoost() {
    // The values are positional and must follow the order of the struct's fields. Gold_GO has to
    // go with the "Gold" key, as Buy looks on that object for a display of the same key.
    const packs::Purchase p{"Gold", Gold_GO.get(), "PermanentBoosts", BeepSoundGO.get(), gameObject()};
    if (packs::Buy(p, PermanentBoost_Prices, PermanentBoosts, Swipe_Counter)) {
        // Runs only after a completed purchase; a refusal leaves the boost display alone. Buy has
        // already credited "PermanentBoosts" by now, so the call passes 0 and not the pack amount.
        if (GlobalPermanentBoostGO)
            if (auto* d = GlobalPermanentBoostGO->getComponent<GlobalPermanentBoost>()) d->CalcPermanentBoosts(0);
    }
}

void PermanentBoost::Reflect(engine::ClassBuilder<PermanentBoost>& c) {
    c.field("PermanentBoost_Prices", &PermanentBoost::PermanentBoost_Prices)
        .field("PermanentBoosts", &PermanentBoost::PermanentBoosts)
        .field("PermanentBoosts_GO", &PermanentBoost::PermanentBoosts_GO)
        .field("Swipe_Counter", &PermanentBoost::Swipe_Counter)
        .field("Gold_GO", &PermanentBoost::Gold_GO)
        .field("Global_Silver", &PermanentBoost::Global_Silver)
        .field("GlobalPermanentBoostGO", &PermanentBoost::GlobalPermanentBoostGO)
        .field("BeepSoundGO", &PermanentBoost::BeepSoundGO)
        .field("PermanentBoost_Count_Text", &PermanentBoost::PermanentBoost_Count_Text)
        .field("PermanentBoost_Price_Text", &PermanentBoost::PermanentBoost_Price_Text);
    c.method("Activate_Visual_Store", &PermanentBoost::Activate_Visual_Store)
        .method("SwipeLeftPermanentBoosts", &PermanentBoost::SwipeLeftPermanentBoosts)
        .method("SwipeRightPermanentBoosts", &PermanentBoost::SwipeRightPermanentBoosts)
        .method("BuyThisPermanentBoost", &PermanentBoost::BuyThisPermanentBoost);
}

ENGINE_REGISTER(PermanentBoost);

}  // namespace economy
