#pragma once
// The display of "Silver" (silver balance) on the Text of its own object.
#include <string>

#include "economy/CounterDisplay.h"

namespace economy {

class GlobalExpScript : public CounterDisplay {
  public:
    std::string SilverString;
    int StringINt = 0;
    std::string showSilver;

    // "Silver" -= Silver_Cost, then shows it; 0 refreshes from the store.
    void CalcSilver(int Silver_Cost);

    const char* counterKey() const override { return "Silver"; }

    static void Reflect(engine::ClassBuilder<GlobalExpScript>& c);

  protected:
    TextFields textFields() override { return {&SilverString, &StringINt, &showSilver}; }
};

}  // namespace economy
