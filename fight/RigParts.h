#pragma once
// Small scene-building parts shared by the fight's rig builders (FighterRig, GrappleRig): child
// objects, UI rectangles, images and buttons, assets. Internal to the rigs; call them inside a
// scene builder.
#include <string>

#include "platform/math/Math.h"
#include "platform/core/Resources.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace fight::rig {

// A new object under `parent` at the local position `at`.
engine::GameObject* child(const std::string& name, engine::Transform* parent,
                          const engine::Vector3& at = {});

// Gives `go` a UI rectangle at `position` from its anchor, with its own pivot.
engine::RectTransform* rect(engine::GameObject* go, engine::Vector2 anchor, engine::Vector2 pivot,
                            engine::Vector2 position, engine::Vector2 size);
// A UI rectangle anchored at a corner of its parent (anchor and pivot alike).
engine::RectTransform* rect(engine::GameObject* go, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size);

// A new UI image under `parent` showing the sprite at resource path `sprite`.
engine::Image* image(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                     engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size,
                     const std::string& sprite);
// The same, anchored at a corner (anchor and pivot alike).
engine::Image* image(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                     engine::Vector2 position, engine::Vector2 size, const std::string& sprite);

// A corner-anchored image with a Button.
engine::Button* button(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                       engine::Vector2 position, engine::Vector2 size, const std::string& sprite);
// A short label "Label" centred over the object's rectangle (light text with a dark outline
// of its own plate, not a click target), so a control says what it does.
engine::Text* caption(engine::GameObject* go, const std::string& label, int fontSize = 30);
// A label "NameLabel" of its own at `position` from the corner `anchor` (beside a bar whose
// width the game changes).
engine::Text* label(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                    engine::Vector2 position, const std::string& text, int fontSize = 26);

// The object's Button, added when it has none.
engine::Button* buttonOf(engine::GameObject* go);

template <class T>
T* asset(const std::string& path) {
    return engine::Resources::Load<T>(path);
}

}  // namespace fight::rig
