#pragma once
// The display of "AbillityPoints" (ability points) on the Text of its own object.
#include <string>

#include "economy/CounterDisplay.h"

namespace economy {

class GlobalAbillityPoints : public CounterDisplay {
  public:
    std::string AbillityPointsString;
    int StringINt = 0;
    std::string showAbillityPoints;

    // "AbillityPoints" -= AbillityPoints_Cost, then shows it; 0 refreshes from the store.
    void CalcAbillityPoints(int AbillityPoints_Cost);

    const char* counterKey() const override { return "AbillityPoints"; }

    static void Reflect(engine::ClassBuilder<GlobalAbillityPoints>& c);

  protected:
    TextFields textFields() override {
        return {&AbillityPointsString, &StringINt, &showAbillityPoints};
    }
};

}  // namespace economy
