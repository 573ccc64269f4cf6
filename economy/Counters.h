#pragma once
// The currencies and counters: stored integers, one key each ("Gold", "Silver", "Coins",
// "AbillityPoints", "TrainingTickets", "Boosts", "PermanentBoosts", "PermanentBoost" + a
// fighter's Name...). There is no wallet: whoever earns or spends reads the key and writes the
// new value back at once. A key never written reads 0.
#include <string>

namespace economy {

int CounterValue(const std::string& key);
// Writes key = stored value + delta and returns it. The result is held inside the int range:
// a sum past the top or bottom stops at the limit instead of wrapping round to the other sign.
int AddToCounter(const std::string& key, long long delta);
// The value clamped to the int range.
int ClampToInt(long long value);

// The text a counter display shows: the decimal digits with "." between groups of three
// (1000 -> "1.000", 12345678 -> "12.345.678"); values of nine digits or more show their plain
// digits. A negative value keeps its sign in front of the grouped digits ("-1.000").
std::string GroupedCounterText(int value);

}  // namespace economy
