/*
 * Runs the game's window with SDL and OpenGL: it opens them, feeds input to the engine and shows
 * the frames. open gathers everything in one Impl; attach, made by the first beforeFrame at the
 * latest, ties it to the engine. A frame is then beforeFrame, which waits, sets the time step and
 * pumps events, the engine's own step, and afterFrame, which applies screen requests, draws if the
 * picture changed and updates the sound. At program start openForApp is registered as the way to
 * make this front end.
 */
#include "window/GameWindow.h"
#include "window/SdlLibrary.h"


#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/render/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Input.h"
#include "platform/base/Log.h"
#include "platform/device/Screen.h"
#include "platform/ui/VirtualJoystick.h"
#include "window/GlRenderer.h"
#include "window/SoundMixer.h"
#include "window/TextRaster.h"

#ifndef MMA_FONT_PATH
#define MMA_FONT_PATH "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
#endif

namespace window {

namespace {

using Clock = std::chrono::steady_clock;
using engine::KeyCode;

// Letters, digits and function keys are mapped by offset, which needs both SDL's codes and KeyCode
// to run without gaps in these ranges: SDLK_c is SDLK_a + 2 and gives KeyCode::A + 2. Keys with no
// counterpart give None, which pump drops.
KeyCode keyFromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        // Keypad digits are listed singly because SDL places KP_0 after KP_9, so an offset from
        // KP_0 would be wrong.
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_1:
            return KeyCode::Keypad1;
        case SDLK_KP_2:
            return KeyCode::Keypad2;
        case SDLK_KP_3:
            return KeyCode::Keypad3;
        case SDLK_KP_4:
            return KeyCode::Keypad4;
        case SDLK_KP_5:
            return KeyCode::Keypad5;
        case SDLK_KP_6:
            return KeyCode::Keypad6;
        case SDLK_KP_7:
            return KeyCode::Keypad7;
        case SDLK_KP_8:
            return KeyCode::Keypad8;
        case SDLK_KP_9:
            return KeyCode::Keypad9;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_PERIOD:
            return KeyCode::Period;
        case SDLK_SLASH:
            return KeyCode::Slash;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        default:
            return KeyCode::None;
    }
}

