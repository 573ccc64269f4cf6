#pragma once
// Builds the framework's root object "Game Framework" with every service under it: GameEntry
// on the root, then one child per service (Base, Antiaddiction, Event, Ad, Localization,
// Setting). The first scene builds it; a start at another scene (--scene) and test fixtures call EnsureRoot.
namespace engine {
class GameObject;
}

namespace Tarnwell::GameFramework {

// Into the scene being built (or the active scene). The root marks itself to survive loads
// before its first frame. `withGate`: the real-name gate joins (the first scene's root).
engine::GameObject* BuildRoot(bool withGate = true);
// The live root, or a new one kept across loads at once (for starts outside the first scene);
// such a root has no real-name gate, which belongs to the start from the first scene.
engine::GameObject* EnsureRoot();

}  // namespace Tarnwell::GameFramework
