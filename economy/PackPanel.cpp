/*
 * Checks, browses, shows and sells packs held in two parallel lists, where one index picks both
 * the price and the amount. CheckLists has to run first, because the other functions count by the
 * price list alone and rely on a pack behind each price. The index belongs to the caller: Previous
 * and Next return a new one, and Show and Buy read it.
 */
#include "economy/PackPanel.h"

#include "economy/CounterDisplay.h"
#include "economy/Counters.h"
#include "economy/Purchase.h"
#include "platform/base/Log.h"
#include "platform/ui/Widgets.h"

namespace economy::packs {

void CheckLists(const std::string& panel, std::vector<int>& prices, std::vector<int>& packs) {
    if (prices.size() > packs.size()) {
        engine::Log::Warning(panel + ": " + std::to_string(prices.size()) + " prices for " +
                             std::to_string(packs.size()) +
                             " packs; the prices without a pack are not offered");
        // From here prices is never the longer list, so the loop below can index packs by it.
        // Three prices for two packs lose the third price.
        prices.resize(packs.size());
    } else if (prices.size() < packs.size()) {
        engine::Log::Warning(panel + ": " + std::to_string(packs.size()) + " packs for " +
                             std::to_string(prices.size()) +
                             " prices; the packs without a price are not offered");
    }
    // The index moves on only past a kept pair. With prices 100, -5, 300 the second pair is
    // erased, 300 slides to index 1 and is checked next. A negative price must not survive, since
    // subtracting it in Buy would add currency.
    for (size_t i = 0; i < prices.size();) {
        if (prices[i] < 0 || packs[i] < 0) {
            engine::Log::Warning(panel + ": pack " + std::to_string(i) + " has price " +
                                 std::to_string(prices[i]) + " and amount " +
                                 std::to_string(packs[i]) + "; refused");
            prices.erase(prices.begin() + static_cast<long>(i));
            packs.erase(packs.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

// With three entries, 0 becomes -1 and wraps to 2. With none the result is -1, which Show and Buy
// turn away.
int Previous(int counter, size_t count) {
    --counter;
    if (counter < 0) counter = static_cast<int>(count) - 1;
    return counter;
}

int Next(int counter, size_t count) {
    ++counter;
    if (counter > static_cast<int>(count) - 1) counter = 0;
    return counter;
}

void Show(const std::vector<int>& prices, const std::vector<int>& packs, int counter,
          engine::Text* countText, engine::Text* priceText) {
    if (prices.empty() || counter < 0) return;
    if (priceText) priceText->setText(std::to_string(prices.at(counter)));
    if (countText) {
        std::string shown = "X";
        shown += std::to_string(packs.at(counter));
        countText->setText(shown);
    }
}

bool Buy(const Purchase& p, const std::vector<int>& prices, const std::vector<int>& packs,
         int counter) {
    if (prices.empty() || counter < 0 || counter >= static_cast<int>(prices.size())) return false;
    const int price = prices.at(counter);
    if (!CanPay(p.currencyKey, price)) {
        NotEnoughMoney(p.beepSound);
        return false;
    }
    // A display counts only if its key equals the currency being spent; if several match, the last
    // one is used. Without a match the price is taken straight from the counter, so the purchase
    // still goes through.
    CounterDisplay* display = nullptr;
    if (p.currencyObject)
        for (const auto& c : p.currencyObject->components())
            if (auto* d = dynamic_cast<CounterDisplay*>(c.get());
                d && d->counterKey() == std::string(p.currencyKey))
                display = d;
    if (display)
        display->spendAndShow(price);
    else
        AddToCounter(p.currencyKey, -static_cast<long long>(price));
    AddToCounter(p.counterKey, packs.at(counter));
    PlaySuccessSound(p.successSound);
    return true;
}

}  // namespace economy::packs