// SDL calls this on its own audio thread while afterFrame updates the same mixer from the main
// one. A stereo frame is two floats, 8 bytes, so a buffer of 8192 bytes asks for 1024 frames.
void audioCallback(void* user, Uint8* stream, int bytes) {
    static_cast<SoundMixer*>(user)->mix(reinterpret_cast<float*>(stream),
                                        bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

// Owns the SDL objects and the state kept between frames. The SDL members start empty, so the
// destructor can undo an open that stopped halfway by testing each one.
struct GameWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Kept apart from audio: the subsystem can be up although no device opened, and must then
    // still be shut down.
    bool audioStarted = false;
    SDL_AudioDeviceID audio = 0;
    std::unique_ptr<GlRenderer> renderer = std::make_unique<GlRenderer>();
    std::unique_ptr<TextRaster> texts;
    SoundMixer mixer{48000};
    std::vector<std::string> warnings;  // logged once the engine is attached
    engine::Engine* engine = nullptr;
    std::optional<Clock::time_point> last;
    int maxFps = 0;
    bool fixedStep = false;
    uint64_t lastPrint = 0;  // what the last frame showed (fingerprint)
    int stillFrames = 0;     // frames since the last one drawn
    bool fullScreen = false;
    int windowedW = 0, windowedH = 0;  // the window's size before full screen
    // The screen as the window last set it: a difference is the game's request.
    int screenW = 0, screenH = 0;
    bool screenFull = false;
    std::vector<std::pair<long long, std::filesystem::path>> shots;  // frame, file

    ~Impl() {
        // The device goes first: its thread calls into mixer, which is a member and is destroyed
        // after this body.
        if (audio) SDL_CloseAudioDevice(audio);
        if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        texts.reset();
        // The renderer's GL objects go while the context is still current.
        renderer.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        // SDL video stays initialised: quitting it unloads the X and OpenGL libraries, after
        // which the leak checker can no longer name (and suppress) what they keep.
    }
};

GameWindow::GameWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

GameWindow::~GameWindow() = default;

std::unique_ptr<GameWindow> GameWindow::open(const WindowOptions& options, std::string& error) {
    // Failures up to the renderer's init end the call with null, and impl's destructor releases
    // what was made so far. A missing font or sound is no failure; it becomes a warning and the
    // window runs without.
    if (!sdl::open(error)) return nullptr;
    auto impl = std::make_unique<Impl>();
    // The first hint must be set before the init; it keeps SDL from turning SIGINT and SIGTERM
    // into quit events. The second lets the click that focuses the window reach the game as well.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // These attributes shape the window and context created below, so they must be set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!impl->window) {
        error = std::string("SDL window: ") + SDL_GetError();
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(impl->window, impl->context);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    if (!impl->renderer->init(error)) return nullptr;
    impl->maxFps = options.maxFps;
    if (impl->maxFps == kDisplayRate) {
        // Where vsync does nothing (a virtual display, some drivers) the cap keeps the frame
        // rate, and the CPU time of a still menu, at the display's rate.
        SDL_DisplayMode mode{};
        // The display's rate is taken if SDL knows it; no display, a failed query or a rate of 0
        // falls back to 60.
        int display = SDL_GetWindowDisplayIndex(impl->window);
        impl->maxFps = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 &&
                               mode.refresh_rate > 0
                           ? mode.refresh_rate
                           : 60;
    }
    impl->fixedStep = options.fixedStep;
    impl->fullScreen = options.fullScreen;

    impl->texts =
        std::make_unique<TextRaster>(options.fontPath.empty() ? MMA_FONT_PATH : options.fontPath);
    if (!impl->texts->ok()) {
        impl->warnings.push_back("Window: " + impl->texts->error() + "; texts are not drawn");
        impl->texts.reset();
    }

    if (options.sound) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            impl->warnings.push_back(std::string("Window: no sound (") + SDL_GetError() + ")");
        } else {
            impl->audioStarted = true;
            SDL_AudioSpec want{};
            want.freq = impl->mixer.sampleRate();
            want.format = AUDIO_F32SYS;
            want.channels = 2;
            want.samples = 1024;
            want.callback = audioCallback;
            want.userdata = &impl->mixer;
            // With allowed changes 0 SDL converts to what the hardware wants, so the callback can
            // count on stereo floats at the mixer's rate; 1024 frames at 48000 Hz is about 21 ms.
            // The device opens paused and is started by the unpause below.
            impl->audio = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
            if (!impl->audio)
                impl->warnings.push_back(std::string("Window: no sound device (") + SDL_GetError() +
                                         ")");
            else
                SDL_PauseAudioDevice(impl->audio, 0);
        }
    }
    SDL_StartTextInput();

    std::unique_ptr<GameWindow> w(new GameWindow(std::move(impl)));
    // High-DPI windows have more pixels than window units, so the drawable size is the one kept in
    // width_ and height_.
    SDL_GL_GetDrawableSize(w->impl_->window, &w->width_, &w->height_);
    return w;
}

// Logs the waiting warnings, sends input through the mapper and tells Screen the real mode and
// size. impl_->engine must be set before screenChanged, which skips the joysticks without it.
void GameWindow::attach(engine::Engine& engine) {
    impl_->engine = &engine;
    for (const std::string& w : impl_->warnings) engine::Log::Warning(w);
    impl_->warnings.clear();
    // The engine's own mapping: a script's key lines go through it too, as if typed here.
    input_ = &engine.system<engine::InputMapper>();
    input_->attach(engine.system<engine::InputSystem>());
    engine::Screen::setFullScreen(impl_->fullScreen);
    screenChanged();
}

// Recording what is written to Screen keeps afterFrame from taking the window's own resize for a
// request by the game. Live joysticks are laid out again for the new size.
void GameWindow::screenChanged() {
    engine::Screen::setSize(width_, height_);
    impl_->screenW = width_;
    impl_->screenH = height_;
    impl_->screenFull = engine::Screen::fullScreen();
    if (!impl_->engine) return;
    for (engine::GameObject* go : impl_->engine->allObjects(false))
        for (engine::VirtualJoystick* j : go->getComponents<engine::VirtualJoystick>())
            if (j->isLive()) j->Relayout();
}

void GameWindow::inject(const WindowEvent& event) {
    // input_ is set by attach, so events given before that are dropped.
    if (!impl_->engine) return;
    input_->handle(event, impl_->engine->system<engine::InputSystem>());
}

