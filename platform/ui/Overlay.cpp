/*
 * Collects one GUI pass's draw commands in a list held by an engine system. beginGui empties the
 * list, resets the tint and opens the pass. The GUI functions then append to it, and endGui may
 * add a full-screen advert before closing the pass. The list is left in place afterwards, so it
 * can be read until the next beginGui.
 */
#include "platform/ui/Overlay.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/ui/Input.h"
#include "platform/device/HostActivity.h"
#include "platform/device/Screen.h"

namespace engine {

namespace {

class OverlaySystem : public EngineSystem {
  public:
    void beginGui() override {
        commands.clear();
        color = Color::white;
        inGui = true;
    }
    // The host's advert placeholder goes over everything the game drew.
    void endGui() override {
        const HostActivity::Showing advert = HostActivity::showing();
        // This has to run before inGui is cleared, because drawAdvert records through drawing(),
        // which throws outside a pass.
        if (!advert.kind.empty()) drawAdvert(advert);
        inGui = false;
    }
    void drawAdvert(const HostActivity::Showing& advert);

    std::vector<OverlayCommand> commands;
    Color color = Color::white;
    bool inGui = false;
};

EngineSystemRegistration<OverlaySystem> registration(-900);

OverlaySystem& overlay() { return Engine::current().system<OverlaySystem>(); }

OverlaySystem& drawing() {
    OverlaySystem& o = overlay();
    if (!o.inGui) throw std::logic_error("GUI functions can only be called from inside OnGUI");
    return o;
}

void record(OverlayCommand::Kind kind, const Rect& rect, std::string_view text,
            Object* texture = nullptr, bool clicked = false) {
    OverlaySystem& o = drawing();
    OverlayCommand c;
    c.kind = kind;
    c.rect = rect;
    // The command outlives the call, so it keeps its own copy of the viewed characters.
    c.text = std::string(text);
    c.texture = Handle<Object>(texture);
    c.color = o.color;
    c.clicked = clicked;
    o.commands.push_back(std::move(c));
}

void OverlaySystem::drawAdvert(const HostActivity::Showing& advert) {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // GUI::color() can still be read after the pass, so the tint in force is put back once the
    // advert is recorded.
    Color saved = color;
    color = Color(0.05f, 0.05f, 0.08f, 0.96f);
    record(OverlayCommand::Kind::Box, Rect(0, 0, w, h), "");
    color = Color::white;
    record(OverlayCommand::Kind::Label, Rect(w * 0.3f, h * 0.4f, w * 0.4f, h * 0.1f),
           "广告 " + advert.kind);
    record(OverlayCommand::Kind::Label, Rect(w * 0.3f, h * 0.5f, w * 0.4f, h * 0.1f),
           std::to_string(advert.secondsLeft));
    color = saved;
}

}  // namespace

namespace GUI {

void Label(const Rect& rect, std::string_view text) {
    record(OverlayCommand::Kind::Label, rect, text);
}

void Box(const Rect& rect, std::string_view text) { record(OverlayCommand::Kind::Box, rect, text); }

bool Button(const Rect& rect, std::string_view text) {
    // Throws outside a pass before any pointer event is looked at.
    drawing();
    bool clicked = false;
    // Pointer positions count y from the bottom and rect from the top, so both are flipped first:
    // at height 600, y 550 becomes 50. Events are not consumed, so overlapping buttons can both
    // report the same release.
    for (const PointerEvent& e : Input::system().pointerEvents())
        if (e.kind == PointerEvent::Kind::Up &&
            rect.Contains(Overlay::screenToGui(e.pressPosition)) &&
            rect.Contains(Overlay::screenToGui(e.position)))
            clicked = true;
    record(OverlayCommand::Kind::Button, rect, text, nullptr, clicked);
    return clicked;
}

void DrawTexture(const Rect& rect, Object* texture) {
    record(OverlayCommand::Kind::Texture, rect, {}, texture);
}

// These two skip the inGui check and work at any time, but a tint set between passes is lost at
// the next beginGui.
Color color() { return overlay().color; }
void setColor(Color color) { overlay().color = color; }

}  // namespace GUI

namespace Overlay {
const std::vector<OverlayCommand>& commands() { return overlay().commands; }
Vector2 guiToScreen(Vector2 gui) { return {gui.x, static_cast<float>(Screen::height()) - gui.y}; }
Vector2 screenToGui(Vector2 pixels) {
    return {pixels.x, static_cast<float>(Screen::height()) - pixels.y};
}
}  // namespace Overlay

}  // namespace engine
