/*
 * Without the dev setting Start changes nothing; with it, two counters grow while the ability
 * points are overwritten, whatever they were.
 */
#include "economy/AddGold.h"

#include "economy/Counters.h"
#include "platform/core/Engine.h"
#include "platform/core/StoredSettings.h"

namespace economy {

void AddGold::Start() {
    if (!engine::Engine::current().config().dev) return;
    AddToCounter("Silver", 50000);
    AddToCounter("Gold", 1000000);
    engine::StoredSettings::SetInt("AbillityPoints", 500);
}

ENGINE_REGISTER(AddGold);

}  // namespace economy
