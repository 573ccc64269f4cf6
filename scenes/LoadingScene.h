#pragma once
// The loader scene "LoadingScene" before a fight (build index 5): it releases the assets no longer
// in use and loads "MMA_GameScene".
namespace scenes {

inline constexpr const char* kLoadingScene = "LoadingScene";
inline constexpr int kLoadingSceneIndex = 5;

// Builds the scene's objects into the scene being loaded (registered under kLoadingScene).
void BuildLoadingScene();

}  // namespace scenes
