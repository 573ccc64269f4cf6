/*
 * Pages through two parallel lists and leaves the list check, the index arithmetic, the texts and
 * the purchase to the shared packs helpers. Swipe_Counter links the steps: a swipe moves it and
 * redraws both texts from it, and a buy uses it as it stands. A successful buy then refreshes the
 * points object, while a refused one changes nothing here.
 */
#include "economy/Abilities_Store.h"

#include "economy/GlobalAbillityPoints.h"
#include "economy/PackPanel.h"
#include "platform/core/Fields.h"
#include "platform/ui/Widgets.h"

namespace economy {

void Abilities_Store::Awake() { packs::CheckLists("Abilities_Store", AbillityPoints_Prices, AbillityPointss); }

void Abilities_Store::Activate_Visual_Store() {
    if (AbillityPointss_GO) AbillityPointss_GO->setActive(true);
}

void Abilities_Store::SwipeLeftAbillityPointss() {
    // The new index is stored before Show reads it, so the texts match what a buy would take. With
    // five packs, going back from 0 gives 4. The range comes from the price list alone, so the
    // amounts list needs an entry for each price.
    Swipe_Counter = packs::Previous(Swipe_Counter, AbillityPoints_Prices.size());
    packs::Show(AbillityPoints_Prices, AbillityPointss, Swipe_Counter, AbillityPoints_Count_Text.get(), AbillityPoints_Price_Text.get());
}

void Abilities_Store::SwipeRightAbillityPointss() {
    Swipe_Counter = packs::Next(Swipe_Counter, AbillityPoints_Prices.size());
    packs::Show(AbillityPoints_Prices, AbillityPointss, Swipe_Counter, AbillityPoints_Count_Text.get(), AbillityPoints_Price_Text.get());
}

void Abilities_Store::BuyThisAbillityPoints() {
    const packs::Purchase p{"Gold", Gold_GO.get(), "AbillityPoints", BeepSoundGO.get(), gameObject()};
    if (packs::Buy(p, AbillityPoints_Prices, AbillityPointss, Swipe_Counter)) {
        // Reached only when Buy reports success. A missing object or component skips just the
        // refresh; the purchase stands.
        if (GlobalAbilitesGO)
            if (auto* d = GlobalAbilitesGO->getComponent<GlobalAbillityPoints>()) d->CalcAbillityPoints(0);
    }
}

void Abilities_Store::Reflect(engine::ClassBuilder<Abilities_Store>& c) {
    // Each string is the name its member is registered under, odd spelling included. Renaming a
    // member is harmless while its string stays; changing the string breaks any lookup by the old
    // name.
    c.field("AbillityPoints_Prices", &Abilities_Store::AbillityPoints_Prices)
        .field("AbillityPointss", &Abilities_Store::AbillityPointss)
        .field("AbillityPointss_GO", &Abilities_Store::AbillityPointss_GO)
        .field("Swipe_Counter", &Abilities_Store::Swipe_Counter)
        .field("Gold_GO", &Abilities_Store::Gold_GO)
        .field("Global_Silver", &Abilities_Store::Global_Silver)
        .field("GlobalAbilitesGO", &Abilities_Store::GlobalAbilitesGO)
        .field("BeepSoundGO", &Abilities_Store::BeepSoundGO)
        .field("AbillityPoints_Count_Text", &Abilities_Store::AbillityPoints_Count_Text)
        .field("AbillityPoints_Price_Text", &Abilities_Store::AbillityPoints_Price_Text);
    c.method("Activate_Visual_Store", &Abilities_Store::Activate_Visual_Store)
        .method("SwipeLeftAbillityPointss", &Abilities_Store::SwipeLeftAbillityPointss)
        .method("SwipeRightAbillityPointss", &Abilities_Store::SwipeRightAbillityPointss)
        .method("BuyThisAbillityPoints", &Abilities_Store::BuyThisAbillityPoints);
}

ENGINE_REGISTER(Abilities_Store);

}  // namespace economy
