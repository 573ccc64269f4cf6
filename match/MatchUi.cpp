/*
 * Wraps widget calls so that callers need no null checks: a missing text, image, object or
 * joystick turns the call into a no-op, and textOf into an empty string.
 */
#include "match/MatchUi.h"

#include "platform/core/GameObject.h"
#include "platform/ui/VirtualJoystick.h"
#include "platform/ui/Widgets.h"

namespace match::ui {

void setText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->setText(value);
}
std::string textOf(const engine::Handle<engine::Text>& text) {
    engine::Text* t = text.get();
    return t ? t->text() : std::string();
}
void setActive(const engine::Handle<engine::Text>& text, bool active) {
    // Switches the whole object that carries the text, so whatever else sits on it goes on or off
    // too.
    if (engine::Text* t = text.get()) t->gameObject()->setActive(active);
}
void setSprite(const engine::Handle<engine::Image>& image, engine::Object* sprite) {
    if (engine::Image* i = image.get()) i->setSprite(sprite);
}
void setColor(engine::Image* image, const engine::Color& color) {
    if (image) image->setColor(color);
}
void setImageColor(engine::GameObject* go, const engine::Color& color) {
    // Covers both a null object and an object without an image.
    if (auto* image = go ? go->getComponent<engine::Image>() : nullptr) image->setColor(color);
}
void relayoutJoystick(const std::string& name) {
    if (auto* stick = engine::VirtualJoystick::Get(name)) stick->Relayout();
}

}  // namespace match::ui
