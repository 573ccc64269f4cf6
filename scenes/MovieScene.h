#pragma once
// The intro "MovieScene" (build index 2): a title card for a quarter of a second, then "MainMenu".
namespace scenes {

inline constexpr const char* kMovieScene = "MovieScene";
inline constexpr int kMovieSceneIndex = 2;

// Builds the scene's objects into the scene being loaded (registered under kMovieScene).
void BuildMovieScene();

}  // namespace scenes