// Drains SDL's queue into the engine's input. In the switch, break passes the filled event on to
// the mapper, while continue goes to the next event and drops this one or has dealt with it
// already.
void GameWindow::pump(engine::Engine& engine) {
    auto& input = engine.system<engine::InputSystem>();
    int winW = 1, winH = 1;
    SDL_GetWindowSize(impl_->window, &winW, &winH);
    float sx = static_cast<float>(width_) / static_cast<float>(std::max(winW, 1));
    float sy = static_cast<float>(height_) / static_cast<float>(std::max(winH, 1));
    // Turns window units into drawable pixels with y counted up from the bottom, aiming at the
    // middle of the unit. In a 1280x720 window drawn at 2560x1440 the scales are 2, so (0, 0)
    // becomes (1, 1439).
    auto pixels = [&](int x, int y) {
        return engine::Vector2((static_cast<float>(x) + 0.5f) * sx,
                               static_cast<float>(height_) - (static_cast<float>(y) + 0.5f) * sy);
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        WindowEvent we;
        switch (e.type) {
            case SDL_QUIT:
                closed_ = true;
                continue;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // The scales are worked out again at once, since later events in this same
                    // loop use the new size; the lambda sees them by reference.
                    SDL_GL_GetDrawableSize(impl_->window, &width_, &height_);
                    SDL_GetWindowSize(impl_->window, &winW, &winH);
                    sx = static_cast<float>(width_) / static_cast<float>(std::max(winW, 1));
                    sy = static_cast<float>(height_) / static_cast<float>(std::max(winH, 1));
                    screenChanged();
                } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    impl_->lastPrint = 0;  // shown again: draw it again
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    we.kind = WindowEvent::Kind::FocusLost;
                    input_->handle(we, input);
                } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    closed_ = true;
                }
                continue;
            case SDL_MOUSEMOTION:
                // SDL also makes mouse events out of touches; those are dropped here.
                if (e.motion.which == SDL_TOUCH_MOUSEID) continue;
                we.kind = WindowEvent::Kind::MouseMove;
                we.position = pixels(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) continue;
                we.kind = e.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Kind::MouseDown
                                                        : WindowEvent::Kind::MouseUp;
                we.position = pixels(e.button.x, e.button.y);
                we.button = e.button.button == SDL_BUTTON_LEFT     ? 0
                            : e.button.button == SDL_BUTTON_RIGHT  ? 1
                            : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                   : -1;
                break;
            case SDL_MOUSEWHEEL:
                we.kind = WindowEvent::Kind::Wheel;
                // For the wheel, position carries the scroll steps and not a place on the screen.
                we.position =
                    engine::Vector2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y));
                break;
            case SDL_KEYDOWN:
                // F11 and Alt+Return switch full screen, and the press is kept from the game. A
                // held key repeats, so only its first press switches.
                if (e.key.keysym.sym == SDLK_F11 ||
                    (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
                    if (!e.key.repeat) setFullScreen(!impl_->fullScreen);
                    continue;
                }
                [[fallthrough]];
            case SDL_KEYUP:
                we.kind =
                    e.type == SDL_KEYDOWN ? WindowEvent::Kind::KeyDown : WindowEvent::Kind::KeyUp;
                we.key = keyFromSdl(e.key.keysym.sym);
                we.repeat = e.key.repeat != 0;
                if (we.key == KeyCode::None) continue;
                break;
            case SDL_TEXTINPUT:
                we.kind = WindowEvent::Kind::Text;
                we.text = e.text.text;
                break;
            default:
                continue;
        }
        input_->handle(we, input);
    }
}

void GameWindow::beforeFrame(engine::Engine& engine) {
    if (!impl_->engine) attach(engine);
    Clock::time_point now = Clock::now();
    if (impl_->last && impl_->maxFps > 0 && !impl_->fixedStep) {
        auto budget = std::chrono::duration<double>(1.0 / impl_->maxFps);
        auto spent = now - *impl_->last;
        if (spent < budget) {
            // With a cap of 60 the budget is 16.67 ms; after 10 ms of work 6.67 remain, and the
            // cast cuts that to a delay of 6. The time is then read again so the wait is part of
            // dt.
            SDL_Delay(static_cast<Uint32>(
                std::chrono::duration_cast<std::chrono::milliseconds>(budget - spent).count()));
            now = Clock::now();
        }
    }
    // The first frame and fixed steps take 1/60 s. The clamp keeps a long pause, such as a halted
    // process, from reaching the game as one huge step.
    float dt = 1.0f / 60.0f;
    if (impl_->last && !impl_->fixedStep)
        dt = std::chrono::duration<float>(now - *impl_->last).count();
    impl_->last = now;
    engine.setNextFrameTime(std::clamp(dt, 0.0f, kMaxFrameSeconds));
    pump(engine);
}

