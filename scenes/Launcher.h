#pragma once
// The launcher, the game's first scene (build index 1): the expansion-file check, then
// "MovieScene".
namespace scenes {

inline constexpr const char* kLauncher = "Launcher";
inline constexpr int kLauncherIndex = 1;

// Builds the scene's objects into the scene being loaded (registered under kLauncher).
void BuildLauncher();

}  // namespace scenes
