/*
 * Sells each coach once for gold and remembers the sale as a save tag named after the style
 * object. Start turns the saved tags into the Owned_Coach flags and swaps the offers for owned
 * marks; Buy_Coach_Store then checks those flags, charges the stored gold, saves the tag and makes
 * the same swap. AllSyles, Owned_Coach, OwnedText and Coaches share one index, so their entries
 * must stay in the same order.
 */
#include "economy/BuyCoach.h"

#include "economy/Counters.h"
#include "economy/GlobalGoldScript.h"
#include "economy/Purchase.h"
#include "fighters/Fighting_Styles.h"
#include "platform/base/Log.h"
#include "platform/core/Fields.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"

namespace economy {

std::string BuyCoach::CoachTag(const std::string& styleName) {
    return std::string(kFile) + "?tag=" + styleName;
}

// Skips an index outside the list and an unset entry, so OwnedText and Coaches may be shorter than
// AllSyles.
void BuyCoach::setActive(std::vector<engine::Handle<engine::GameObject>>& list, int i, bool on) {
    if (i >= 0 && i < static_cast<int>(list.size()) && list[static_cast<size_t>(i)])
        list[static_cast<size_t>(i)]->setActive(on);
}

void BuyCoach::Start() {
    Owned_Coach.clear();
    for (size_t i = 0; i < AllSyles.size(); ++i) {
        // An unset style still gets an entry, as not owned; leaving it out would shift the flags
        // of the coaches after it.
        const bool owned = AllSyles[i] && engine::SaveFiles::Exists(CoachTag(AllSyles[i]->name()));
        Owned_Coach.push_back(owned);
        if (owned) {
            setActive(OwnedText, static_cast<int>(i), true);
            setActive(Coaches, static_cast<int>(i), false);
        }
    }
}

void BuyCoach::Buy_Coach_Store(int CoachInt) {
    // Owned_Coach is filled by Start, so a call made before that ends here with the warning.
    if (CoachInt < 0 || CoachInt >= static_cast<int>(AllSyles.size()) ||
        CoachInt >= static_cast<int>(Owned_Coach.size()) || !AllSyles[static_cast<size_t>(CoachInt)]) {
        engine::Log::Warning("BuyCoach: no coach " + std::to_string(CoachInt));
        return;
    }
    const size_t i = static_cast<size_t>(CoachInt);
    if (Owned_Coach[i]) {
        PlayRefusalSound(BeepSoundGO.get());
        return;
    }
    engine::GameObject* style = AllSyles[i].get();
    auto* styles = style->getComponent<fighters::Fighting_Styles>();
    const int price = styles ? styles->SilverPrice : 0;
    const int gold = engine::StoredSettings::GetInt("Gold");
    // A price equal to the balance is accepted: 300 gold buys a coach at 300 and leaves 0.
    if (price < 0 || gold < price) {
        if (price < 0) engine::Log::Warning("BuyCoach: " + style->name() + " has a negative price");
        NotEnoughMoney(BeepSoundGO.get());
        return;
    }
    engine::StoredSettings::SetInt("Gold", gold - price);
    // The gold is already charged, so the display gets a cost of 0 and only refreshes; passing the
    // price would charge it twice.
    if (GlobalGoldGO)
        if (auto* display = GlobalGoldGO->getComponent<GlobalGoldScript>()) display->CalcGold(0);
    PlaySuccessSound(gameObject());
    setActive(Coaches, CoachInt, false);
    engine::Log::Info("Save: " + style->name());
    engine::SaveFiles::Save(CoachTag(style->name()), style->name());
    // Keeps the flag in step with the tag just saved, so a second press is refused without running
    // Start again.
    Owned_Coach[i] = true;
    setActive(OwnedText, CoachInt, true);
}

void BuyCoach::Reflect(engine::ClassBuilder<BuyCoach>& c) {
    c.field("AllSyles", &BuyCoach::AllSyles)
        .field("OwnedText", &BuyCoach::OwnedText)
        .field("Coaches", &BuyCoach::Coaches)
        .field("GlobalGoldGO", &BuyCoach::GlobalGoldGO)
        .field("BeepSoundGO", &BuyCoach::BeepSoundGO);
    c.method("Buy_Coach_Store", &BuyCoach::Buy_Coach_Store);
}

ENGINE_REGISTER(BuyCoach);

}  // namespace economy
