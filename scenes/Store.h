#pragma once
// "Store" (build index 14): the four pack panels, the coach panel and the four cosmetic
// stores, one panel on show at a time, with the balances, the reward shop's video button and
// the publisher's service buttons.
namespace scenes {

inline constexpr const char* kStore = "Store";
inline constexpr int kStoreIndex = 14;

void BuildStore();

}  // namespace scenes
