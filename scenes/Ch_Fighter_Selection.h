#pragma once
// The challenge fighter pick "Ch_Fighter_Selection" (build index 12).
namespace scenes {

inline constexpr const char* kCh_Fighter_Selection = "Ch_Fighter_Selection";
inline constexpr int kCh_Fighter_SelectionIndex = 12;

// Builds the scene's objects into the scene being loaded (registered under kCh_Fighter_Selection).
void BuildCh_Fighter_Selection();

}  // namespace scenes
