#pragma once
// What the canvases and the overlay show, as flat items in pixels. Collected once a frame
// (collectUi) after the scene, drawn over it by the GL renderer; tests read it without a window.
//
// - Canvases: UiEvents::graphicsInOrder(), bottom to top; canvases in camera space first, as
//   the backdrop behind the scene. Each graphic fills its rectangle's
//   screen rect. Its colour is drawColor() (colour x renderer alpha x canvas groups) times the
//   tintColor() of a Selectable that targets it (so pressed and disabled buttons show).
//   Images with a sprite and raw images with a texture take the texture's look (Look.h);
//   filled images are cut by their fill amount (horizontal, vertical or radial); preserveAspect
//   keeps the sprite's aspect. Texts are drawn with the CJK font at fontSize x the canvas scale,
//   wrapped to their rectangle and placed by their alignment.
// - The overlay (Overlay::commands()), over the canvases: boxes and buttons as dark panels with
//   centred text, labels as text from the top-left, textures as quads; tinted by GUI colour.
// - The knob of every held virtual joystick, over the canvases: a light plate where the thumb
//   pushed it (x, y times the radius from its centre, 0.68 radius wide) over a dark dot at the
//   centre.
// - A "paused" banner last, while the window holds the game paused.
#include <string>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "window/Look.h"

namespace window {

struct UiItem {
    enum class Kind { Quad, Text };
    Kind kind = Kind::Quad;
    engine::Rect rect;  // pixels from the bottom-left
    Look look;
    // Radial fills: the kept wedge, cut in the renderer. Horizontal and vertical fills are
    // already cut into `rect`.
    bool radial = false;
    engine::Vector2 fillCentre;  // in the rect, 0..1
    float fillStart = 0.0f;      // radians, counter-clockwise from +x
    float fillSweep = 0.0f;      // radians kept from the start
    bool fillClockwise = true;
    // Texts.
    std::string text;
    int fontPixels = 14;
    engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
    const engine::Object* source = nullptr;  // the graphic or overlay texture it shows
};

struct UiView {
    std::vector<UiItem> items;
    // The first items, from canvases in camera space (RenderMode::ScreenSpaceCamera): drawn
    // before the scene, as a backdrop the 3D draws over. The rest go over the scene.
    size_t backdropCount = 0;
};

// The current engine's canvases and overlay; `paused` adds the banner.
UiView collectUi(bool paused);

// The text of the paused banner.
inline constexpr const char* kPausedText = "暂停 · 按 Esc 继续";

}  // namespace window
