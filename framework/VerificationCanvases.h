#pragma once
// The verification gate's objects: the gate under the framework's root with its splash,
// loading and log canvases, and the template "Ui/CanvasVerified" the gate copies its panel
// from.
namespace engine {
class GameObject;
}

namespace Tarnwell::VerificationCanvases {

// "Antiaddiction" under `root`: the gate with "CanvasSplash", "CanvasLoading" and "CanvasLog".
engine::GameObject* BuildGate(engine::GameObject* root);

}  // namespace Tarnwell::VerificationCanvases
