/*
 * Binds the shared cosmetic store functions to the gloves' own lists, widgets and preview model.
 * Awake fills the lists, opening the panel picks an item or the sold-out state, and the swipe and
 * buy methods then work on the same available list and counter. Each call gets a freshly built
 * view of the widgets.
 */
#include "economy/Gloves_Store.h"

#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Widgets.h"

namespace economy {

const cosmetics::Catalogue Gloves_Store::kCatalogue{"Gloves_Store", "GlovesPrefab", kOwnershipList, false};

// The view holds raw pointers, two of them to this component's own Hide and Show vectors, so it is
// built for each call and must not be kept beyond the component's life.
cosmetics::View Gloves_Store::view() {
    cosmetics::View v{Short_Price_Text_Gold.get(), Short_Price_Text_Silver.get(), &Hide, &Show, {}};
    v.preview.renderer = GlovesMesh.get();
    v.preview.property = "_MainTex";
    v.preview.textureFolder = "Gloves/";
    return v;
}

void Gloves_Store::Awake() { cosmetics::BuildLists(kCatalogue, ALL_Gloves_Prefab, ALL_AvaibleGloves, SavedString); }

// An empty list goes to the sold-out state instead of a step, as there is no item to show. Awake
// must have built the list before this test means anything.
void Gloves_Store::Activate_Visual_Store() {
    if (Gloves_GO) Gloves_GO->setActive(true);
    if (soldOut())
        Hide_Show_GOS();
    else
        SwipeLeftGloves();
}

void Gloves_Store::SwipeLeftGloves() { cosmetics::Step(view(), ALL_AvaibleGloves, SwipeCounterGloves, -1); }

void Gloves_Store::SwipeRightGloves() { cosmetics::Step(view(), ALL_AvaibleGloves, SwipeCounterGloves, +1); }

void Gloves_Store::BuyThisGloves() {
    const cosmetics::Wallet w{Gold_GO.get(), Global_Silver.get(), BeepSoundGO.get(), gameObject()};
    cosmetics::Buy(kCatalogue, view(), w, ALL_AvaibleGloves, SwipeCounterGloves);
}

// Applies the sold-out state without checking the list; the caller decides when it is due.
void Gloves_Store::Hide_Show_GOS() { cosmetics::SetSoldOut(view()); }

void Gloves_Store::Reflect(engine::ClassBuilder<Gloves_Store>& c) {
    c.field("Gloves_GO", &Gloves_Store::Gloves_GO)
        .field("Hide", &Gloves_Store::Hide)
        .field("Show", &Gloves_Store::Show)
        .field("SwipeCounterGloves", &Gloves_Store::SwipeCounterGloves)
        .field("GlovesMesh", &Gloves_Store::GlovesMesh)
        .field("Gold_GO", &Gloves_Store::Gold_GO)
        .field("Global_Silver", &Gloves_Store::Global_Silver)
        .field("BeepSoundGO", &Gloves_Store::BeepSoundGO)
        .field("Short_Price_Text_Gold", &Gloves_Store::Short_Price_Text_Gold)
        .field("Short_Price_Text_Silver", &Gloves_Store::Short_Price_Text_Silver);
    c.method("Activate_Visual_Store", &Gloves_Store::Activate_Visual_Store)
        .method("SwipeLeftGloves", &Gloves_Store::SwipeLeftGloves)
        .method("SwipeRightGloves", &Gloves_Store::SwipeRightGloves)
        .method("BuyThisGloves", &Gloves_Store::BuyThisGloves)
        .method("Hide_Show_GOS", &Gloves_Store::Hide_Show_GOS);
}

ENGINE_REGISTER(Gloves_Store);

}  // namespace economy
