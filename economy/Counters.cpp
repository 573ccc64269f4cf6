/*
 * Reads, changes and formats stored integer counters; changes are summed in long long and clamped
 * before they are written.
 */
#include "economy/Counters.h"

#include <limits>

#include "platform/core/StoredSettings.h"
#include "platform/base/Text.h"

namespace economy {

int CounterValue(const std::string& key) { return engine::StoredSettings::GetInt(key, 0); }

int ClampToInt(long long value) {
    constexpr long long lo = std::numeric_limits<int>::min();
    constexpr long long hi = std::numeric_limits<int>::max();
    return static_cast<int>(value < lo ? lo : value > hi ? hi : value);
}

int AddToCounter(const std::string& key, long long delta) {
    // A balance of 2147483647 plus 10 is stored as 2147483647, and the caller gets that stored
    // value, not the raw sum.
    const int value = ClampToInt(static_cast<long long>(CounterValue(key)) + delta);
    engine::StoredSettings::SetInt(key, value);
    return value;
}

std::string GroupedCounterText(int value) {
    // Widened first so that the lowest int can be negated without overflow.
    const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    // The displays group up to eight digits; longer balances are shown as they are.
    if (magnitude >= 100000000) return std::to_string(value);
    return engine::GroupThousands(value, '.');
}

}  // namespace economy
