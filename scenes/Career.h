#pragma once
// The career screen "Career" (build index 8): the stage board, the fighter picker with its
// portrait and picker view, the reward box and the one-time notices.
namespace scenes {

inline constexpr const char* kCareer = "Career";
inline constexpr int kCareerIndex = 8;

// Builds the scene's objects into the scene being loaded (registered under kCareer).
void BuildCareer();

}  // namespace scenes
