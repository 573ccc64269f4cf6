#pragma once
// The desktop window: SDL2 for the window, input and sound, OpenGL 3.3 core for drawing. It
// plugs into the app's frame loop as its FrontEnd (app/FrontEnd.h):
//   attach       Screen::setSize to the drawable size, the mouse as a touch
//   beforeFrame  window events into the input queue through the engine's keyboard and mouse
//                mapping (platform/ui/InputMapper.h); the measured time since
//                the last frame as the engine's next frame time (Engine::setNextFrameTime),
//                at most kMaxFrameSeconds
//   afterFrame   collect and draw the scene and UI (SceneView.h, UiView.h), show it, hand the
//                voices to the mixer (SoundMixer.h); follow the game's Screen.SetResolution
//                and full-screen requests
// Resizing the window and full screen (F11, or Alt+Enter) reach Screen::setSize and
// Screen::setFullScreen; live virtual joysticks are laid out again.
#include <filesystem>
#include <memory>
#include <string>

#include "app/FrontEnd.h"
#include "platform/ui/InputMapper.h"
#include "window/SceneView.h"
#include "window/Screenshot.h"
#include "window/UiView.h"

namespace window {

// Window events are the engine's device events.
using WindowEvent = engine::DeviceEvent;

// The cap at the refresh rate of the window's display (60 where the display names none).
inline constexpr int kDisplayRate = -1;

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool vsync = true;
    bool sound = true;
    int maxFps = 0;  // 0: no cap beyond vsync; kDisplayRate: the display's refresh rate
    // Every frame advances the game by 1/60 s, however long it took, and nothing waits (the
    // screenshots: the same frame shows the same moment on any machine).
    bool fixedStep = false;
    std::string title = "MMA";
    std::string fontPath;  // empty: the packaged CJK font
};

class GameWindow : public app::FrontEnd {
  public:
    static constexpr float kMaxFrameSeconds = 0.25f;
    // A still screen is drawn again at least this often (frames).
    static constexpr int kRedrawEvery = 60;

    // Null, and why in `error`, when SDL, the window or an OpenGL 3.3 core context cannot be
    // had. A missing font or sound device only logs a warning: the window opens without them.
    static std::unique_ptr<GameWindow> open(const WindowOptions& options, std::string& error);
    ~GameWindow() override;

    void attach(engine::Engine& engine) override;
    void beforeFrame(engine::Engine& engine) override;
    void afterFrame(engine::Engine& engine) override;
    bool closed() const override { return closed_; }

    // An event as if the player made it; it reaches the queue at once.
    void inject(const WindowEvent& event);
    // Draws the current state again and reads it back (without showing it).
    Screenshot capture();
    // Resizes the window (as the player would); the engine hears of it at the next beforeFrame.
    void resize(int width, int height);
    void setFullScreen(bool on);

    int width() const { return width_; }
    int height() const { return height_; }
    bool paused() const { return input_ && input_->paused(); }
    // What the last drawn frame showed.
    const SceneView& lastScene() const { return scene_; }
    const UiView& lastUi() const { return ui_; }
    // Seconds the last afterFrame took (collect, draw, show).
    double lastDrawSeconds() const { return drawSeconds_; }
    bool hasSound() const;
    bool hasFont() const;
    std::string describe() const;

    // Saves the frame drawn at `frame` (engine frame count) to `path` as PNG; several may wait
    // (mma's MMA_SCREENSHOT setting: "path@frame,path@frame").
    void screenshotAt(std::filesystem::path path, long long frame);

  private:
    struct Impl;
    explicit GameWindow(std::unique_ptr<Impl> impl);
    void render();
    void pump(engine::Engine& engine);
    void screenChanged();

    std::unique_ptr<Impl> impl_;
    // The engine's mapping, shared with input scripts (set by attach).
    engine::InputMapper* input_ = nullptr;
    SceneView scene_;
    UiView ui_;
    int width_ = 0, height_ = 0;
    bool closed_ = false;
    double drawSeconds_ = 0;
};

}  // namespace window
