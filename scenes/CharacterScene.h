#pragma once
// The quick-fight selection "CharacterScene" (build index 4).
namespace scenes {

inline constexpr const char* kCharacterScene = "CharacterScene";
inline constexpr int kCharacterSceneIndex = 4;

// Builds the scene's objects into the scene being loaded (registered under kCharacterScene).
void BuildCharacterScene();

}  // namespace scenes
