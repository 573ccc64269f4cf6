#pragma once
// The display of "TrainingTickets" (training tickets) on the Text of its own object.
#include <string>

#include "economy/CounterDisplay.h"

namespace economy {

class GlobalTrainingTickets : public CounterDisplay {
  public:
    std::string TrainingTicketsString;
    int StringINt = 0;
    std::string showTrainingTickets;

    // "TrainingTickets" -= TrainingTickets_Cost, then shows it; 0 refreshes from the store.
    void CalcTrainingTickets(int TrainingTickets_Cost);

    const char* counterKey() const override { return "TrainingTickets"; }

    static void Reflect(engine::ClassBuilder<GlobalTrainingTickets>& c);

  protected:
    TextFields textFields() override {
        return {&TrainingTicketsString, &StringINt, &showTrainingTickets};
    }
};

}  // namespace economy
