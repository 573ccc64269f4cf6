/*
 * Turns anchors, pivot, size delta and local scale into rectangles in local units and in screen
 * pixels. frameOf climbs from a transform to the nearest root canvas or the screen, then combines
 * origin and scale on the way back down. Only the lookup of what lies above is cached, in
 * layout(); the geometry is computed anew on each call, so changed anchors or sizes need no
 * invalidation.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {

ENGINE_REGISTER(RectTransform);

// A laid-out rectangle: its pivot's place on the screen (pixels), pixels per local unit on
// each axis, and its rectangle in its own units.
struct Frame {
    Vector2 origin;
    Vector2 scale{1, 1};
    Rect local;
};

Frame screenFrame() {
    return {{0, 0},
            {1, 1},
            Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()))};
}

Frame canvasFrame(const Canvas& canvas) {
    float f = canvas.scaleFactor();
    // Guards the divisions below. With a factor of 2, a 1920 by 1080 screen becomes 960 by 540
    // units of 2 pixels each.
    if (f <= 0) f = 1;
    return {{0, 0},
            {f, f},
            Rect(0, 0, static_cast<float>(Screen::width()) / f,
                 static_cast<float>(Screen::height()) / f)};
}

Canvas* rootCanvasOn(const GameObject& go) {
    Canvas* c = go.getComponent<Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}

Frame frameOf(const RectTransform& rt);

// The frame the children of the transform above `rt` are laid out in: the nearest
// RectTransform or root canvas at or above it, else the screen.
Frame containerFrame(const RectTransform::Layout& layout) {
    if (layout.canvasAbove) return canvasFrame(*layout.canvasAbove);
    if (layout.rectAbove) return frameOf(*layout.rectAbove);
    return screenFrame();
}

Frame frameOf(const RectTransform& rt) {
    const GameObject* go = rt.gameObject();
    if (!go) return screenFrame();
    const RectTransform::Layout& layout = rt.layout();
    // A root canvas fills the screen, so its own anchors, size and scale are ignored.
    if (layout.ownCanvas) return canvasFrame(*layout.ownCanvas);
    Frame parent = containerFrame(layout);
    const Rect& p = parent.local;
    // Example on one axis: a parent 200 wide with pivot 0.5 spans -100 to 100. Anchors 0.25 and
    // 0.75 give -50 and 50, a span of 100. A size delta of 20 makes the size 120, and an anchored
    // position of 10 puts the pivot at 10.
    Vector2 aMin = p.position() + Vector2::Scale(p.size(), rt.anchorMin());
    Vector2 aMax = p.position() + Vector2::Scale(p.size(), rt.anchorMax());
    Vector2 span = aMax - aMin;
    Vector2 size = span + rt.sizeDelta();
    Vector2 pivotAt = aMin + Vector2::Scale(span, rt.pivot()) + rt.anchoredPosition();
    Vector3 ls = go->transform()->localScale();
    Frame f;
    // pivotAt is in the parent's units, so only the parent's scale applies to it; the transform's
    // own scale affects what is measured from its pivot.
    f.origin = parent.origin + Vector2::Scale(parent.scale, pivotAt);
    f.scale = Vector2::Scale(parent.scale, Vector2(ls.x, ls.y));
    f.local = Rect(-rt.pivot().x * size.x, -rt.pivot().y * size.y, size.x, size.y);
    return f;
}

Vector2 parentSize(const RectTransform& rt) {
    const GameObject* go = rt.gameObject();
    if (!go) return screenFrame().local.size();
    return containerFrame(rt.layout()).local.size();
}

}  // namespace

const RectTransform::Layout& RectTransform::layout() const {
    Layout& l = layout_;
    // The cached pointers hold only while the hierarchy counter stands still; any change to it
    // forces a new search.
    if (l.foundAt == detail::hierarchyChanges) return l;
    l.ownCanvas = l.canvasAbove = nullptr;
    l.rectAbove = nullptr;
    if (const GameObject* go = gameObject()) {
        l.ownCanvas = rootCanvasOn(*go);
        for (const Transform* t = go->transform()->parent(); t; t = t->parent()) {
            const GameObject& above = *t->gameObject();
            // The canvas is tested first, so an object with both components counts as a canvas.
            // Stopping at the first hit leaves at most one of the two pointers set.
            if ((l.canvasAbove = rootCanvasOn(above))) break;
            if ((l.rectAbove = above.getComponent<RectTransform>())) break;
        }
    }
    l.foundAt = detail::hierarchyChanges;
    return l;
}

Rect RectTransform::rect() const { return frameOf(*this).local; }

Rect RectTransform::screenRect() const {
    Frame f = frameOf(*this);
    Vector2 a = f.origin + Vector2::Scale(f.scale, f.local.min());
    Vector2 b = f.origin + Vector2::Scale(f.scale, f.local.max());
    // A negative scale swaps the corners, so they are sorted again to keep width and height from
    // going negative.
    return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                            std::max(a.y, b.y));
}

void RectTransform::setSizeWithCurrentAnchors(RectAxis axis, float size) {
    Vector2 ps = parentSize(*this);
    if (axis == RectAxis::Horizontal)
        sizeDelta_.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

// Moves the lower corner and keeps the upper one. With pivot 0.5, size delta 100 and position 0,
// changing -50 to -30 gives size delta 80 and position 10, so offsetMax remains 50.
void RectTransform::setOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one - pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

// The mirror case: weighting the shift by the pivot itself keeps offsetMin where it was.
void RectTransform::setOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
}

RectTransform* RectTransform::parentRect() const {
    const GameObject* go = gameObject();
    if (!go || rootCanvasOn(*go)) return nullptr;
    for (Transform* t = go->transform()->parent(); t; t = t->parent()) {
        // Tested before the canvas, unlike in layout(), so a root canvas's own RectTransform is
        // returned, while a root canvas without one ends the search.
        if (auto* rt = t->gameObject()->getComponent<RectTransform>()) return rt;
        if (rootCanvasOn(*t->gameObject())) return nullptr;
    }
    return nullptr;
}

}  // namespace engine
