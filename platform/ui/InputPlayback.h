#pragma once
// Scripted input: a text file of timed events played into the input queue frame by frame
// (the app's --input-script FILE). docs/engine/ui-input.md documents the format for testers.
//
// The player is an engine system that runs at the very start of each frame's input phase,
// before the queue is applied, so what a line queues takes effect in the same frame. Each
// frame it runs lines until one waits: `wait N` (frames), `wait Ns` (unscaled seconds), or a
// `swipe`, which takes FRAMES + 1 frames. `press` and `tap` schedule their release for the
// next frame and go on at once. Parse errors throw InputPlaybackError naming the line; a
// line that fails while playing (an object that is not there) logs an error naming the line
// and the script goes on.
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
        LowMemory
    };
    Op op = Op::WaitFrames;
    int line = 0;
    int id = 0;         // finger
    int frames = 0;     // wait N, swipe FRAMES
    float seconds = 0;  // wait Ns
    PlaybackCoord x1, y1, x2, y2;
    KeyCode key = KeyCode::None;
    std::string target;  // click path, class of click-binding, object of message, typed text
    std::string method;  // click-binding, message
    std::optional<std::string> argument;
    bool argumentQuoted = false;  // "3" is the text 3, not the number
};

class InputPlayback : public EngineSystem {
  public:
    static InputPlayback& current();
    // Throws InputPlaybackError ("source:LINE: message").
    static std::vector<PlaybackStep> parse(std::string_view text, const std::string& source);

    // Reads and parses a file (throws InputPlaybackError, also when it cannot be read) and
    // plays it from the next frame on, replacing any script that is playing.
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

    void beginFrame() override;

  private:
    // Runs one line; false when the script waits after it.
    bool run(const PlaybackStep& step);
    void fail(const PlaybackStep& step, const std::string& message);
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
    std::optional<Swipe> swipe_;
    std::vector<Scheduled> scheduled_;
    bool playing_ = false;
    bool finished_ = false;
    long long finishedFrame_ = -1;
    int errors_ = 0;
    std::function<void()> onFinished_;
};

}  // namespace engine
