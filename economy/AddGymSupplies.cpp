/*
 * Start leaves both counters alone unless dev is set, and otherwise adds to what is already
 * stored.
 */
#include "economy/AddGymSupplies.h"

#include "economy/Counters.h"
#include "platform/core/Engine.h"

namespace economy {

void AddGymSupplies::Start() {
    if (!engine::Engine::current().config().dev) return;
    AddToCounter("TrainingTickets", kTickets);
    AddToCounter("PermanentBoosts", kPermanentBoosts);
}

ENGINE_REGISTER(AddGymSupplies);

}  // namespace economy
