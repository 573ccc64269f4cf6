#pragma once
// The challenge class choice "Ch_Selection" (build index 11).
namespace scenes {

inline constexpr const char* kCh_Selection = "Ch_Selection";
inline constexpr int kCh_SelectionIndex = 11;

// Builds the scene's objects into the scene being loaded (registered under kCh_Selection).
void BuildCh_Selection();

}  // namespace scenes
