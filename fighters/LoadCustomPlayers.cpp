/*
 * Turns the owned fighter templates into live instances and passes them to the screens on the same
 * object. Awake does it all in one pass: it lists the templates, filters them by ownership, then
 * instantiates each one, reads its record into it and offers it to every screen. The screens get
 * their closing call only after the last fighter.
 */
#include "fighters/LoadCustomPlayers.h"

#include "fighters/FighterRecord.h"
#include "fighters/FighterStats.h"
#include "fighters/OwnedFightersScreen.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/base/Log.h"
#include "platform/core/Resources.h"
#include "platform/storage/SaveFileStore.h"

namespace fighters {

void LoadCustomPlayers::Awake() {
    for (engine::GameObject* t : engine::Resources::LoadAll<engine::GameObject>("Fighters"))
        All_MY_Fighters.emplace_back(t);
    for (const auto& t : All_MY_Fighters) {
        // Null handles and objects without FighterStats stop here, which lets the later loop use
        // the component unchecked.
        const FighterStats* stats = t ? t->getComponent<FighterStats>() : nullptr;
        if (stats && FighterOwnership::Has(stats->Name)) All_MY_Avaible_Fighters.push_back(t);
    }

    std::vector<OwnedFightersScreen*> screens;
    for (const auto& c : gameObject()->components())
        if (auto* screen = dynamic_cast<OwnedFightersScreen*>(c.get())) screens.push_back(screen);
    engine::Engine& engine = engine::Engine::current();

    for (const auto& owned : All_MY_Avaible_Fighters) {
        const std::string name = owned->getComponent<FighterStats>()->Name;
        // The template is loaded again by its Name, so its asset in "Fighters" must carry that
        // same name.
        auto* source = engine::Resources::Load<engine::GameObject>("Fighters/" + name);
        if (!source || !source->getComponent<FighterStats>()) {
            engine::Log::Warning("LoadCustomPlayers: the owned fighter " + name +
                                 " has no template \"Fighters/" + name + "\"; it is left out");
            continue;
        }
        // Created without a parent, so the loader's place is copied over explicitly.
        engine::GameObject* instance = engine.instantiate(*source, nullptr);
        instance->transform()->setPosition(transform()->position());
        instance->transform()->setRotation(transform()->rotation());
        auto* stats = instance->getComponent<FighterStats>();
        try {
            // The record is read before the instance is listed or shown to a screen, so a failed
            // read only has to destroy the instance. After such a skip this list is shorter than
            // All_MY_Avaible_Fighters, and equal indices may no longer mean the same fighter.
            ReadRecord(*stats, name, RecordReaderVariant::Full);
        } catch (const engine::SaveFileError& e) {
            // Owned fighters always have whole records; one that does not is not offered,
            // so that the others still reach the screens.
            engine::Log::Warning("LoadCustomPlayers: the record of the owned fighter " + name +
                                 " cannot be read (" + e.what() + "); it is left out");
            engine::Object::Destroy(instance);
            continue;
        }
        All_MY_Avaible_CustomFighters.emplace_back(instance);
        for (OwnedFightersScreen* screen : screens) screen->AddOwnedFighter(instance, *stats);
    }
    // Runs even when no fighter was added, so a screen must cope with empty lists.
    for (OwnedFightersScreen* screen : screens) screen->OwnedFightersLoaded();
}

void LoadCustomPlayers::Reflect(engine::ClassBuilder<LoadCustomPlayers>& c) {
    c.field("All_MY_Fighters", &LoadCustomPlayers::All_MY_Fighters)
        .field("All_MY_Avaible_Fighters", &LoadCustomPlayers::All_MY_Avaible_Fighters)
        .field("All_MY_Avaible_CustomFighters", &LoadCustomPlayers::All_MY_Avaible_CustomFighters);
}

ENGINE_REGISTER(LoadCustomPlayers);

}  // namespace fighters
