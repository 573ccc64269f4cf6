#pragma once
// The quick-fight selection "CharacterScene" (build index 4).
namespace scenes {

inline constexpr const char* kCharacterScene = "CharacterScene";
inline constexpr int kCharacterSceneIndex = 4;
// The loader scene the fight buttons of the face-offs go to.
inline constexpr const char* kFightLoaderScene = "LoadingScene";

// Builds the scene's objects into the scene being loaded (registered under kCharacterScene).
void BuildCharacterScene();

}  // namespace scenes
