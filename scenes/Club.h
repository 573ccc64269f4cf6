#pragma once
// The club screen "Club" (build index 19): permanent boosts for the owned fighters.
namespace scenes {

inline constexpr const char* kClub = "Club";
inline constexpr int kClubIndex = 19;

void BuildClub();

}  // namespace scenes
