/*
 * Runs window tests against a display shared by the whole process, which is started on first use.
 * The fixture drives frames in the order beforeFrame, step, afterFrame, and the push functions put
 * native events in SDL's queue for the next of those frames. The mouse and key builders skip the
 * queue and return the window's own event type.
 */
#ifdef MMA_HAVE_WINDOW
#include "tests/window/WindowSupport.h"

#include <SDL.h>

#include <cstdlib>

namespace window_tests {

window::VirtualDisplay* display(std::string& why) {
    static std::string reason;
    // Runs once: a failed start is remembered too, so later tests skip with the same reason
    // instead of trying again. The reason is declared first because this initialiser writes to it.
    static std::unique_ptr<window::VirtualDisplay> shared = [] {
        auto d = window::VirtualDisplay::start(1600, 900, reason);
        if (d) {
            d->use();
            // No sound card on test machines: SDL's dummy device still pulls the mixer.
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
        return d;
    }();
    why = reason;
    return shared.get();
}

void WindowTest::SetUp() {
    std::string why;
    if (!display(why)) GTEST_SKIP() << why;
    EngineTest::SetUp();
}

void WindowTest::TearDown() {
    // The window was attached to the engine, so it goes first, while the engine is still there.
    window.reset();
    EngineTest::TearDown();
}

void WindowTest::open(int width, int height) {
    window::WindowOptions options;
    options.width = width;
    options.height = height;
    options.vsync = false;
    std::string error;
    window = window::GameWindow::open(options, error);
    // A fatal failure leaves only this function, not the calling test.
    ASSERT_TRUE(window) << error;
    window->attach(engine());
}

void WindowTest::frame(int n) {
    for (int i = 0; i < n; ++i) {
        window->beforeFrame(engine());
        engine().step();
        window->afterFrame(engine());
    }
}

void WindowTest::loadScene(const std::string& name) { engine().loadSceneNow(name); }

void pushMouseMove(const window::GameWindow& w, float x, float y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<Sint32>(x);
    // SDL counts y from the top: in a window 720 high, 667 becomes 53.
    e.motion.y = static_cast<Sint32>(static_cast<float>(w.height()) - y);
    SDL_PushEvent(&e);
}

void pushMouseButton(const window::GameWindow& w, bool down, float x, float y, int sdlButton) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = static_cast<Uint8>(sdlButton);
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<Sint32>(x);
    e.button.y = static_cast<Sint32>(static_cast<float>(w.height()) - y);
    SDL_PushEvent(&e);
}

void pushKey(bool down, int sdlKeycode) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sdlKeycode;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sdlKeycode);
    SDL_PushEvent(&e);
}

window::WindowEvent mouse(window::WindowEvent::Kind kind, float x, float y, int button) {
    window::WindowEvent e;
    e.kind = kind;
    e.position = engine::Vector2(x, y);
    e.button = button;
    return e;
}

window::WindowEvent key(window::WindowEvent::Kind kind, engine::KeyCode code) {
    window::WindowEvent e;
    e.kind = kind;
    e.key = code;
    return e;
}

}  // namespace window_tests
#endif
