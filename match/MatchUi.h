#pragma once
// The few widget operations the match components use, in one place.
#include <string>

#include "platform/math/Color.h"
#include "platform/core/Object.h"

namespace engine {
class Text;
class Image;
class GameObject;
}  // namespace engine

namespace match::ui {

void setText(const engine::Handle<engine::Text>& text, const std::string& value);
// "" when the text is missing.
std::string textOf(const engine::Handle<engine::Text>& text);
void setActive(const engine::Handle<engine::Text>& text, bool active);
void setSprite(const engine::Handle<engine::Image>& image, engine::Object* sprite);
void setColor(engine::Image* image, const engine::Color& color);
// The colour of the image on that object, when it has one.
void setImageColor(engine::GameObject* go, const engine::Color& color);
// Asks the on-screen joystick of that name to lay itself out again.
void relayoutJoystick(const std::string& name);

}  // namespace match::ui
