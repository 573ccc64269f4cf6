/*
 * Runs the hair store's screen by passing its own lists, counter, labels and wallet objects to the
 * shared cosmetics functions, which do the listing, stepping and buying. Awake fills
 * ALL_AvaibleHairs first. Opening the panel, swiping and buying then share that list and
 * SwipeCounterHairs, so the item bought is the one the counter stands on.
 */
#include "economy/Hair_Store.h"

#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Widgets.h"

namespace economy {

const cosmetics::Catalogue Hair_Store::kCatalogue{"Hair_Store", "HairsPrefab", kOwnershipList, false};

// Built afresh for each call from the handles. It holds raw pointers and the addresses of Hide and
// Show, so it must not outlive the store.
cosmetics::View Hair_Store::view() {
    cosmetics::View v{Short_Price_Text_Gold.get(), Short_Price_Text_Silver.get(), &Hide, &Show, {}};
    v.preview.headBone = HeadPlayer1Bone.get();
    return v;
}

void Hair_Store::Awake() { cosmetics::BuildLists(kCatalogue, ALL_Hairs_Prefab, ALL_AvaibleHairs, SavedString); }

void Hair_Store::Activate_Visual_Store() {
    if (Hairs_GO) Hairs_GO->setActive(true);
    // The empty list is tested first because there would be no item to step to.
    if (soldOut())
        Hide_Show_GOS();
    else
        SwipeLeftHairs();
}

void Hair_Store::SwipeLeftHairs() { cosmetics::Step(view(), ALL_AvaibleHairs, SwipeCounterHairs, -1); }

void Hair_Store::SwipeRightHairs() { cosmetics::Step(view(), ALL_AvaibleHairs, SwipeCounterHairs, +1); }

void Hair_Store::BuyThisHair() {
    // The wallet carries both currency displays, the refusal sound's object and this store's own
    // object.
    const cosmetics::Wallet w{Gold_GO.get(), Global_Silver.get(), BeepSoundGO.get(), gameObject()};
    cosmetics::Buy(kCatalogue, view(), w, ALL_AvaibleHairs, SwipeCounterHairs);
}

void Hair_Store::Hide_Show_GOS() { cosmetics::SetSoldOut(view()); }

void Hair_Store::Reflect(engine::ClassBuilder<Hair_Store>& c) {
    c.field("Hairs_GO", &Hair_Store::Hairs_GO)
        .field("Hide", &Hair_Store::Hide)
        .field("Show", &Hair_Store::Show)
        .field("SwipeCounterHairs", &Hair_Store::SwipeCounterHairs)
        .field("HeadPlayer1Bone", &Hair_Store::HeadPlayer1Bone)
        .field("Gold_GO", &Hair_Store::Gold_GO)
        .field("Global_Silver", &Hair_Store::Global_Silver)
        .field("BeepSoundGO", &Hair_Store::BeepSoundGO)
        .field("Short_Price_Text_Gold", &Hair_Store::Short_Price_Text_Gold)
        .field("Short_Price_Text_Silver", &Hair_Store::Short_Price_Text_Silver);
    c.method("Activate_Visual_Store", &Hair_Store::Activate_Visual_Store)
        .method("SwipeLeftHairs", &Hair_Store::SwipeLeftHairs)
        .method("SwipeRightHairs", &Hair_Store::SwipeRightHairs)
        .method("BuyThisHair", &Hair_Store::BuyThisHair)
        .method("Hide_Show_GOS", &Hair_Store::Hide_Show_GOS);
}

ENGINE_REGISTER(Hair_Store);

}  // namespace economy
