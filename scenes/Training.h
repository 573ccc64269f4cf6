#pragma once
// The attribute-upgrade and training screen "Training" (build index 16).
namespace scenes {

inline constexpr const char* kTraining = "Training";
inline constexpr int kTrainingIndex = 16;

void BuildTraining();

}  // namespace scenes
