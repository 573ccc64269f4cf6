/*
 * Runs a cosmetic store from catalogue folder to purchase. BuildLists loads the items and keeps
 * those that can still be sold, Step moves the caller's counter through that list and shows price
 * and preview, and Buy charges the item on show, saves its ownership tag and removes it. The
 * caller owns the lists and the counter and passes the same ones to each call, so a counter is
 * valid only for the list it was last stepped through.
 */
#include "economy/CosmeticStore.h"

#include "economy/GlobalExpScript.h"
#include "economy/GlobalGoldScript.h"
#include "economy/Purchase.h"
#include "platform/base/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Widgets.h"

namespace economy::cosmetics {

std::string OwnershipTag(const std::string& listFile, const std::string& nameString) {
    return listFile + "?tag=" + nameString;
}

namespace {

// The stored value of an existing tag, or nothing when it is not a string.
bool readOwned(const std::string& tag, std::string& value) {
    // Load throws when the tag holds something other than a string; catching it here lets one bad
    // tag read as not owned instead of stopping the whole store.
    try {
        value = engine::SaveFiles::Load<std::string>(tag);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Warning("Ownership tag '" + tag + "' is not a name: " + e.what());
        return false;
    }
}

}  // namespace

bool Owns(const std::string& listFile, const std::string& nameString) {
    const std::string tag = OwnershipTag(listFile, nameString);
    std::string value;
    // Exists is tested first so that a tag never written is not loaded, and the stored value must
    // match the name as well.
    return engine::SaveFiles::Exists(tag) && readOwned(tag, value) && value == nameString;
}

// Starts both lists afresh, so it can be called again. `savedString` is not cleared: it carries
// the last ownership value read back to the caller.
void BuildLists(const Catalogue& c, ItemList& all, ItemList& sale, std::string& savedString) {
    all.clear();
    sale.clear();
    for (fighters::SkinScript* item : engine::Resources::LoadAll<fighters::SkinScript>(c.folder))
        all.emplace_back(item);
    for (const auto& handle : all) {
        fighters::SkinScript* item = handle.get();
        if (!item) continue;
        if (c.shortsRules && item->NameString.empty()) continue;
        if (item->Gold_PriceInt < 0 || item->Silver_PriceInt < 0) {
            engine::Log::Warning(std::string(c.store) + ": '" + item->NameString +
                                 "' has a negative price; not sold");
            continue;
        }
        const std::string tag = OwnershipTag(c.listFile, item->NameString);
        std::string value;
        if (!item->NameString.empty() && engine::SaveFiles::Exists(tag) && readOwned(tag, value))
            savedString = value;
        // An owned item is recognised by the value just read: a tag "A" holding "A" sets
        // `savedString` to "A" and drops item "A". Items available from the start are left out as
        // well.
        if (item->AvaibleByStart || item->NameString == savedString) continue;
        if (c.shortsRules && item->NotInStore) continue;
        if (item->NameString.empty()) {
            // Nothing to write an ownership tag under.
            engine::Log::Warning(std::string(c.store) + ": an item without a name is not sold");
            continue;
        }
        sale.push_back(handle);
    }
}

// The two previews are independent: texture stores fill the first three members, hair stores fill
// headBone, and whatever is left null is skipped.
void ShowPreview(const Preview& p, const fighters::SkinScript& item) {
    if (p.renderer && p.property && p.textureFolder) {
        if (engine::Material* m = p.renderer->material())
            m->SetTexture(p.property, engine::Resources::Load<engine::Texture>(
                                          std::string(p.textureFolder) + item.NameString));
    }
    if (p.headBone) {
        // Each child is set on or off by name, so the previously shown one goes off in the same
        // pass.
        for (engine::Transform* child : p.headBone->children())
            child->gameObject()->setActive(child->gameObject()->name() == item.NameString);
    }
}

void SetSoldOut(const View& v) {
    if (v.show)
        for (auto& go : *v.show)
            if (go) go->setActive(true);
    if (v.hide)
        for (auto& go : *v.hide)
            if (go) go->setActive(false);
}

// With 3 items, +1 from counter 2 gives 3 and wraps to 0, and -1 from 0 gives -1 and wraps to 2.
void Step(const View& v, const ItemList& sale, int& counter, int step) {
    const int count = static_cast<int>(sale.size());
    counter += step;
    if (counter < 0) counter = count - 1;
    if (counter > count - 1) counter = 0;
    // Tested before the list is indexed, since an empty list leaves the counter at no valid entry.
    if (sale.empty()) {
        SetSoldOut(v);
        return;
    }
    const fighters::SkinScript* item = sale.at(static_cast<size_t>(counter)).get();
    if (!item) return;
    // A gold price above 0 wins even when a silver price is set too. Buy uses the same test, so
    // the price shown is the price charged.
    const bool gold = item->Gold_PriceInt > 0;
    if (v.goldText) {
        if (gold) v.goldText->setText(std::to_string(item->Gold_PriceInt));
        v.goldText->gameObject()->setActive(gold);
    }
    if (v.silverText) {
        if (!gold) v.silverText->setText(std::to_string(item->Silver_PriceInt));
        v.silverText->gameObject()->setActive(!gold);
    }
    ShowPreview(v.preview, *item);
}

bool Buy(const Catalogue& c, const View& v, const Wallet& w, ItemList& sale, int& counter) {
    // The counter may be out of range before the first Step or after the last item was sold.
    if (sale.empty() || counter < 0 || counter >= static_cast<int>(sale.size())) return false;
    fighters::SkinScript* item = sale.at(static_cast<size_t>(counter)).get();
    if (!item) return false;
    const bool gold = item->Gold_PriceInt > 0;
    const int price = gold ? item->Gold_PriceInt : item->Silver_PriceInt;
    if (!gold && price == 0) return false;  // neither price: not for sale
    const char* key = gold ? "Gold" : "Silver";
    if (!CanPay(key, price)) {
        NotEnoughMoney(w.beepSound);
        return false;
    }
    if (gold) {
        // A display both charges and redraws; without one the stored balance is written directly.
        // Exactly one of the two runs, so the price is taken once.
        auto* d = w.goldObject ? w.goldObject->getComponent<GlobalGoldScript>() : nullptr;
        if (d) d->CalcGold(price);
        else engine::StoredSettings::SetInt(key, engine::StoredSettings::GetInt(key) - price);
    } else {
        auto* d = w.silverObject ? w.silverObject->getComponent<GlobalExpScript>() : nullptr;
        if (d) d->CalcSilver(price);
        else engine::StoredSettings::SetInt(key, engine::StoredSettings::GetInt(key) - price);
    }
    const std::string name = item->NameString;
    engine::SaveFiles::Save(OwnershipTag(c.listFile, name), name);
    PlaySuccessSound(w.successSound);
    sale.erase(sale.begin() + counter);
    // Step adds the 1 back and lands on the item that moved into the gap. Buying B of A, B, C at
    // counter 1 leaves A, C, goes to 0 and steps to 1, which is C; buying C instead wraps round to
    // A.
    --counter;
    if (sale.empty())
        SetSoldOut(v);
    else
        Step(v, sale, counter, +1);
    return true;
}

}  // namespace economy::cosmetics
