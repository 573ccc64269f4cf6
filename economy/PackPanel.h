#pragma once
// What the four pack panels share (Abilities_Store, TicketScript, Boost_Script_Store,
// PermanentBoost): one pack of an authored list on show at a time, browsed with wrap-around,
// bought with one currency and credited to one counter. Each panel keeps its own field names
// and calls these with them.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace engine {
class Text;
}

namespace economy {

class CounterDisplay;

namespace packs {

// Drops what the content got wrong, each with a warning naming the panel: a pack with a
// negative price or amount, and prices without a pack behind them. Prices beyond the pack
// list would index nothing; packs beyond the price list are never offered.
void CheckLists(const std::string& panel, std::vector<int>& prices, std::vector<int>& packs);

// The previous or next index of a list of `count` entries, wrapping at both ends.
int Previous(int counter, size_t count);
int Next(int counter, size_t count);

// Price text = the price at `counter`, count text = "X" + the pack amount; nothing for an
// empty price list.
void Show(const std::vector<int>& prices, const std::vector<int>& packs, int counter,
          engine::Text* countText, engine::Text* priceText);

struct Purchase {
    const char* currencyKey;          // "Gold" or "Silver"
    engine::GameObject* currencyObject;  // carries the currency's display
    const char* counterKey;           // the counter credited
    engine::GameObject* beepSound;    // the refusal sound
    engine::GameObject* successSound;  // the panel's own object
};

// The buy button: pays the price at `counter` through the currency display and adds the pack
// to the counter key, read afresh. A balance equal to the price pays. Too little currency:
// the stores' refusal. True when bought; the caller refreshes its counter display.
bool Buy(const Purchase& p, const std::vector<int>& prices, const std::vector<int>& packs,
         int counter);

}  // namespace packs
}  // namespace economy
