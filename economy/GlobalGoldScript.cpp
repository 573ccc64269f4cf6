/*
 * Routes a gold cost into the shared counter display, using this class's key and text fields.
 */
#include "economy/GlobalGoldScript.h"

#include "platform/core/Fields.h"

namespace economy {

void GlobalGoldScript::CalcGold(int Gold_Cost) { spendAndShow(Gold_Cost); }

// Lookups by name depend on these strings, so a renamed member needs its users changed too.
void GlobalGoldScript::Reflect(engine::ClassBuilder<GlobalGoldScript>& c) {
    c.method("CalcGold", &GlobalGoldScript::CalcGold);
    c.field("GoldString", &GlobalGoldScript::GoldString)
        .field("StringINt", &GlobalGoldScript::StringINt)
        .field("showGold", &GlobalGoldScript::showGold);
}

ENGINE_REGISTER(GlobalGoldScript);

}  // namespace economy
