/*
 * Flattens the current UI into one list of rectangles and texts in screen pixels. collectUi walks
 * the graphics twice, first those behind the scene and then the rest, and adds joystick knobs,
 * overlay commands and the pause veil after them. Helpers append to the same UiView, and the order
 * of their calls matters: a later item is meant to cover an earlier one. Items point to their
 * graphic or texture without owning it.
 */
#include "window/UiView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/VirtualJoystick.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Overlay.h"
#include "platform/device/Screen.h"
#include "platform/render/Texture.h"
#include "platform/core/Transform.h"

namespace window {

namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;

constexpr float kPi = std::numbers::pi_v<float>;

const Color kPanel{0.08f, 0.09f, 0.11f, 0.78f};
const Color kButton{0.24f, 0.27f, 0.32f, 0.92f};
const Color kButtonClicked{0.42f, 0.46f, 0.52f, 0.95f};
constexpr int kOverlayFont = 14;

// The tint of a Selectable on the graphic's object or above it that targets this graphic.
Color tintOf(const engine::Graphic& g) {
    // The nearest Selectable wins, as the walk goes from the graphic's own object up to the root.
    for (engine::Transform* t = g.transform(); t; t = t->parent())
        for (engine::Selectable* s : t->gameObject()->getComponents<engine::Selectable>())
            if (s->targetGraphic() == &g) return s->tintColor();
    return Color::white;
}

// Pixels per canvas unit for the graphic's text: its rectangle's size on screen over its size
// in canvas units (the canvas scale and the objects' scales together), else the canvas scale.
float textScale(const engine::Graphic& g, const engine::RectTransform& rt, const Rect& screen) {
    // A rectangle 40 units high that covers 60 pixels gives 1.5, so a font size of 20 becomes 30
    // pixels. With a height of zero the ratio means nothing, hence the fallback.
    float h = rt.rect().height;
    if (h > 0.0f && screen.height > 0.0f) return screen.height / h;
    engine::Canvas* canvas = g.canvas();
    return canvas ? canvas->rootCanvas()->scaleFactor() : 1.0f;
}

Rect fitAspect(const Rect& r, float aspect) {
    // An aspect of 0 means unknown: graphic leaves it so when there is no sprite or texture to
    // measure. The other checks keep zero out of the divisions below.
    if (aspect <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return r;
    // Too wide: 200 by 100 at aspect 1 becomes 100 by 100, moved 50 to the right to stay centred.
    // Below, the height is cut in the same way.
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) / 2, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

// The wedge a radial fill keeps: centre in the rect and the start direction (clockwise start;
// counter-clockwise fills start at the other end of the sweep).
void radialFill(const engine::Image& img, UiItem& item) {
    float amount = img.fillAmount();
    int origin = img.fillOrigin();
    bool cw = img.fillClockwise();
    Vector2 centre(0.5f, 0.5f);
    Vector2 startCw, startCcw;
    float sweep = 2 * kPi;
    switch (img.fillMethod()) {
        case engine::FillMethod::Radial90: {
            // Points run 0..1 across the rectangle with y upwards. The three tables share one
            // index and must change together: from corner (0, 0) the clockwise quarter starts
            // upwards and ends to the right, the counter-clockwise one runs the other way.
            static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static const Vector2 cwStart[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
            static const Vector2 ccwStart[4] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
            // An origin outside 0 to 3 would read past the tables.
            int o = std::clamp(origin, 0, 3);
            centre = corners[o];
            startCw = cwStart[o];
            startCcw = ccwStart[o];
            sweep = kPi / 2;
            break;
        }
        case engine::FillMethod::Radial180: {
            static const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static const Vector2 cwStart[4] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
            int o = std::clamp(origin, 0, 3);
            centre = edges[o];
            startCw = cwStart[o];
            // The two ends of a half-turn lie opposite each other.
            startCcw = Vector2(-startCw.x, -startCw.y);
            sweep = kPi;
            break;
        }
        // A full circle around the middle starts at the same place in both directions.
        default: {
            static const Vector2 starts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
            int o = std::clamp(origin, 0, 3);
            startCw = startCcw = starts[o];
            break;
        }
    }
    Vector2 start = cw ? startCw : startCcw;
    item.radial = true;
    item.fillCentre = centre;
    // In radians: a start at the bottom gives atan2(-1, 0), minus half pi. The sweep carries no
    // direction, which is in fillClockwise alone; half of a quarter fill is pi / 4 either way.
    item.fillStart = std::atan2(start.y, start.x);
    item.fillSweep = sweep * amount;
    item.fillClockwise = cw;
}

// A frame of 1 to 3 pixels just inside `r`, in a darker shade of `colour`.
void frame(const Rect& r, const Color& colour, UiView& view) {
    // Three percent of the shorter side: 20 gives 1, 60 gives 2, and 200 would give 6 but is
    // capped at 3.
    float t = std::clamp(std::round(std::min(r.width, r.height) * 0.03f), 1.0f, 3.0f);
    UiItem edge;
    edge.look.color = Color(colour.r * 0.55f, colour.g * 0.55f, colour.b * 0.55f, colour.a);
    // The side strips are shorter by t at both ends, so no corner is covered twice, which would
    // show in a translucent colour.
    for (const Rect& e : {Rect(r.x, r.y, r.width, t), Rect(r.x, r.y + r.height - t, r.width, t),
                          Rect(r.x, r.y + t, t, r.height - 2 * t),
                          Rect(r.x + r.width - t, r.y + t, t, r.height - 2 * t)}) {
        edge.rect = e;
        view.items.push_back(edge);
    }
}

// Adds the items of one graphic, or none when it has no rectangle, is all but transparent, or has
// empty text or a fill of zero. Texts return early; images and raw images supply a texture, and a
// graphic without one ends as a plain unframed rectangle.
void graphic(engine::Graphic& g, UiView& view) {
    engine::RectTransform* rt = g.rectTransform();
    if (!rt) return;
    Rect r = rt->screenRect();
    Color c = multiply(g.drawColor(), tintOf(g));
    if (c.a <= 0.001f) return;
    UiItem item;
    item.source = &g;
    item.look.color = c;
    if (auto* text = dynamic_cast<engine::Text*>(&g)) {
        if (text->text().empty()) return;
        item.kind = UiItem::Kind::Text;
        item.rect = r;
        item.text = text->text();
        item.alignment = text->alignment();
        float scale = textScale(g, *rt, r);
        item.fontPixels = std::max(1, static_cast<int>(std::lround(text->fontSize() * scale)));
        view.items.push_back(std::move(item));
        return;
    }
    const engine::Texture* texture = nullptr;
    float aspect = 0.0f;
    if (auto* image = dynamic_cast<engine::Image*>(&g)) {
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(image->sprite())) {
            texture = sprite->texture();
            const engine::SpriteRect& sr = sprite->rect();
            // A sprite may be a part of its texture, so its own size comes first and the texture's
            // only stands in for an empty one.
            if (sr.width > 0 && sr.height > 0)
                aspect = sr.width / sr.height;
            else if (texture)
                aspect =
                    static_cast<float>(texture->width()) / static_cast<float>(texture->height());
        }
        // Fitted before the fill is cut, so the fill is a share of the visible picture and not of
        // the whole rectangle.
        if (image->preserveAspect()) r = fitAspect(r, aspect);
        if (image->type() == engine::ImageType::Filled) {
            float a = image->fillAmount();
            switch (image->fillMethod()) {
                case engine::FillMethod::Horizontal:
                    // Origin 1 keeps the far end. The shift comes first because it needs the full
                    // width: 200 wide at 0.25 moves x by 150 and leaves 50.
                    if (image->fillOrigin() == 1) r.x += r.width * (1 - a);
                    r.width *= a;
                    break;
                case engine::FillMethod::Vertical:
                    if (image->fillOrigin() == 1) r.y += r.height * (1 - a);
                    r.height *= a;
                    break;
                default:
                    radialFill(*image, item);
                    break;
            }
            if (a <= 0.0f) return;
        }
    } else if (auto* raw = dynamic_cast<engine::RawImage*>(&g)) {
        texture = dynamic_cast<const engine::Texture*>(raw->texture());
    }
    item.rect = r;
    if (!texture) {
        view.items.push_back(std::move(item));
        return;
    }
    // The content authors no pixels for sprites and textures: a flat panel in the texture's
    // colour with a thin darker frame, so that it reads as a panel and not as noise.
    item.look.color = multiply(lookOfTexture(texture).color, c);
    // Copied, like the test below, before std::move gives the item away.
    const Look panel = item.look;
    // A rectangular frame would outline the part a radial fill leaves out, and on tiny panels it
    // would take up much of the area.
    const bool framed = !item.radial && r.width >= 8.0f && r.height >= 8.0f;
    view.items.push_back(std::move(item));
    if (framed) frame(r, panel.color, view);
}

void overlay(UiView& view) {
    float screenH = static_cast<float>(engine::Screen::height());
    for (const engine::OverlayCommand& cmd : engine::Overlay::commands()) {
        // Overlay rectangles count y from the top, the view from the bottom: on a screen 720 high,
        // y 10 with height 30 becomes 680.
        Rect r(cmd.rect.x, screenH - cmd.rect.y - cmd.rect.height, cmd.rect.width, cmd.rect.height);
        UiItem quad;
        quad.rect = r;
        quad.source = cmd.texture.get();
        UiItem text;
        text.kind = UiItem::Kind::Text;
        text.rect = r;
        text.text = cmd.text;
        text.fontPixels = kOverlayFont;
        text.look.color = cmd.color;
        text.alignment = engine::TextAnchor::MiddleCenter;
        switch (cmd.kind) {
            case engine::OverlayCommand::Kind::Box:
                quad.look.color = multiply(kPanel, cmd.color);
                view.items.push_back(quad);
                break;
            case engine::OverlayCommand::Kind::Button:
                quad.look.color = multiply(cmd.clicked ? kButtonClicked : kButton, cmd.color);
                view.items.push_back(quad);
                break;
            case engine::OverlayCommand::Kind::Texture: {
                const auto* tex = dynamic_cast<const engine::Texture*>(cmd.texture.get());
                // Only the quad is dropped; the command's text is still added after the switch.
                if (!tex) break;
                quad.look.color = multiply(lookOfTexture(tex).color, cmd.color);
                view.items.push_back(quad);
                if (r.width >= 8.0f && r.height >= 8.0f) frame(r, quad.look.color, view);
                break;
            }
            case engine::OverlayCommand::Kind::Label:
                text.alignment = engine::TextAnchor::UpperLeft;
                break;
        }
        // Comes after the quad so that the text lies over it.
        if (!text.text.empty()) view.items.push_back(std::move(text));
    }
}

// Canvases in camera space sit in front of the camera, behind what it shows.
bool behindScene(const engine::Graphic& g) {
    // The root canvas decides for nested ones; a graphic without a canvas counts as in front.
    engine::Canvas* canvas = g.canvas();
    return canvas && canvas->rootCanvas()->renderMode() == engine::RenderMode::ScreenSpaceCamera;
}

// The knob of every held virtual joystick: a light framed square where the thumb has pushed
// it, over a dark dot at the stick's centre (pixels: centre and radius).
void knobs(UiView& view) {
    for (engine::GameObject* go : engine::Engine::current().allObjects(false))
        for (engine::VirtualJoystick* stick : go->getComponents<engine::VirtualJoystick>()) {
            if (!stick->isLive() || !stick->isHeld() || stick->radius() <= 0) continue;
            const float r = stick->radius();
            const Vector2 c = stick->centre();
            UiItem base;
            // Sizes follow the radius: at 100 the dot is 44 wide and the knob 68, and a stick x of
            // 1 puts the knob's centre 100 to the right, on the rim.
            base.rect = Rect(c.x - r * 0.22f, c.y - r * 0.22f, r * 0.44f, r * 0.44f);
            base.look.color = Color(0.1f, 0.11f, 0.14f, 0.45f);
            view.items.push_back(base);
            const Vector2 at(c.x + stick->x() * r, c.y + stick->y() * r);
            const float k = r * 0.34f;
            UiItem knob;
            knob.rect = Rect(at.x - k, at.y - k, 2 * k, 2 * k);
            knob.look.color = Color(0.93f, 0.94f, 0.97f, 0.85f);
            view.items.push_back(knob);
            frame(knob.rect, knob.look.color, view);
        }
}

void pausedBanner(UiView& view) {
    float w = static_cast<float>(engine::Screen::width());
    float h = static_cast<float>(engine::Screen::height());
    UiItem veil;
    veil.rect = Rect(0, 0, w, h);
    veil.look.color = Color(0, 0, 0, 0.45f);
    view.items.push_back(veil);
    UiItem text;
    text.kind = UiItem::Kind::Text;
    text.rect = veil.rect;
    text.text = kPausedText;
    // A screen 720 high gives 51; small windows get at least 12.
    text.fontPixels = std::max(12, static_cast<int>(h / 14));
    text.alignment = engine::TextAnchor::MiddleCenter;
    view.items.push_back(std::move(text));
}

}  // namespace

UiView collectUi(bool paused) {
    UiView view;
    const std::vector<engine::Graphic*> graphics = engine::UiEvents::current().graphicsInOrder();
    for (engine::Graphic* g : graphics)
        if (behindScene(*g)) graphic(*g, view);
    // Items below this index lie behind the scene, so the count must be taken between the two
    // loops.
    view.backdropCount = view.items.size();
    for (engine::Graphic* g : graphics)
        if (!behindScene(*g)) graphic(*g, view);
    knobs(view);
    overlay(view);
    if (paused) pausedBanner(view);
    return view;
}

}  // namespace window
