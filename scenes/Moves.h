#pragma once
// The moves and coaches screen "Moves" (build index 17) with its ground tab.
namespace scenes {

inline constexpr const char* kMoves = "Moves";
inline constexpr int kMovesIndex = 17;

void BuildMoves();

}  // namespace scenes
