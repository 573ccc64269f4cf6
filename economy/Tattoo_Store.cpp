/*
 * Binds the tattoo panel to the shared cosmetics functions, handing them this panel's catalogue,
 * its widgets, its purse objects and its cursor. Awake has to fill ALL_AvaibleTattoo before
 * anything else runs, since the sold-out test, stepping and buying all work from that list. The
 * drawing and paying themselves are done by the shared functions.
 */
#include "economy/Tattoo_Store.h"

#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Widgets.h"

namespace economy {

const cosmetics::Catalogue Tattoo_Store::kCatalogue{"Tattoo_Store", "TattoosPrefab", kOwnershipList, false};

// Holds raw pointers taken from the handles and the addresses of Hide and Show, so a View serves
// the call it is made for and must not be kept beyond this component.
cosmetics::View Tattoo_Store::view() {
    cosmetics::View v{Short_Price_Text_Gold.get(), Short_Price_Text_Silver.get(), &Hide, &Show, {}};
    v.preview.renderer = TattooMesh.get();
    v.preview.property = "_Overlay_copy";
    v.preview.textureFolder = "Tattoos/";
    return v;
}

void Tattoo_Store::Awake() { cosmetics::BuildLists(kCatalogue, ALL_Tattoo_Prefab, ALL_AvaibleTattoo, SavedString); }

void Tattoo_Store::Activate_Visual_Store() {
    if (Tattoo_GO) Tattoo_GO->setActive(true);
    // The sold-out test comes first so that an empty list is not stepped through. With items left,
    // an item gets drawn by taking a step, so each opening also moves the cursor by -1.
    if (soldOut())
        Hide_Show_GOS();
    else
        SwipeLeftTattoo();
}

void Tattoo_Store::SwipeLeftTattoo() { cosmetics::Step(view(), ALL_AvaibleTattoo, SwipeCounterTattoo, -1); }

void Tattoo_Store::SwipeRightTattoo() { cosmetics::Step(view(), ALL_AvaibleTattoo, SwipeCounterTattoo, +1); }

void Tattoo_Store::BuyThisTattoo() {
    const cosmetics::Wallet w{Gold_GO.get(), Global_Silver.get(), BeepSoundGO.get(), gameObject()};
    cosmetics::Buy(kCatalogue, view(), w, ALL_AvaibleTattoo, SwipeCounterTattoo);
}

void Tattoo_Store::Hide_Show_GOS() { cosmetics::SetSoldOut(view()); }

void Tattoo_Store::Reflect(engine::ClassBuilder<Tattoo_Store>& c) {
    c.field("Tattoo_GO", &Tattoo_Store::Tattoo_GO)
        .field("Hide", &Tattoo_Store::Hide)
        .field("Show", &Tattoo_Store::Show)
        .field("SwipeCounterTattoo", &Tattoo_Store::SwipeCounterTattoo)
        .field("TattooMesh", &Tattoo_Store::TattooMesh)
        .field("Gold_GO", &Tattoo_Store::Gold_GO)
        .field("Global_Silver", &Tattoo_Store::Global_Silver)
        .field("BeepSoundGO", &Tattoo_Store::BeepSoundGO)
        .field("Short_Price_Text_Gold", &Tattoo_Store::Short_Price_Text_Gold)
        .field("Short_Price_Text_Silver", &Tattoo_Store::Short_Price_Text_Silver);
    c.method("Activate_Visual_Store", &Tattoo_Store::Activate_Visual_Store)
        .method("SwipeLeftTattoo", &Tattoo_Store::SwipeLeftTattoo)
        .method("SwipeRightTattoo", &Tattoo_Store::SwipeRightTattoo)
        .method("BuyThisTattoo", &Tattoo_Store::BuyThisTattoo)
        .method("Hide_Show_GOS", &Tattoo_Store::Hide_Show_GOS);
}

ENGINE_REGISTER(Tattoo_Store);

}  // namespace economy