namespace {

// A fingerprint of what a frame shows (FNV-1a over its numbers and texts): equal prints draw
// equal pixels, so a still screen need not be drawn again.
struct Print {
    uint64_t h = 1469598103934665603ull;
    // Values are hashed one by one, not as whole structs, whose padding bytes could differ between
    // equal frames.
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    void f(float v) { bytes(&v, sizeof v); }
    void i(int v) { bytes(&v, sizeof v); }
    void v3(const engine::Vector3& v) { f(v.x), f(v.y), f(v.z); }
    void c(const engine::Color& v) { f(v.r), f(v.g), f(v.b), f(v.a); }
    void m(const engine::Matrix4x4& v) {
        for (int k = 0; k < 16; ++k) f(v[k]);
    }
    void look(const Look& l) { c(l.color), i(static_cast<int>(l.pattern)), f(l.scale), f(l.strength); }
};

// A value the renderer draws from must be fed in here: with one left out, a change in it alone
// would leave the old picture standing until the next forced draw.
uint64_t fingerprint(const SceneView& s, const UiView& u, int width, int height) {
    Print p;
    p.i(width), p.i(height), p.i(s.hasCamera), p.m(s.view), p.m(s.projection), p.c(s.clearColor);
    p.v3(s.lightDirection), p.c(s.lightColor), p.c(s.ambient);
    for (const ScenePointLight& l : s.pointLights) p.v3(l.position), p.c(l.color), p.f(l.range);
    for (const ScenePrimitive& q : s.primitives)
        p.i(static_cast<int>(q.shape)), p.m(q.model), p.v3(q.a), p.v3(q.b), p.f(q.radius), p.look(q.look);
    for (const SceneSprite& q : s.sprites) p.v3(q.position), p.f(q.size), p.c(q.color);
    p.i(static_cast<int>(u.backdropCount));
    for (const UiItem& q : u.items) {
        p.i(static_cast<int>(q.kind)), p.f(q.rect.x), p.f(q.rect.y), p.f(q.rect.width);
        p.f(q.rect.height), p.look(q.look), p.i(q.radial), p.f(q.fillStart), p.f(q.fillSweep);
        p.bytes(q.text.data(), q.text.size()), p.i(q.fontPixels), p.i(static_cast<int>(q.alignment));
    }
    return p.h;
}

}  // namespace

void GameWindow::render() {
    scene_ = collectScene();
    ui_ = collectUi(paused());
    impl_->renderer->draw(scene_, ui_, width_, height_, impl_->texts.get());
}

void GameWindow::afterFrame(engine::Engine& engine) {
    Clock::time_point start = Clock::now();
    // The game's Screen.SetResolution and full-screen requests: a request that leaves full
    // screen with a size gets the window that size.
    const bool sized = engine::Screen::width() != impl_->screenW ||
                       engine::Screen::height() != impl_->screenH;
    // The request is read before setFullScreen and the size applied after it, because leaving full
    // screen puts back the old windowed size and would otherwise win.
    const int askedW = engine::Screen::width(), askedH = engine::Screen::height();
    if (engine::Screen::fullScreen() != impl_->screenFull) setFullScreen(engine::Screen::fullScreen());
    if (sized) {
        // Noted at once, so the same request is not made again next frame. In full screen the size
        // is only noted.
        impl_->screenW = askedW;
        impl_->screenH = askedH;
        if (!impl_->fullScreen) SDL_SetWindowSize(impl_->window, askedW, askedH);
    }
    // A frame that shows what the last one showed is not drawn again (a still menu then costs
    // little more than its step); a due screenshot, or a second without drawing, draws anyway.
    scene_ = collectScene();
    ui_ = collectUi(paused());
    const uint64_t print = fingerprint(scene_, ui_, width_, height_);
    bool shotDue = false;
    // Uses >=, so a frame number already past is taken at the next chance and is not missed.
    for (const auto& shot : impl_->shots) shotDue = shotDue || engine.frameCount() >= shot.first;
    // A still frame makes no swap, so vsync does not hold it back; the cap in beforeFrame does the
    // waiting.
    const bool still = print == impl_->lastPrint && impl_->stillFrames < kRedrawEvery && !shotDue;
    impl_->lastPrint = print;
    if (still) {
        ++impl_->stillFrames;
        // Voices start and stop while the picture stands still, so the mixer is updated on this
        // path too.
        if (impl_->audio) impl_->mixer.update(engine::AudioSystem::voices());
        drawSeconds_ = std::chrono::duration<double>(Clock::now() - start).count();
        return;
    }
    impl_->stillFrames = 0;
    impl_->renderer->draw(scene_, ui_, width_, height_, impl_->texts.get());
    for (auto it = impl_->shots.begin(); it != impl_->shots.end();) {
        if (engine.frameCount() < it->first) {
            ++it;
            continue;
        }
        // Pixels are read before the swap, after which the back buffer's contents are undefined. A
        // shot is removed even if writing fails, so it is tried once and gives one warning.
        Screenshot shot{width_, height_, impl_->renderer->readPixels(width_, height_)};
        std::string error;
        if (writePng(shot, it->second, error))
            engine::Log::Info("Window: screenshot " + it->second.string());
        else
            engine::Log::Warning("Window: " + error);
        it = impl_->shots.erase(it);
    }
    SDL_GL_SwapWindow(impl_->window);
    if (impl_->audio) impl_->mixer.update(engine::AudioSystem::voices());
    drawSeconds_ = std::chrono::duration<double>(Clock::now() - start).count();
}

