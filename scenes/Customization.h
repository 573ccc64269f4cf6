#pragma once
// The fighter creator "Customization" (build index 7).
namespace scenes {

inline constexpr const char* kCustomization = "Customization";
inline constexpr int kCustomizationIndex = 7;

// Builds the scene's objects into the scene being loaded: the creator object with the shell and
// its panels, the dummy fighters, the preview body (a "PrefabMeshes/Base" body visual), the
// camera and light, and the canvas with the main page, the looks page and the weight-class
// buttons. Registered with the scene registry under kCustomization.
void BuildCustomization();

}  // namespace scenes
