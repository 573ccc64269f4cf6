#pragma once
// The display of "PermanentBoosts" (pool of permanent boosts not yet given to a fighter) on the
// Text of its own object.
#include <string>

#include "economy/CounterDisplay.h"

namespace economy {

class GlobalPermanentBoost : public CounterDisplay {
  public:
    std::string PermanentBoostsString;
    int StringINt = 0;
    std::string showPermanentBoosts;

    // "PermanentBoosts" -= PermanentBoosts_Cost, then shows it; 0 refreshes from the store.
    void CalcPermanentBoosts(int PermanentBoosts_Cost);

    const char* counterKey() const override { return "PermanentBoosts"; }

    static void Reflect(engine::ClassBuilder<GlobalPermanentBoost>& c);

  protected:
    TextFields textFields() override {
        return {&PermanentBoostsString, &StringINt, &showPermanentBoosts};
    }
};

}  // namespace economy