// Collects and draws the scene afresh but does not swap, so the visible picture and lastPrint stay
// as they were.
Screenshot GameWindow::capture() {
    render();
    return {width_, height_, impl_->renderer->readPixels(width_, height_)};
}

// Only asks SDL; width_ and height_ follow when pump sees the size event.
void GameWindow::resize(int width, int height) { SDL_SetWindowSize(impl_->window, width, height); }

// Serves the keys and the game's requests alike. Screen and screenFull are written even when the
// mode is unchanged, so the next afterFrame sees no difference left to act on.
void GameWindow::setFullScreen(bool on) {
    if (on != impl_->fullScreen) {
        // Leaving full screen gives the window back the size it had (where no window manager
        // restores it, as on a bare X display, it would keep the display's size).
        if (on) SDL_GetWindowSize(impl_->window, &impl_->windowedW, &impl_->windowedH);
        impl_->fullScreen = on;
        SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // windowedW is still 0 if the window was opened in full screen; then there is no earlier
        // size to restore.
        if (!on && impl_->windowedW > 0)
            SDL_SetWindowSize(impl_->window, impl_->windowedW, impl_->windowedH);
    }
    engine::Screen::setFullScreen(on);
    impl_->screenFull = on;
}

bool GameWindow::hasSound() const { return impl_->audio != 0; }

bool GameWindow::hasFont() const { return impl_->texts != nullptr; }

std::string GameWindow::describe() const {
    return impl_->renderer->describe() + "; " + std::to_string(width_) + "x" +
           std::to_string(height_) + (hasSound() ? "; sound" : "; no sound") +
           (hasFont() ? "" : "; no font");
}

void GameWindow::screenshotAt(std::filesystem::path path, long long frame) {
    impl_->shots.emplace_back(frame, std::move(path));
}

namespace {

// mma's window: 1280x720 (MMA_WINDOW_SIZE=WxH), windowed (MMA_FULLSCREEN=1 for full screen),
// vsync with a cap at the display's refresh rate, MMA_FIXED_STEP=1 for frames of 1/60 s that
// do not wait, and MMA_SCREENSHOT=path@frame[,path@frame...] to save frames as PNG.
std::unique_ptr<app::FrontEnd> openForApp(std::string& error) {
    WindowOptions options;
    options.maxFps = kDisplayRate;
    if (const char* fixed = std::getenv("MMA_FIXED_STEP")) options.fixedStep = *fixed == '1';
    if (const char* size = std::getenv("MMA_WINDOW_SIZE")) {
        int w = 0, h = 0;
        // Both numbers must be read and be positive, or the default size stays: "800x600" is
        // taken, "800" and "0x600" are not.
        if (std::sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
            options.width = w;
            options.height = h;
        }
    }
    if (const char* full = std::getenv("MMA_FULLSCREEN")) options.fullScreen = *full == '1';
    auto window = GameWindow::open(options, error);
    if (!window) return nullptr;
    if (const char* shots = std::getenv("MMA_SCREENSHOT")) {
        std::stringstream list(shots);
        std::string item;
        while (std::getline(list, item, ',')) {
            // The last @ splits, so a path may hold others as long as a frame follows.
            // "a.png@120,b.png" saves a.png at frame 120 and b.png at the default 60; a comma
            // cannot be part of a path.
            size_t at = item.rfind('@');
            long long frame = 60;
            if (at != std::string::npos) {
                frame = std::atoll(item.c_str() + at + 1);
                item.resize(at);
            }
            if (!item.empty()) window->screenshotAt(item, frame);
        }
    }
    return window;
}

// The comma expression makes the call part of a static initialiser, so the front end is registered
// during program start without a call from elsewhere.
const bool registered = (app::registerFrontEnd(&openForApp), true);

}  // namespace

}  // namespace window
