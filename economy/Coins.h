#pragma once
// The legacy coin component: one field and no behaviour. "Coins" itself is a stored integer
// that nothing in the game raises; the quick-fight screen's fighter unlock spends it.
#include "platform/core/Component.h"

namespace economy {

class Coins : public engine::Behaviour {
  public:
    int CurrentCoins = 0;

    void CalcCoins(int addBoost);

    static void Reflect(engine::ClassBuilder<Coins>& c);
};

}  // namespace economy
