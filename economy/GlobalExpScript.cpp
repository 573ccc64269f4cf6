/*
 * Routes a silver cost into the shared counter display, which uses this class's key and text
 * fields.
 */
#include "economy/GlobalExpScript.h"

#include "platform/core/Fields.h"

namespace economy {

void GlobalExpScript::CalcSilver(int Silver_Cost) { spendAndShow(Silver_Cost); }

// A button names its method as text, so this string must stay as callers spell it.
void GlobalExpScript::Reflect(engine::ClassBuilder<GlobalExpScript>& c) {
    c.method("CalcSilver", &GlobalExpScript::CalcSilver);
    c.field("SilverString", &GlobalExpScript::SilverString)
        .field("StringINt", &GlobalExpScript::StringINt)
        .field("showSilver", &GlobalExpScript::showSilver);
}

ENGINE_REGISTER(GlobalExpScript);

}  // namespace economy
