#pragma once
// The challenge face-off "Ch_Show_Fighter" (build index 6).
namespace scenes {

inline constexpr const char* kCh_Show_Fighter = "Ch_Show_Fighter";
inline constexpr int kCh_Show_FighterIndex = 6;

// Builds the scene's objects into the scene being loaded (registered under kCh_Show_Fighter).
void BuildCh_Show_Fighter();

}  // namespace scenes
