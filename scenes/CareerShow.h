#pragma once
// The career face-off "CareerShow" (build index 9): the career fighter against the stage's
// opponent, the fight button to the fight loader and the way back to the career screen.
namespace scenes {

inline constexpr const char* kCareerShow = "CareerShow";
inline constexpr int kCareerShowIndex = 9;

// Builds the scene's objects into the scene being loaded (registered under kCareerShow).
void BuildCareerShow();

}  // namespace scenes
