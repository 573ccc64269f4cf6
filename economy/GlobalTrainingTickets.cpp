/*
 * Routes a ticket cost to the shared counter display, which takes the key and the three text
 * fields from this class's overrides.
 */
#include "economy/GlobalTrainingTickets.h"

#include "platform/core/Fields.h"

namespace economy {

void GlobalTrainingTickets::CalcTrainingTickets(int TrainingTickets_Cost) {
    spendAndShow(TrainingTickets_Cost);
}

// Names are registered as text, so the compiler will not catch a mismatch with a button's method
// name.
void GlobalTrainingTickets::Reflect(engine::ClassBuilder<GlobalTrainingTickets>& c) {
    c.method("CalcTrainingTickets", &GlobalTrainingTickets::CalcTrainingTickets);
    c.field("TrainingTicketsString", &GlobalTrainingTickets::TrainingTicketsString)
        .field("StringINt", &GlobalTrainingTickets::StringINt)
        .field("showTrainingTickets", &GlobalTrainingTickets::showTrainingTickets);
}

ENGINE_REGISTER(GlobalTrainingTickets);

}  // namespace economy
