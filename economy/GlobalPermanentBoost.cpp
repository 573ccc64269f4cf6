/*
 * Routes a cost to the shared counter display, which takes the key and the three text fields from
 * this class's overrides.
 */
#include "economy/GlobalPermanentBoost.h"

#include "platform/core/Fields.h"

namespace economy {

void GlobalPermanentBoost::CalcPermanentBoosts(int PermanentBoosts_Cost) {
    spendAndShow(PermanentBoosts_Cost);
}

// Names are registered as text, so the compiler will not catch a mismatch with a button's method
// name.
void GlobalPermanentBoost::Reflect(engine::ClassBuilder<GlobalPermanentBoost>& c) {
    c.method("CalcPermanentBoosts", &GlobalPermanentBoost::CalcPermanentBoosts);
    c.field("PermanentBoostsString", &GlobalPermanentBoost::PermanentBoostsString)
        .field("StringINt", &GlobalPermanentBoost::StringINt)
        .field("showPermanentBoosts", &GlobalPermanentBoost::showPermanentBoosts);
}

ENGINE_REGISTER(GlobalPermanentBoost);

}  // namespace economy
