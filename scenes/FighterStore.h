#pragma once
// "FighterStore" (build index 15): the fighter store on the stage, with the gold buy, the
// video buy and the balances.
namespace scenes {

inline constexpr const char* kFighterStore = "FighterStore";
inline constexpr int kFighterStoreIndex = 15;

void BuildFighterStore();

}  // namespace scenes
