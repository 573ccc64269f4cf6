/*
 * Builds small scene and UI pieces in code: a helper creates or takes a game object, adds the
 * components it needs and returns the part a caller may want to adjust further. The shorter
 * overloads forward to the fuller ones and button builds on image, so UI placement goes through
 * rect, except for captions, which stretch over their parent.
 */
#include "fight/RigParts.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/Texture.h"
#include "platform/core/Transform.h"
#include "platform/ui/Widgets.h"

namespace fight::rig {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

GameObject* child(const std::string& name, engine::Transform* parent, const Vector3& at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->setLocalPosition(at);
    return go;
}

engine::RectTransform* rect(GameObject* go, Vector2 anchor, Vector2 pivot, Vector2 position,
                            Vector2 size) {
    auto* r = go->addComponent<engine::RectTransform>();
    // With both anchors on one point the parent's size adds nothing, so the size delta is the
    // element's actual size.
    r->setAnchors(anchor, anchor);
    r->setPivot(pivot);
    r->setAnchoredPosition(position);
    r->setSizeDelta(size);
    return r;
}

// Uses the anchor as the pivot too: at anchor (1, 1) and position (-10, -10) the element's top
// right corner lies 10 units inside the parent's.
engine::RectTransform* rect(GameObject* go, Vector2 anchor, Vector2 position, Vector2 size) {
    return rect(go, anchor, anchor, position, size);
}

engine::Image* image(const std::string& name, engine::Transform* parent, Vector2 anchor,
                     Vector2 pivot, Vector2 position, Vector2 size, const std::string& sprite) {
    GameObject* go = GameObject::Create(name, parent);
    rect(go, anchor, pivot, position, size);
    auto* img = go->addComponent<engine::Image>();
    img->setSprite(asset<engine::Sprite>(sprite));
    return img;
}

engine::Image* image(const std::string& name, engine::Transform* parent, Vector2 anchor,
                     Vector2 position, Vector2 size, const std::string& sprite) {
    return image(name, parent, anchor, anchor, position, size, sprite);
}

engine::Button* button(const std::string& name, engine::Transform* parent, Vector2 anchor,
                       Vector2 position, Vector2 size, const std::string& sprite) {
    engine::Image* img = image(name, parent, anchor, position, size, sprite);
    return img->gameObject()->addComponent<engine::Button>();
}

engine::Text* caption(GameObject* go, const std::string& label, int fontSize) {
    GameObject* holder = GameObject::Create("Label", go->transform());
    auto* rt = holder->addComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero size delta make the label fill its parent and follow
    // its size.
    rt->setAnchors({0, 0}, {1, 1});
    rt->setSizeDelta({0, 0});
    auto* t = holder->addComponent<engine::Text>();
    t->setText(label);
    t->setFontSize(fontSize);
    t->setAlignment(engine::TextAnchor::MiddleCenter);
    t->setColor(engine::Color(0.97f, 0.97f, 0.98f, 1));
    // Lets pointer hits pass through the text to the control beneath it.
    t->setRaycastTarget(false);
    return t;
}

engine::Text* label(const std::string& name, engine::Transform* parent, Vector2 anchor,
                    Vector2 position, const std::string& text, int fontSize) {
    GameObject* go = GameObject::Create(name, parent);
    rect(go, anchor, position, {160, 36});
    auto* t = go->addComponent<engine::Text>();
    t->setText(text);
    t->setFontSize(fontSize);
    // Text aligns towards the side it is anchored to; an anchor at exactly 0.5 counts as left.
    t->setAlignment(anchor.x > 0.5f ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft);
    t->setRaycastTarget(false);
    return t;
}

// Reuses a button already on the object, so repeated calls do not add a second one.
engine::Button* buttonOf(GameObject* go) {
    auto* b = go->getComponent<engine::Button>();
    return b ? b : go->addComponent<engine::Button>();
}

}  // namespace fight::rig
