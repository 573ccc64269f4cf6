#pragma once
// The tutorial scene "Tutorial" (build index 18): the fight scene's objects with the fight
// components' tutorial flags set, the two tutorial fighters close together in the ring, the
// object "Tutorial" with TutorialScript and its sound player, and every lesson panel, tick
// image, hint panel and button of the lessons on the canvas "TutorialCanvas".
namespace scenes {

inline constexpr const char* kTutorial = "Tutorial";
inline constexpr int kTutorialIndex = 18;

// Builds the scene's objects into the scene being loaded (registered under kTutorial).
void BuildTutorial();
// kTutorial, from the scene's own source (naming it keeps the registration linked).
const char* TutorialSceneName();

}  // namespace scenes
