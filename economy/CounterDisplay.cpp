/*
 * Reads a stored counter, or spends from it, and rebuilds the three text fields and the widget
 * from the resulting value.
 */
#include "economy/CounterDisplay.h"

#include "economy/Counters.h"
#include "platform/base/Text.h"
#include "platform/ui/Widgets.h"

namespace economy {

void CounterDisplay::Start() { show(balance()); }

int CounterDisplay::balance() const { return CounterValue(counterKey()); }

void CounterDisplay::spendAndShow(int cost) {
    // Widened before negating, because the lowest int has no positive int counterpart.
    show(AddToCounter(counterKey(), -static_cast<long long>(cost)));
}

void CounterDisplay::show(int value) {
    TextFields f = textFields();
    *f.decimal = std::to_string(value);
    *f.length = static_cast<int>(f.decimal->size());
    *f.shown = GroupedCounterText(value);
    if (auto* text = getComponent<engine::Text>()) text->setText(*f.shown);
}

}  // namespace economy
