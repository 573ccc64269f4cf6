/*
 * Registers a component whose one method does nothing and whose field stays available through
 * reflection.
 */
#include "economy/Coins.h"

#include "platform/core/Fields.h"

namespace economy {

void Coins::CalcCoins(int) {}

void Coins::Reflect(engine::ClassBuilder<Coins>& c) {
    c.method("CalcCoins", &Coins::CalcCoins);
    c.field("CurrentCoins", &Coins::CurrentCoins);
}

ENGINE_REGISTER(Coins);

}  // namespace economy
