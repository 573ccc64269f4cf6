#pragma once
// The immediate-mode overlay. Behaviours draw it from OnGUI, which the engine calls once a
// frame after LateUpdate (between the systems' beginGui and endGui). Each call records a
// draw command; the commands of the latest frame stay readable (tests) until the next
// frame's OnGUI pass begins, and a window backend draws them over everything else.
//
// Overlay rectangles are pixels from the top-left corner of the screen, y downwards, as the
// engine's GUI coordinates were (touch positions are from the bottom-left).
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace engine {

struct OverlayCommand {
    enum class Kind { Label, Box, Button, Texture };
    Kind kind = Kind::Label;
    Rect rect;  // GUI coordinates
    std::string text;
    Handle<Object> texture;
    Color color = Color::white;  // GUI::color when the command was recorded
    bool clicked = false;        // Button: it returned true
};

namespace GUI {
// These throw std::logic_error outside OnGUI, as the engine refused them.
void Label(const Rect& rect, std::string_view text);
void Box(const Rect& rect, std::string_view text = {});
// True in the frame a pointer (a touch, or the mouse) is released inside the rectangle after
// it went down inside it.
bool Button(const Rect& rect, std::string_view text);
void DrawTexture(const Rect& rect, Object* texture);
// The tint of the following commands (white at the start of each frame's pass).
Color color();
void setColor(Color color);
}  // namespace GUI

namespace Overlay {
// The latest frame's commands, in call order.
const std::vector<OverlayCommand>& commands();
// GUI coordinates to screen pixels from the bottom-left, and back.
Vector2 guiToScreen(Vector2 gui);
Vector2 screenToGui(Vector2 pixels);
}  // namespace Overlay

}  // namespace engine
