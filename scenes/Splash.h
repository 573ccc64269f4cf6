#pragma once
// The framework's splash, the app's first scene (build index 0): builds the framework's root
// "Game Framework" (kept across every later load) and moves on to the launcher.
namespace scenes {

inline constexpr const char* kSplash = "Splash";
inline constexpr int kSplashIndex = 0;

void BuildSplash();

}  // namespace scenes
