/*
 * Offers the fighters not yet owned, one at a time, for gold or for a rewarded video. Start builds
 * AllAvaibleFighters, the swipes move Player1Counter round it and CreatePlayer1 shows the entry.
 * BuyFighter goes straight to grant when paying with gold; on the video path it only remembers the
 * name, and VideoGetFinalCC calls grant later. grant records ownership, drops the fighter from the
 * list and swipes to another. soldOut guards opening, swiping and buying, and also switches the
 * panels.
 */
#include "economy/Store_Fighter.h"

#include <algorithm>

#include "economy/GlobalGoldScript.h"
#include "economy/Purchase.h"
#include "fighters/AppearanceApplier.h"
#include "fighters/FighterRecord.h"
#include "fighters/SelectionPreview.h"
#include "framework/AdComponent.h"
#include "platform/base/Log.h"
#include "platform/core/Fields.h"
#include "platform/core/Resources.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Transform.h"
#include "platform/ui/Widgets.h"

namespace economy {

using modes::SelectionPreview;

void Store_Fighter::Start() {
    AllFighters.clear();
    AllAvaibleFighters.clear();
    for (fighters::FighterStats* t : engine::Resources::LoadAll<fighters::FighterStats>("Fighters"))
        AllFighters.emplace_back(t);
    // An entry is offered when it is set, marked for the store and not yet owned. Ownership is
    // consulted only here; later purchases leave the list through grant.
    for (const auto& t : AllFighters)
        if (t && t->Avaible_Store && !fighters::FighterOwnership::Has(t->Name))
            AllAvaibleFighters.push_back(t);
    Player1Counter = 0;
    // The check must come first: at(0) on an empty list would throw.
    if (!soldOut()) CreatePlayer1(AllAvaibleFighters.at(0)->Name, Player1GO.get());
}

// More than a test: each call also toggles the sold-out and offer objects and, once the list is
// empty, destroys the preview body.
bool Store_Fighter::soldOut() {
    const bool empty = AllAvaibleFighters.empty();
    if (SoldOut_GO) SoldOut_GO->setActive(empty);
    if (Offer_GO) Offer_GO->setActive(!empty);
    if (empty && PreviousPlayer1GO) {
        engine::Object::Destroy(PreviousPlayer1GO.get());
        // Cleared so that a repeated call on an empty list does not destroy the same body twice.
        PreviousPlayer1GO = nullptr;
    }
    return empty;
}

void Store_Fighter::CreatePlayer1(const std::string& Player_To_Load, engine::GameObject* Player_GO) {
    // Fetched by path, so the resource under "Fighters/" must be named exactly like the fighter's
    // Name, which the callers pass.
    auto* fighter = engine::Resources::Load<fighters::FighterStats>("Fighters/" + Player_To_Load);
    if (!fighter) {
        engine::Log::Warning("Store_Fighter: no fighter " + Player_To_Load);
        return;
    }
    // The template itself holds the values shown; nothing here changes them.
    Script_Prefab_Player1 = fighter;
    if (Player_GO)
        Player_GO->transform()->setLocalScale(
            engine::Vector3(30.0f, static_cast<float>(fighter->Height) * 0.16438356f, 30.0f));
    SelectionPreview::SetSprite(Player1WeightClassImage, "Weights/" + fighter->WeightClassString);
    SelectionPreview::SetText(PlayerName_Text, fighter->ShownName + " " + fighter->Surname);
    SelectionPreview::SetText(Country_Text, fighter->CountryName);
    SelectionPreview::SetText(StartPrice_Text, std::to_string(fighter->Price));
    SelectionPreview::SetText(EndPrice_Text, kVideoPriceText);
    SelectionPreview::SetText(FightingStyle_Text, fighter->FightinStyle_String);
    const float strength =
        fighter->Health + fighter->Power + fighter->Speed + fighter->Stamina + fighter->Defense;
    // The start figure is a tenth of the sum, cut to a whole number: a sum of 417 shows 41 here
    // and 417 as the end figure.
    SelectionPreview::SetText(TotalStartStrength, std::to_string(static_cast<int>(strength / 10)));
    SelectionPreview::SetText(TotalEndStrength, std::to_string(static_cast<int>(strength)));
    SelectionPreview::ReplaceBody(PreviousPlayer1GO, Player_GO, *fighter,
                                  fighters::AppearanceVariant::Store_Fighter, "SelectionAnimP1");
    engine::StoredSettings::SetString("Player1", fighter->Name);
}

void Store_Fighter::SwipeLeft() {
    if (soldOut()) return;
    --Player1Counter;
    // Left of the first entry comes the last: with 5 on offer, 0 becomes -1 and then 4.
    if (Player1Counter < 0) Player1Counter = static_cast<int>(AllAvaibleFighters.size()) - 1;
    CreatePlayer1(AllAvaibleFighters.at(static_cast<size_t>(Player1Counter))->Name, Player1GO.get());
}

void Store_Fighter::SwipeRight() {
    if (soldOut()) return;
    ++Player1Counter;
    if (Player1Counter > static_cast<int>(AllAvaibleFighters.size()) - 1) Player1Counter = 0;
    CreatePlayer1(AllAvaibleFighters.at(static_cast<size_t>(Player1Counter))->Name, Player1GO.get());
}

void Store_Fighter::BuyFighter(int finalValues) {
    if (soldOut()) return;
    if (Player1Counter < 0 || Player1Counter >= static_cast<int>(AllAvaibleFighters.size())) return;
    fighters::FighterStats* fighter = AllAvaibleFighters.at(static_cast<size_t>(Player1Counter)).get();
    // Zero means paying with gold; any other value means the video, whose reward arrives later
    // through VideoGetFinalCC.
    if (finalValues != 0) {
        // The name is kept rather than the index, since a swipe before the reward moves
        // Player1Counter.
        VideoFighter = fighter->Name;
        Tarnwell::AdComponent* ad = Tarnwell::AdComponent::Current();
        if (!ad) {
            engine::Log::Warning("Store_Fighter: no advert service; no video");
            return;
        }
        ad->ShowRewardedVideoAd({engine::MethodArg(std::string(kVideoCode))});
        return;
    }
    const int gold = engine::StoredSettings::GetInt("Gold");
    if (!(gold > fighter->Price)) {
        NotEnoughMoney(BeepSound.get());
        return;
    }
    grant(static_cast<size_t>(Player1Counter), false);
}

void Store_Fighter::VideoGetFinalCC() {
    const std::string name = VideoFighter;
    // Emptied before the search, so a second reward call without a new request finds no name and
    // grants nothing.
    VideoFighter.clear();
    // Searched by name because the list may have changed since the request; a fighter bought for
    // gold meanwhile is no longer in it and ends in the warning.
    auto it = std::find_if(AllAvaibleFighters.begin(), AllAvaibleFighters.end(),
                           [&](const auto& t) { return t && t->Name == name; });
    if (name.empty() || it == AllAvaibleFighters.end()) {
        engine::Log::Warning("Store_Fighter: a video reward with no fighter waiting for it ('" +
                             name + "'); nothing granted");
        return;
    }
    grant(static_cast<size_t>(it - AllAvaibleFighters.begin()), true);
}

void Store_Fighter::grant(size_t index, bool finalValues) {
    fighters::FighterStats* fighter = AllAvaibleFighters.at(index).get();
    const std::string name = fighter->Name;
    fighters::FighterOwnership::Add(name);
    engine::StoredSettings::SetString("Current_Career_Fighter", name);
    engine::StoredSettings::SetString("Player1", name);
    fighters::WriteRecord(*fighter, name, fighters::RecordWriterVariant::Full, finalValues);
    // A video purchase skips CalcGold, so no price is handed on.
    if (!finalValues && GlobalGold_GO)
        if (auto* gold = GlobalGold_GO->getComponent<GlobalGoldScript>()) gold->CalcGold(fighter->Price);
    PlaySuccessSound(gameObject());
    engine::Log::Info("Store_Fighter: bought " + name + (finalValues ? " by video" : " for gold"));
    // Removal keeps the list in step with ownership without loading the fighters again.
    AllAvaibleFighters.erase(AllAvaibleFighters.begin() + static_cast<long>(index));
    // SwipeLeft then picks the next preview and handles an emptied list through soldOut. Buying
    // index 0 sets -1 here; with fighters left, SwipeLeft makes it -2 and wraps to the last entry.
    Player1Counter = static_cast<int>(index) - 1;
    SwipeLeft();
}

void Store_Fighter::Reflect(engine::ClassBuilder<Store_Fighter>& c) {
    c.field("Player1GO", &Store_Fighter::Player1GO)
        .field("Player1Counter", &Store_Fighter::Player1Counter)
        .field("Player1WeightClassImage", &Store_Fighter::Player1WeightClassImage)
        .field("PlayerName_Text", &Store_Fighter::PlayerName_Text)
        .field("Country_Text", &Store_Fighter::Country_Text)
        .field("FightingStyle_Text", &Store_Fighter::FightingStyle_Text)
        .field("StartPrice_Text", &Store_Fighter::StartPrice_Text)
        .field("EndPrice_Text", &Store_Fighter::EndPrice_Text)
        .field("TotalStartStrength", &Store_Fighter::TotalStartStrength)
        .field("TotalEndStrength", &Store_Fighter::TotalEndStrength)
        .field("GlobalGold_GO", &Store_Fighter::GlobalGold_GO)
        .field("BeepSound", &Store_Fighter::BeepSound)
        .field("SoldOut_GO", &Store_Fighter::SoldOut_GO)
        .field("Offer_GO", &Store_Fighter::Offer_GO);
    c.method("SwipeLeft", &Store_Fighter::SwipeLeft)
        .method("SwipeRight", &Store_Fighter::SwipeRight)
        .method("BuyFighter", &Store_Fighter::BuyFighter)
        .method("VideoGetFinalCC", &Store_Fighter::VideoGetFinalCC);
}

ENGINE_REGISTER(Store_Fighter);

}  // namespace economy
