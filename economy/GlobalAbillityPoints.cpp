/*
 * Hands the cost to the shared counter display, which works on the key and text fields this class
 * supplies.
 */
#include "economy/GlobalAbillityPoints.h"

#include "platform/core/Fields.h"

namespace economy {

void GlobalAbillityPoints::CalcAbillityPoints(int AbillityPoints_Cost) {
    spendAndShow(AbillityPoints_Cost);
}

// The strings are the names the engine knows the members by, so they must match their users.
void GlobalAbillityPoints::Reflect(engine::ClassBuilder<GlobalAbillityPoints>& c) {
    c.method("CalcAbillityPoints", &GlobalAbillityPoints::CalcAbillityPoints);
    c.field("AbillityPointsString", &GlobalAbillityPoints::AbillityPointsString)
        .field("StringINt", &GlobalAbillityPoints::StringINt)
        .field("showAbillityPoints", &GlobalAbillityPoints::showAbillityPoints);
}

ENGINE_REGISTER(GlobalAbillityPoints);

}  // namespace economy
