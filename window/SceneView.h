#pragma once
// What the active camera shows, as simple shapes. Collected from the engine's rendering state
// once a frame (collectScene), then drawn by the GL renderer; tests read it without a window.
//
// - The camera: Camera::active() (the enabled camera with the highest depth), its view and
//   projection matrices; no camera draws nothing but the clear colour.
// - Fighters: a skinned renderer whose bones are the "Bip001" rig of the body visuals is drawn
//   as an articulated figure of capsules between its bones (torso, head, limbs, gloves, shorts
//   or trousers, hair, beard, eyes), wherever the animator has put the bones. Every renderer
//   under the figure's root belongs to the figure.
// - Other renderers: a box of the object's scale; the shape of its collider when it has one;
//   a skinned renderer's mesh bounds. Coloured by material 0 (see Look.h).
// - Particle systems with live particles: up to 60 soft sprites each, scattered from the
//   system's position along its up axis, in the start colour at half its alpha, fading out.
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/RenderSettings.h"
#include "platform/math/Vector.h"
#include "window/Look.h"

namespace engine {
class Component;
}

namespace window {

struct ScenePrimitive {
    enum class Shape { Box, Sphere, Capsule };
    Shape shape = Shape::Box;
    // Box: the unit cube (-0.5..0.5) to world; Sphere: the unit sphere to world.
    engine::Matrix4x4 model = engine::Matrix4x4::identity;
    // Capsule: the segment's ends and the radius, world units.
    engine::Vector3 a, b;
    float radius = 0.0f;
    Look look;
    const engine::Component* source = nullptr;  // the renderer it shows
    std::string part;                           // a figure's part ("glove L"); empty otherwise
};

struct SceneSprite {
    engine::Vector3 position;
    float size = 0.1f;  // world units
    engine::Color color = engine::Color::white;
};

struct ScenePointLight {
    engine::Vector3 position;
    engine::Color color = engine::Color::white;  // times intensity
    float range = 10.0f;
};

struct SceneView {
    bool hasCamera = false;
    engine::Matrix4x4 view = engine::Matrix4x4::identity;        // world to camera (-Z forward)
    engine::Matrix4x4 projection = engine::Matrix4x4::identity;  // OpenGL clip space
    engine::Vector3 eye;
    engine::Color clearColor{0, 0, 0, 1};
    // The key light shines along `lightDirection` (world, unit).
    engine::Vector3 lightDirection{0, -1, 0};
    engine::Color lightColor = engine::Color::white;
    std::vector<ScenePointLight> pointLights;  // at most kMaxPointLights
    engine::Color ambient{0.2f, 0.2f, 0.2f, 1};
    engine::RenderSettings::Values fog;
    std::vector<ScenePrimitive> primitives;
    std::vector<SceneSprite> sprites;

    static constexpr size_t kMaxPointLights = 4;
};

// The current engine's scene through its active camera.
SceneView collectScene();

}  // namespace window
