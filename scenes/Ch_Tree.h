#pragma once
// The challenge ladder "Ch_Tree" (build index 13).
namespace scenes {

inline constexpr const char* kCh_Tree = "Ch_Tree";
inline constexpr int kCh_TreeIndex = 13;

// Builds the scene's objects into the scene being loaded (registered under kCh_Tree).
void BuildCh_Tree();

}  // namespace scenes
