/*
 * Sells the previewed fighter for coins. UnlockFighterFunc settles every refusal before it writes
 * anything, then takes the coins, plays the effect and sound, records the ownership and finally
 * switches the panels by name.
 */
#include "modes/UnlockFighter.h"

#include <string>

#include "economy/Purchase.h"
#include "fighters/FighterRecord.h"
#include "fighters/FighterStats.h"
#include "fighters/SelectionPreview.h"
#include "modes/SelectionScene.h"
#include "platform/core/Fields.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Widgets.h"

namespace modes {

void UnlockFighter::UnlockFighterFunc() {
    auto* selection = Selection_GO ? Selection_GO->getComponent<SelectionScene>() : nullptr;
    fighters::FighterStats* fighter = selection ? selection->Script_Prefab_Player1.raw() : nullptr;
    // With no selection scene or no previewed fighter the button does nothing, without even the
    // refusal sound.
    if (!fighter) return;

    const int coins = engine::StoredSettings::GetInt("Coins");
    const int price = fighter->Price;
    // Ownership is tested both by the fighter's own flag and by its saved name. Since fewer coins
    // than the price are refused here, the balance computed below cannot go negative.
    if (coins < price || fighter->YourFighter || fighters::FighterOwnership::Has(fighter->Name)) {
        economy::PlayRefusalSound(gameObject());
        return;
    }

    const int left = coins - price;
    SelectionPreview::SetText(Coins_Text, std::to_string(left));
    engine::StoredSettings::SetInt("Coins", left);

    economy::RestartEffect(SequenceGO.get());
    Player_UnlockSound();

    // Once the name is added, another press fails the ownership test above before any coins are
    // taken.
    fighters::FighterOwnership::Add(fighter->Name);
    fighters::WriteRecord(*fighter, fighter->Name, fighters::RecordWriterVariant::RewardBox);

    SelectionPreview::CallByName(gameObject(), "Show");
}

void UnlockFighter::Player_UnlockSound() {
    auto* source = getComponent<engine::AudioSource>();
    if (!source) return;
    source->setClip(Unlock_Sound.get());
    source->Play();
}

void UnlockFighter::Reflect(engine::ClassBuilder<UnlockFighter>& c) {
    c.field("Coins_Text", &UnlockFighter::Coins_Text)
        .field("Selection_GO", &UnlockFighter::Selection_GO)
        .field("SequenceGO", &UnlockFighter::SequenceGO)
        .field("Unlock_Sound", &UnlockFighter::Unlock_Sound)
        .field("Player1GO", &UnlockFighter::Player1GO);
    c.method("UnlockFighterFunc", &UnlockFighter::UnlockFighterFunc)
        .method("Player_UnlockSound", &UnlockFighter::Player_UnlockSound);
}

ENGINE_REGISTER(UnlockFighter);

}  // namespace modes
