#include "match/MatchUi.h"

#include "platform/GameObject.h"
#if __has_include("platform/Widgets.h")
#include "platform/VirtualJoystick.h"
#include "platform/Widgets.h"
#define MATCH_HAS_WIDGETS 1
#endif

namespace match::ui {

#ifdef MATCH_HAS_WIDGETS
void setText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->setText(value);
}
std::string textOf(const engine::Handle<engine::Text>& text) {
    engine::Text* t = text.get();
    return t ? t->text() : std::string();
}
void setActive(const engine::Handle<engine::Text>& text, bool active) {
    if (engine::Text* t = text.get()) t->gameObject()->setActive(active);
}
void setSprite(const engine::Handle<engine::Image>& image, engine::Object* sprite) {
    if (engine::Image* i = image.get()) i->setSprite(sprite);
}
void setColor(engine::Image* image, const engine::Color& color) {
    if (image) image->setColor(color);
}
void setImageColor(engine::GameObject* go, const engine::Color& color) {
    if (auto* image = go ? go->getComponent<engine::Image>() : nullptr) image->setColor(color);
}
void relayoutJoystick(const std::string& name) {
    if (auto* stick = engine::VirtualJoystick::Get(name)) stick->Relayout();
}
#else
// Until the widgets land the match runs without its texts.
void setText(const engine::Handle<engine::Text>&, const std::string&) {}
std::string textOf(const engine::Handle<engine::Text>&) { return {}; }
void setActive(const engine::Handle<engine::Text>&, bool) {}
void setSprite(const engine::Handle<engine::Image>&, engine::Object*) {}
void setColor(engine::Image*, const engine::Color&) {}
void setImageColor(engine::GameObject*, const engine::Color&) {}
void relayoutJoystick(const std::string&) {}
#endif

}  // namespace match::ui
