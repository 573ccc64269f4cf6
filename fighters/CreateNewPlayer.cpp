/*
 * Runs the one-time setup of a new player: starting settings, the change of old coins into silver,
 * the removal of leftover demo tags, then records and ownership tags for the created fighters.
 * Awake is gated by the stored "VeryFirstTime", while CreateNewFighters can be called without that
 * gate. Both go through CreateFighters, which first sorts the templates into the three slot fields
 * and then writes the missing records from them.
 */
#include "fighters/CreateNewPlayer.h"

#include "fighters/CustomFighter.h"
#include "fighters/FighterRecord.h"
#include "fighters/FighterStats.h"
#include "platform/core/Fields.h"
#include "platform/base/Log.h"
#include "platform/core/Resources.h"
#include "platform/storage/SaveFileStore.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Widgets.h"

namespace fighters {

using engine::SaveFiles::Exists;
namespace Settings = engine::StoredSettings;

void CreateNewPlayer::Awake() {
    if (Settings::GetInt("VeryFirstTime") != 0) return;
    Settings::SetString("Player2", "Dakko");
    Settings::SetInt("Gold", 0);
    Settings::SetInt("AbillityPoints", 0);
    const int coins = Settings::GetInt("Coins");
    // Integer division drops the rest: 110 coins give 11 silver, and 119 also give 11. Below 110
    // "Silver" is not written at all, and "Coins" keeps its value in either case.
    if (coins >= 110) {
        const int silver = coins / 10;
        Settings::SetInt("Silver", silver);
        // The banner and its text are optional: a scene without them still runs the first run.
        if (DemoThankYouBanner) DemoThankYouBanner->setActive(true);
        if (Silver) Silver->setText(std::to_string(silver));
    }
    for (const std::string& demo : DemoFighters) {
        const std::string key = demo + ".txt?tag=" + demo;
        try {
            if (Exists(key)) engine::SaveFiles::Delete(key);
        } catch (const engine::SaveFileError& e) {
            // A name the save library refuses must not stop the first run half-way.
            engine::Log::Warning("CreateNewPlayer: demo fighter \"" + demo + "\" skipped (" +
                                 e.what() + ")");
        }
    }
    Settings::SetString("MenuScene", "Career");
    Settings::SetInt("VeryFirstTime", 1);
    CreateFighters();
    Settings::SetInt("Created_Fighter", 1);
}

void CreateNewPlayer::CreateNewFighters() {
    CreateFighters();
    Settings::SetInt("Created_Fighter", 1);
}

void CreateNewPlayer::CreateFighters() {
    for (engine::GameObject* t : engine::Resources::LoadAll<engine::GameObject>("Fighters"))
        AllFighters.emplace_back(t);

    // Points at the three fields in slot order, so index 0, 1 and 2 mean the same class here as in
    // CustomFighter; another order would write a template's values into the wrong class's record.
    engine::Handle<engine::GameObject>* slots[CustomFighter::kSlots] = {
        &Light_Weight, &Middle_Weight, &Heavy_Weight};
    for (const auto& t : AllFighters) {
        const FighterStats* stats = t ? t->getComponent<FighterStats>() : nullptr;
        if (!stats) continue;
        // Each slot is tried, so a template with two flags fills two fields.
        for (int slot = 0; slot < CustomFighter::kSlots; ++slot)
            if (CustomFighter::IsTemplateFor(*stats, slot)) *slots[slot] = t;
    }

    for (int slot = 0; slot < CustomFighter::kSlots; ++slot) {
        const std::string& name = CustomFighter::NameOfSlot(slot);
        if (Exists(name + ".txt")) continue;
        FighterStats* stats = *slots[slot] ? (*slots[slot])->getComponent<FighterStats>() : nullptr;
        if (!stats) {
            engine::Log::Warning("CreateNewPlayer: \"Fighters\" has no template for " + name +
                                 "; its record and ownership tag are not written");
            continue;
        }
        WriteRecord(*stats, name, RecordWriterVariant::FirstRun);
        // The tag follows the record, and the check avoids adding a name that the ownership list
        // already holds, for instance when only the record file was gone.
        if (!FighterOwnership::Has(name)) FighterOwnership::Add(name);
    }
}

void CreateNewPlayer::Reflect(engine::ClassBuilder<CreateNewPlayer>& c) {
    c.field("AllFighters", &CreateNewPlayer::AllFighters)
        .field("Light_Weight", &CreateNewPlayer::Light_Weight)
        .field("Middle_Weight", &CreateNewPlayer::Middle_Weight)
        .field("Heavy_Weight", &CreateNewPlayer::Heavy_Weight)
        .field("DemoFighters", &CreateNewPlayer::DemoFighters)
        .field("DemoThankYouBanner", &CreateNewPlayer::DemoThankYouBanner)
        .field("Silver", &CreateNewPlayer::Silver);
    c.method("CreateNewFighters", &CreateNewPlayer::CreateNewFighters);
}

ENGINE_REGISTER(CreateNewPlayer);

}  // namespace fighters
