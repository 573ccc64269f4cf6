#pragma once
// The fight scene "MMA_GameScene" (build index 10).
namespace scenes {

inline constexpr const char* kMMA_GameScene = "MMA_GameScene";
inline constexpr int kMMA_GameSceneIndex = 10;

// Builds the scene's objects into the scene being loaded. Registered with the scene
// registry under kMMA_GameScene; calling code that names it also keeps the registration
// linked into its program.
void BuildMMA_GameScene();
// kMMA_GameScene, from the scene's own source (naming it keeps the registration linked).
const char* MMA_GameSceneName();

}  // namespace scenes
