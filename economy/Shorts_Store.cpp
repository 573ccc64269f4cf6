/*
 * Sells shorts by binding this screen's widgets, lists and counter to the shared cosmetics
 * functions, which do the listing, stepping and buying. Awake builds the lists,
 * Activate_Visual_Store opens the panel, and the swipe and buy buttons then work on the same
 * ALL_AvaibleShorts and SwipeCounterShorts. Each call gets a freshly built view, so changed
 * handles are picked up.
 */
#include "economy/Shorts_Store.h"

#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Widgets.h"

namespace economy {

const cosmetics::Catalogue Shorts_Store::kCatalogue{"Shorts_Store", "ShortsPrefab", kOwnershipList, true};

cosmetics::View Shorts_Store::view() {
    // Hide and Show are passed by address, so the view must not outlive this component; here it is
    // only handed on as a temporary.
    cosmetics::View v{Short_Price_Text_Gold.get(), Short_Price_Text_Silver.get(), &Hide, &Show, {}};
    v.preview.renderer = ShortsMesh.get();
    v.preview.property = "_MainTex";
    v.preview.textureFolder = "Shorts/";
    return v;
}

void Shorts_Store::Awake() { cosmetics::BuildLists(kCatalogue, ALL_Shorts_Prefab, ALL_AvaibleShorts, SavedString); }

void Shorts_Store::Activate_Visual_Store() {
    if (Shorts_GO) Shorts_GO->setActive(true);
    // The panel is switched on first. With stock left, opening goes through a left swipe, so a
    // step of -1 is requested on opening as well.
    if (soldOut())
        Hide_Show_GOS();
    else
        SwipeLeftShorts();
}

void Shorts_Store::SwipeLeftShorts() { cosmetics::Step(view(), ALL_AvaibleShorts, SwipeCounterShorts, -1); }

void Shorts_Store::SwipeRightShorts() { cosmetics::Step(view(), ALL_AvaibleShorts, SwipeCounterShorts, +1); }

void Shorts_Store::BuyThisShort() {
    // The last entry is this screen's own object, separate from the beep object.
    const cosmetics::Wallet w{Gold_GO.get(), Global_Silver.get(), BeepSoundGO.get(), gameObject()};
    cosmetics::Buy(kCatalogue, view(), w, ALL_AvaibleShorts, SwipeCounterShorts);
}

void Shorts_Store::Hide_Show_GOS() { cosmetics::SetSoldOut(view()); }

void Shorts_Store::Reflect(engine::ClassBuilder<Shorts_Store>& c) {
    c.field("Shorts_GO", &Shorts_Store::Shorts_GO)
        .field("Hide", &Shorts_Store::Hide)
        .field("Show", &Shorts_Store::Show)
        .field("SwipeCounterShorts", &Shorts_Store::SwipeCounterShorts)
        .field("ShortsMesh", &Shorts_Store::ShortsMesh)
        .field("Gold_GO", &Shorts_Store::Gold_GO)
        .field("Global_Silver", &Shorts_Store::Global_Silver)
        .field("BeepSoundGO", &Shorts_Store::BeepSoundGO)
        .field("Short_Price_Text_Gold", &Shorts_Store::Short_Price_Text_Gold)
        .field("Short_Price_Text_Silver", &Shorts_Store::Short_Price_Text_Silver);
    c.method("Activate_Visual_Store", &Shorts_Store::Activate_Visual_Store)
        .method("SwipeLeftShorts", &Shorts_Store::SwipeLeftShorts)
        .method("SwipeRightShorts", &Shorts_Store::SwipeRightShorts)
        .method("BuyThisShort", &Shorts_Store::BuyThisShort)
        .method("Hide_Show_GOS", &Shorts_Store::Hide_Show_GOS);
}

ENGINE_REGISTER(Shorts_Store);

}  // namespace economy
