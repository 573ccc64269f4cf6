#pragma once
// Scripted input: a text file of timed events played into the input queue frame by frame
// (the app's --input-script FILE). docs/engine/ui-input.md documents the format for testers.
//
// The player is an engine system that runs at the very start of each frame's input phase,
// before the queue is applied, so what a line queues takes effect in the same frame. Each
// frame it runs lines until one waits: `wait N` (frames), `wait Ns` (unscaled seconds),
// `wait-scene NAME` (until that scene is active), or a `swipe`, which takes FRAMES + 1 frames. `press` and `tap` schedule their release for the
// next frame and go on at once. Parse errors throw InputPlaybackError naming the line; a
// line that fails while playing (an object that is not there) logs an error naming the line
// and the script goes on.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/Input.h"

namespace engine {

class InputPlaybackError : public std::runtime_error {
  public:
    InputPlaybackError(const std::string& source, int line, const std::string& message);
    int line() const { return line_; }

  private:
    int line_;
};

// A coordinate in pixels, or a share of the screen's width (x) or height (y) ("50%").
struct PlaybackCoord {
    float value = 0;
    bool percent = false;
    float resolve(int screenSize) const {
        return percent ? value / 100.0f * static_cast<float>(screenSize) : value;
    }
};

struct PlaybackStep {
    enum class Op {
        WaitFrames,
        WaitSeconds,
        Down,
        Move,
        Up,
        Cancel,
        Tap,
        Swipe,
        KeyDown,
        KeyUp,
        Press,
        Type,
        Click,
        ClickBinding,
        Message,
        LowMemory,
        WaitScene,
        Probe,
        ProbeBinding
    };
    Op op = Op::WaitFrames;
    int line = 0;
    int id = 0;         // finger
    int frames = 0;     // wait N, swipe FRAMES
    float seconds = 0;  // wait Ns; the time-out of wait-scene
    PlaybackCoord x1, y1, x2, y2;
    KeyCode key = KeyCode::None;
    // click and probe path, class of click-binding and probe-binding, object of message, typed
    // text, scene of wait-scene
    std::string target;
    std::string method;  // click-binding, probe-binding, message
    std::optional<std::string> argument;
    bool argumentQuoted = false;  // "3" is the text 3, not the number
};

class InputPlayback : public EngineSystem {
  public:
    static InputPlayback& current();
    // Throws InputPlaybackError ("source:LINE: message").
    static std::vector<PlaybackStep> parse(std::string_view text, const std::string& source);

    // The largest script read; a bigger file (or an endless one, such as a device) is refused.
    static constexpr std::size_t kMaxScriptBytes = 1u << 20;
    // How long `wait-scene NAME` waits when the line gives no time-out (unscaled seconds).
    static constexpr float kDefaultSceneTimeout = 300;
    // Reads and parses a file. Throws InputPlaybackError when it cannot be read, is a folder
    // or is larger than kMaxScriptBytes, or does not parse.
    static std::vector<PlaybackStep> readFile(const std::filesystem::path& file);
    // readFile, then plays it from the next frame on, replacing any script that is playing.
    void load(const std::filesystem::path& file);
    void play(std::string_view text, std::string source = "input script");
    void play(std::vector<PlaybackStep> steps, std::string source);
    void stop();

    bool playing() const { return playing_; }
    // Every line ran and every scheduled release was queued.
    bool finished() const { return finished_; }
    long long finishedFrame() const { return finishedFrame_; }
    int errorCount() const { return errors_; }
    const std::string& source() const { return source_; }
    // Called once when the script finishes (the app may quit then).
    void onFinished(std::function<void()> callback) { onFinished_ = std::move(callback); }
    // Where `probe` lines go, one call per line without a line break (the app: stdout);
    // the engine log at information level when unset.
    void onProbe(std::function<void(const std::string&)> sink) { probeSink_ = std::move(sink); }
    // The scene the playing script waits for in a `wait-scene` line ("" when it waits for none).
    const std::string& waitingForScene() const { return waitScene_; }

    void beginFrame() override;

  private:
    // Runs one line; false when the script waits after it.
    bool run(const PlaybackStep& step);
    void fail(const PlaybackStep& step, const std::string& message);
    void print(const std::string& line);
    // False while the script waits for a scene; ends the script at the wait's time-out.
    bool sceneReached();
    Vector2 point(const PlaybackCoord& x, const PlaybackCoord& y) const;

    struct Scheduled {
        long long frame;
        InputEvent event;
    };
    struct Swipe {
        const PlaybackStep* step = nullptr;
        int done = 0;  // moves queued so far
    };

    std::vector<PlaybackStep> steps_;
    std::string source_;
    size_t next_ = 0;
    long long resumeFrame_ = 0;
    double resumeTime_ = 0;
    std::string waitScene_;  // wait-scene: the scene, its line and the unscaled time-out
    int waitSceneLine_ = 0;
    float waitSceneTimeout_ = 0;
    double waitSceneUntil_ = 0;
    std::optional<Swipe> swipe_;
    std::vector<Scheduled> scheduled_;
    bool playing_ = false;
    bool finished_ = false;
    long long finishedFrame_ = -1;
    int errors_ = 0;
    std::function<void()> onFinished_;
    // Key lines go through the keyboard's mapping (InputMapper), headless or in a window.
    void key(KeyCode key, bool down);
    std::function<void(const std::string&)> probeSink_;
};

}  // namespace engine
