#pragma once
// The display of "Gold" (gold balance) on the Text of its own object.
#include <string>

#include "economy/CounterDisplay.h"

namespace economy {

class GlobalGoldScript : public CounterDisplay {
  public:
    std::string GoldString;
    int StringINt = 0;
    std::string showGold;

    // "Gold" -= Gold_Cost, then shows it; 0 refreshes from the store.
    void CalcGold(int Gold_Cost);

    const char* counterKey() const override { return "Gold"; }

    static void Reflect(engine::ClassBuilder<GlobalGoldScript>& c);

  protected:
    TextFields textFields() override { return {&GoldString, &StringINt, &showGold}; }
};

}  // namespace economy
