#pragma once
// What the five counter displays share (GlobalGoldScript, GlobalExpScript,
// GlobalAbillityPoints, GlobalPermanentBoost, GlobalTrainingTickets). A display sits on an
// object with a Text widget and shows one stored key with "." between digit groups. The store
// is the only truth: a display keeps nothing between calls but the texts it last built.
#include <string>

#include "platform/core/Component.h"

namespace economy {

class CounterDisplay : public engine::Behaviour {
  public:
    // Before the first frame: reads the key and shows it (writes nothing).
    void Start() override;

    // The stored key this display shows.
    virtual const char* counterKey() const = 0;
    int balance() const;
    // The spend-and-show operation behind CalcGold and its twins: key = stored value - cost,
    // written back at once, then shown. 0 only refreshes; a negative cost raises the balance.
    // There is no lower bound: callers test the balance first (see Purchase.h).
    void spendAndShow(int cost);

  protected:
    // The display's three texts: the decimal text of the balance, its length, the shown text.
    struct TextFields {
        std::string* decimal;
        int* length;
        std::string* shown;
    };
    virtual TextFields textFields() = 0;

  private:
    void show(int value);
};

}  // namespace economy
