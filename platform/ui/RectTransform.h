#pragma once
// Rect, and RectTransform: the rectangle of a UI object, laid out in its parent's rectangle
// by anchors, pivot, anchored position and size delta, as the engine's canvas layout does.
//
// Units: a RectTransform's values are canvas units; the root canvas spans the screen
// (Screen size / its scale factor) and screen rectangles are pixels from the bottom-left,
// y upwards. The object's Transform local scale (x, y) scales the rectangle about its pivot
// and everything below it; rotation and z are ignored. An object without a canvas above it
// is laid out directly in the screen, in pixels.
#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace engine {

class Canvas;

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return width < 0 ? x + width : x; }
    constexpr float yMin() const { return height < 0 ? y + height : y; }
    constexpr float xMax() const { return width < 0 ? x : x + width; }
    constexpr float yMax() const { return height < 0 ? y : y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // The lower and left edges belong to the rectangle, the upper and right ones do not.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
};

constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.position() == b.position() && a.size() == b.size();
}

enum class RectAxis { Horizontal, Vertical };

class RectTransform : public Component {
  public:
    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vector2 v) { anchorMin_ = v; }
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vector2 v) { anchorMax_ = v; }
    void setAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    Vector2 pivot() const { return pivot_; }
    void setPivot(Vector2 v) { pivot_ = v; }
    // The pivot's offset from the anchors' reference point, in canvas units.
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    // The size minus the anchors' span of the parent: the size itself when the anchors meet.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 v) { sizeDelta_ = v; }
    // Corner offsets from the anchors (lower-left and upper-right).
    Vector2 offsetMin() const;
    void setOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void setOffsetMax(Vector2 v);

    // The rectangle in its own space: (-pivot * size, size), canvas units.
    Rect rect() const;
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    // Sets the size keeping the anchors (the engine's SetSizeWithCurrentAnchors): game
    // code writes bar widths and heights with these.
    void setWidth(float width) { setSizeWithCurrentAnchors(RectAxis::Horizontal, width); }
    void setHeight(float height) { setSizeWithCurrentAnchors(RectAxis::Vertical, height); }
    void setSizeWithCurrentAnchors(RectAxis axis, float size);

    // Pixels on the screen, from the parent chain and the root canvas's scale factor.
    Rect screenRect() const;
    Vector2 screenCenter() const { return screenRect().center(); }
    bool containsScreenPoint(Vector2 pixels) const { return screenRect().Contains(pixels); }
    // The nearest RectTransform above this one (null under a canvas root or at the top).
    RectTransform* parentRect() const;

    // What lays this rectangle out, kept while the hierarchy holds (detail::hierarchyChanges):
    // a root canvas on its own object, else the root canvas or the rectangle nearest above it
    // (neither: the screen). A copy looks again.
    struct Layout {
        Canvas* ownCanvas = nullptr;
        Canvas* canvasAbove = nullptr;
        const RectTransform* rectAbove = nullptr;
        unsigned long long foundAt = ~0ull;
        Layout() = default;
        Layout(const Layout&) {}
        Layout& operator=(const Layout&) { return *this; }
    };
    const Layout& layout() const;

  private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0};
    Vector2 sizeDelta_{100, 100};
    mutable Layout layout_;
};

}  // namespace engine
