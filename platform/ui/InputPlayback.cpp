/*
 * Turns a text script of touches, keys, clicks and probes into a list of steps and plays it
 * against the running engine, frame by frame. The whole text is parsed before playing starts, so a
 * malformed line throws while whatever was playing is still untouched. Once a frame, beginFrame
 * sends releases that are due, advances a running swipe, checks the waits, and then runs steps
 * until one of them asks for a later frame. Touches and text go straight into the input queue,
 * while keys go through InputMapper. A line that fails while playing is logged and counted, and
 * the script goes on, except after a scene time-out.
 */
#include "platform/ui/InputPlayback.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/device/Application.h"
#include "platform/base/Log.h"
#include "platform/device/Screen.h"
#include "platform/base/Text.h"
#include "platform/core/Scene.h"
#include "platform/ui/InputMapper.h"
#include "platform/ui/Widgets.h"

namespace engine {

namespace {

// Must stay below InputMapper's -1090: keys sent here are then in the mapper's held set when it
// moves the joystick finger, and everything reaches the queue before it is applied in the same
// frame.
EngineSystemRegistration<InputPlayback> registration(-1100);

// Slack in seconds for comparing clock values. Summed frame times can land a hair under a
// deadline, such as 0.9999999 for 1.0, and without the slack the wait would last one frame more.
constexpr double kTimeEpsilon = 1e-6;

// One word of a line. Whether it was quoted is kept because the message command passes a quoted
// argument as text even when the method takes a number.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line into words; "double quotes" keep spaces (\" and \\ inside), and a word that
// starts with # begins a comment.
std::vector<Token> tokenize(std::string_view line, const std::string& source, int number) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        // Treating \r as a blank lets files with CRLF line ends work, since the text is split at
        // \n only.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Tested only where a word starts, so a#b stays one word and a quoted "#1" is text.
        if (c == '#') break;
        Token t;
        if (c == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char q = line[i++];
                // A backslash escapes only a quote or another backslash. Before any other
                // character it is kept as typed, so "a\n" stays four characters: a, \, n are the
                // text's three, with no line break made.
                if (q == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    t.text += line[i++];
                } else if (q == '"') {
                    closed = true;
                    break;
                } else {
                    t.text += q;
                }
            }
            if (!closed) throw InputPlaybackError(source, number, "unclosed quote");
        } else {
            // A quote inside an unquoted word has no special meaning: ab"c d" gives the two words
            // ab"c and d".
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                t.text += line[i++];
        }
        // Reached for an empty quoted word too, so "" counts as a word and can pass an empty
        // argument.
        out.push_back(std::move(t));
    }
    return out;
}

// Checked access to the words of one line. Each failed check throws with the source and line
// number, so parseLine needs no error paths of its own. It keeps a reference to the source name,
// which must outlive it.
class LineParser {
  public:
    LineParser(std::vector<Token> tokens, const std::string& source, int line)
        : tokens_(std::move(tokens)), source_(source), line_(line) {}

    [[noreturn]] void error(const std::string& message) const {
        throw InputPlaybackError(source_, line_, message);
    }
    size_t size() const { return tokens_.size(); }
    const Token& at(size_t i) const {
        if (i >= tokens_.size()) error("missing value");
        return tokens_[i];
    }
    void expectCount(size_t min, size_t max, const char* usage) const {
        if (tokens_.size() < min || tokens_.size() > max) error(std::string("expected: ") + usage);
    }
    int integer(size_t i, const char* what, int min) const {
        int v = 0;
        if (!TryParseInt(at(i).text, v)) error(std::string(what) + " must be a whole number");
        if (v < min) error(std::string(what) + " must be at least " + std::to_string(min));
        return v;
    }
    PlaybackCoord coord(size_t i, const char* what) const {
        // A copy, because the percent sign is cut off before the number is read: "50%" becomes
        // value 50 with percent set, while "50" is 50 pixels. Infinite and NaN values are refused,
        // as they would give no usable position.
        std::string text = at(i).text;
        PlaybackCoord c;
        if (EndsWith(text, "%")) {
            c.percent = true;
            text.pop_back();
        }
        if (!TryParseFloat(text, c.value) || !std::isfinite(c.value))
            error(std::string(what) + " must be a number of pixels or a percentage");
        return c;
    }
    // The words from `i` on, joined by single spaces (or one quoted word as it is).
    std::string rest(size_t i) const {
        // A single word is returned untouched, so the spaces inside a quoted one survive. Several
        // words lose their original spacing: two words three spaces apart come out with one space
        // between them.
        if (i + 1 == tokens_.size()) return tokens_[i].text;
        std::string out;
        for (size_t k = i; k < tokens_.size(); ++k) {
            if (!out.empty()) out += ' ';
            out += tokens_[k].text;
        }
        return out;
    }
    // "Ns": a finite number of seconds of at least 0.
    float seconds(size_t i, const char* what) const {
        std::string v = at(i).text;
        float out = 0;
        // Checked before pop_back, which needs a non-empty string.
        if (!EndsWith(v, "s")) error(std::string(what) + " must end in s, as in 1.5s");
        v.pop_back();
        if (!TryParseFloat(v, out) || !std::isfinite(out) || out < 0)
            error(std::string(what) + " must be a number of at least 0, as in 1.5s");
        return out;
    }
    // Takes all the remaining words as the name, so "key down left shift" works without quotes.
    // parseKeyCode answers None for an unknown name instead of throwing, which lets the error
    // carry the script line.
    KeyCode key(size_t i) const {
        if (i >= tokens_.size()) error("missing key name");
        std::string name = rest(i);
        KeyCode k = parseKeyCode(name);
        if (k == KeyCode::None) error("unknown key '" + name + "'");
        return k;
    }

  private:
    std::vector<Token> tokens_;
    const std::string& source_;
    int line_;
};

// Checks the word count and the values of one command and fills only the fields its operation
// uses. Coordinates stay unresolved and objects are not looked up, because both depend on the
// screen and scene at the time the step runs.
PlaybackStep parseLine(const LineParser& p, int line) {
    using Op = PlaybackStep::Op;
    PlaybackStep s;
    s.line = line;
    const std::string& command = p.at(0).text;
    if (command == "wait") {
        p.expectCount(2, 2, "wait FRAMES, or wait SECONDSs");
        std::string v = p.at(1).text;
        // The suffix picks the unit: "wait 30" is 30 frames, "wait 1.5s" is one and a half
        // seconds.
        if (EndsWith(v, "s")) {
            s.op = Op::WaitSeconds;
            s.seconds = p.seconds(1, "wait: seconds");
        } else {
            s.op = Op::WaitFrames;
            s.frames = p.integer(1, "wait: the number of frames", 0);
        }
    } else if (command == "down" || command == "move" || command == "tap") {
        p.expectCount(4, 4, (command + " ID X Y").c_str());
        s.op = command == "down" ? Op::Down : command == "move" ? Op::Move : Op::Tap;
        s.id = p.integer(1, "the finger id", 0);
        s.x1 = p.coord(2, "X");
        s.y1 = p.coord(3, "Y");
    } else if (command == "up" || command == "cancel") {
        p.expectCount(2, 2, (command + " ID").c_str());
        s.op = command == "up" ? Op::Up : Op::Cancel;
        s.id = p.integer(1, "the finger id", 0);
    } else if (command == "swipe") {
        p.expectCount(7, 7, "swipe ID X1 Y1 X2 Y2 FRAMES");
        s.op = Op::Swipe;
        s.id = p.integer(1, "the finger id", 0);
        s.x1 = p.coord(2, "X1");
        s.y1 = p.coord(3, "Y1");
        s.x2 = p.coord(4, "X2");
        s.y2 = p.coord(5, "Y2");
        // At least 1, because beginFrame divides by this number.
        s.frames = p.integer(6, "swipe: FRAMES", 1);
    } else if (command == "key") {
        if (p.size() < 3 || (p.at(1).text != "down" && p.at(1).text != "up"))
            p.error("expected: key down NAME, or key up NAME");
        s.op = p.at(1).text == "down" ? Op::KeyDown : Op::KeyUp;
        s.key = p.key(2);
    } else if (command == "press") {
        if (p.size() < 2) p.error("expected: press NAME");
        s.op = Op::Press;
        s.key = p.key(1);
    } else if (command == "type") {
        if (p.size() < 2) p.error("expected: type TEXT");
        s.op = Op::Type;
        s.target = p.rest(1);
    } else if (command == "click") {
        if (p.size() < 2) p.error("expected: click PATH");
        s.op = Op::Click;
        s.target = p.rest(1);
    } else if (command == "wait-scene") {
        p.expectCount(2, 3, "wait-scene NAME [TIMEOUTs]");
        s.op = Op::WaitScene;
        s.target = p.at(1).text;
        s.seconds = p.size() == 3 ? p.seconds(2, "wait-scene: the time-out")
                                  : InputPlayback::kDefaultSceneTimeout;
    } else if (command == "probe") {
        if (p.size() < 2) p.error("expected: probe PATH");
        s.op = Op::Probe;
        s.target = p.rest(1);
    } else if (command == "click-binding" || command == "probe-binding" || command == "message") {
        const char* usage = command == "message" ? "message OBJECT METHOD [ARG]"
                                                 : command == "click-binding"
                                                       ? "click-binding CLASS METHOD [ARG]"
                                                       : "probe-binding CLASS METHOD [ARG]";
        p.expectCount(3, 4, usage);
        s.op = command == "message"         ? Op::Message
               : command == "click-binding" ? Op::ClickBinding
                                            : Op::ProbeBinding;
        s.target = p.at(1).text;
        s.method = p.at(2).text;
        // Without a fourth word the argument stays unset, which differs from an empty one: the
        // button searches then receive no argument to match.
        if (p.size() == 4) {
            s.argument = p.at(3).text;
            s.argumentQuoted = p.at(3).quoted;
        }
    } else if (command == "low-memory") {
        p.expectCount(1, 1, "low-memory");
        s.op = Op::LowMemory;
    } else {
        p.error("unknown command '" + command + "'");
    }
    return s;
}

}  // namespace

InputPlaybackError::InputPlaybackError(const std::string& source, int line,
                                       const std::string& message)
    : std::runtime_error(source + ":" + std::to_string(line) + ": " + message), line_(line) {}

InputPlayback& InputPlayback::current() { return Engine::current().system<InputPlayback>(); }

std::vector<PlaybackStep> InputPlayback::parse(std::string_view text, const std::string& source) {
    std::vector<PlaybackStep> steps;
    int number = 0;
    for (const std::string& raw : Split(text, '\n')) {
        // Counted before blank and comment lines are skipped, so the numbers in messages match
        // those in a text editor.
        ++number;
        std::vector<Token> tokens = tokenize(raw, source, number);
        if (tokens.empty()) continue;
        steps.push_back(parseLine(LineParser(std::move(tokens), source, number), number));
    }
    return steps;
}

std::vector<PlaybackStep> InputPlayback::readFile(const std::filesystem::path& file) {
    const std::string source = file.string();
    std::error_code ec;
    // The error_code overload does not throw. If the check itself fails, the file is simply tried
    // below, and opening it reports the trouble.
    if (std::filesystem::is_directory(file, ec))
        throw InputPlaybackError(source, 0, "is a folder, not an input script");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw InputPlaybackError(source, 0, "cannot read the input script");
    // Read in pieces up to the limit, so an endless file (a device) is refused, not swallowed.
    std::string text;
    char buffer[16384];
    // read fails on the last, short piece although it delivered bytes, hence the gcount test. A
    // file of 20000 bytes comes as 16384, then 3616 with the stream already failed, then 0, which
    // ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        if (text.size() > kMaxScriptBytes)
            throw InputPlaybackError(source, 0,
                                     "the input script is larger than " +
                                         std::to_string(kMaxScriptBytes) + " bytes");
    }
    // Reaching the end sets only the eof and fail bits, so bad marks a real read error and a
    // half-read script is not played.
    if (in.bad()) throw InputPlaybackError(source, 0, "cannot read the input script");
    return parse(text, source);
}

void InputPlayback::load(const std::filesystem::path& file) { play(readFile(file), file.string()); }

void InputPlayback::play(std::string_view text, std::string source) {
    // Parsed into a local first: if this throws, the script now playing and its state are
    // unchanged.
    std::vector<PlaybackStep> steps = parse(text, source);
    play(std::move(steps), std::move(source));
}

// Replaces any script in progress and clears all that belonged to it. The swipe must be reset
// together with the steps, since it points into the old list. Nothing runs here; the first step
// waits for the next beginFrame, where the zeroed resume marks let it through at once.
void InputPlayback::play(std::vector<PlaybackStep> steps, std::string source) {
    steps_ = std::move(steps);
    source_ = std::move(source);
    next_ = 0;
    resumeFrame_ = 0;
    resumeTime_ = 0;
    waitScene_.clear();
    swipe_.reset();
    scheduled_.clear();
    playing_ = true;
    finished_ = false;
    finishedFrame_ = -1;
    errors_ = 0;
}

// Ends playback without marking it finished, so the finish callback is not called.
void InputPlayback::stop() {
    playing_ = false;
    waitScene_.clear();
    swipe_.reset();
    scheduled_.clear();
}

// For a step that could not do its work: it is logged and counted, and the caller moves on to the
// next step. The count shows up in the closing log line.
void InputPlayback::fail(const PlaybackStep& step, const std::string& message) {
    ++errors_;
    Log::Error(source_ + ":" + std::to_string(step.line) + ": " + message);
}

void InputPlayback::print(const std::string& line) {
    if (probeSink_)
        probeSink_(line);
    else
        Log::Info(line);
}

// True when the script may go on: no scene is awaited, the scene is active with no load in
// progress, or the time ran out. It is called when the step runs and again each frame until it
// answers true.
bool InputPlayback::sceneReached() {
    if (waitScene_.empty()) return true;
    Engine& engine = Engine::current();
    Scene* scene = engine.activeScene();
    if (scene && scene->name() == waitScene_ && !engine.isLoading()) {
        waitScene_.clear();
        return true;
    }
    // Unscaled time, so a game paused with a time scale of 0 still reaches the time-out.
    if (engine.unscaledTime() + kTimeEpsilon < waitSceneUntil_) return false;
    // The rest of the script was written for that scene: it stops here.
    ++errors_;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(waitSceneTimeout_));
    Log::Error(source_ + ":" + std::to_string(waitSceneLine_) + ": wait-scene: '" + waitScene_ +
               "' was not active within " + seconds + " s (active: '" +
               (scene ? scene->name() : std::string()) + "'); the script stops");
    waitScene_.clear();
    // Skipping to the end and answering true lets beginFrame fall through its step loop and finish
    // the script normally, callback included.
    next_ = steps_.size();
    return true;
}

// Resolved when used, so percentages follow the current screen size, even from one frame of a
// swipe to the next.
Vector2 InputPlayback::point(const PlaybackCoord& x, const PlaybackCoord& y) const {
    return {x.resolve(Screen::width()), y.resolve(Screen::height())};
}

void InputPlayback::beginFrame() {
    if (!playing_) return;
    Engine& engine = Engine::current();
    const long long frame = engine.frameCount();
    InputQueue& queue = Input::queue();

    // Releases come before the swipe and the waits, so a tap followed by "wait 60" still lifts on
    // the next frame, and they are queued ahead of this frame's new steps.
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        if (it->frame <= frame) {
            // The release has to pass through the mapper, as the press did. Pushed straight into
            // the queue, it would leave the key in the mapper's held set, and the next press of
            // that key would be ignored.
            if (it->event.kind == InputEvent::Kind::KeyUp)
                key(it->event.key, false);
            else
                queue.push(it->event);
            it = scheduled_.erase(it);
        } else {
            ++it;
        }
    }

    // Moves one stage a frame and holds back all later steps. With 4 frames from x 100 to 300 and
    // the finger down on frame 10, frames 11 to 14 move it to 150, 200, 250 and 300. It lifts on
    // frame 15, and the following steps may run in that same frame.
    if (swipe_) {
        const PlaybackStep& s = *swipe_->step;
        if (swipe_->done < s.frames) {
            ++swipe_->done;
            float t = static_cast<float>(swipe_->done) / static_cast<float>(s.frames);
            Vector2 p = Vector2::Lerp(point(s.x1, s.y1), point(s.x2, s.y2), t);
            queue.touchMove(s.id, p.x, p.y);
            return;
        }
        queue.touchUp(s.id);
        swipe_.reset();
    }
    // Both marks must have passed. A mark left by an earlier wait lies in the past and blocks
    // nothing.
    if (frame < resumeFrame_) return;
    if (engine.unscaledTime() + kTimeEpsilon < resumeTime_) return;
    if (!sceneReached()) return;

    // next_ advances before the step runs, so a step that ends the frame is not repeated, and a
    // scene time-out inside run can set next_ to the end without it being changed afterwards.
    while (next_ < steps_.size())
        if (!run(steps_[next_++])) return;

    // Pending releases delay the finish: a script whose last line is a tap on frame 10 finishes on
    // frame 11, after the finger's release is queued.
    if (scheduled_.empty() && !swipe_ && !finished_) {
        finished_ = true;
        playing_ = false;
        finishedFrame_ = frame;
        Log::Info("Input script " + source_ + " finished at frame " + std::to_string(frame) +
                  (errors_ ? " with " + std::to_string(errors_) + " failed lines" : ""));
        // Called last, with the flags already set, so a callback that starts another script with
        // play does not have its state overwritten here.
        if (onFinished_) engine.guarded(nullptr, "input script finished", onFinished_);
    }
}

// The mapper ignores a press of a key it already holds and a release of one it does not, so
// repeated key lines add nothing to the queue.
void InputPlayback::key(KeyCode key, bool down) { InputMapper::current().key(key, down); }

// Runs one step. True lets the next step run in the same frame; false ends the frame's work. Steps
// that fail also answer true, so one bad line does not stall the script.
bool InputPlayback::run(const PlaybackStep& s) {
    using Op = PlaybackStep::Op;
    Engine& engine = Engine::current();
    const long long frame = engine.frameCount();
    InputQueue& queue = Input::queue();
    switch (s.op) {
        case Op::WaitFrames:
            if (s.frames == 0) return true;
            // "wait 3" on frame 10 resumes on frame 13.
            resumeFrame_ = frame + s.frames;
            return false;
        case Op::WaitSeconds:
            resumeTime_ = engine.unscaledTime() + static_cast<double>(s.seconds);
            // "wait 0s" goes on in the same frame, like "wait 0".
            return s.seconds <= 0;
        case Op::WaitScene:
            waitScene_ = s.target;
            waitSceneLine_ = s.line;
            waitSceneTimeout_ = s.seconds;
            waitSceneUntil_ = engine.unscaledTime() + static_cast<double>(s.seconds);
            // Already there: the script goes on in this frame.
            return sceneReached();
        // A missing object is printed as a result and not counted as a failed line, so a script
        // can check that something is absent.
        case Op::Probe: {
            GameObject* go = UiQuery::findObject(s.target);
            print("probe " + s.target + ": " + (go ? UiQuery::probe(*go) : "not found"));
            return true;
        }
        case Op::ProbeBinding: {
            std::optional<std::string_view> arg;
            // A view into the step's own string, which stays alive while the step runs.
            if (s.argument) arg = *s.argument;
            std::string what = s.target + "." + s.method + "(" +
                               (s.argument ? *s.argument : std::string()) + ")";
            Button* b = UiQuery::findAnyButton(s.target, s.method, arg);
            std::string found = "not found";
            if (b) {
                found = "'";
                found.append(b->gameObject()->path()).append("', ");
                found.append(UiQuery::probe(*b->gameObject()));
            }
            print("probe-binding " + what + ": " + found);
            return true;
        }
        case Op::Down: {
            Vector2 p = point(s.x1, s.y1);
            queue.touchDown(s.id, p.x, p.y);
            return true;
        }
        case Op::Move: {
            Vector2 p = point(s.x1, s.y1);
            queue.touchMove(s.id, p.x, p.y);
            return true;
        }
        case Op::Up:
            queue.touchUp(s.id);
            return true;
        case Op::Cancel:
            queue.touchCancel(s.id);
            return true;
        case Op::Tap: {
            Vector2 p = point(s.x1, s.y1);
            queue.touchDown(s.id, p.x, p.y);
            // Lifting a frame later keeps the finger down for a frame. The script is not held up
            // meanwhile: the steps after the tap run in this frame, so taps with different ids on
            // consecutive lines overlap.
            scheduled_.push_back(
                {frame + 1, {InputEvent::Kind::TouchUp, s.id, {}, KeyCode::None, {}}});
            return true;
        }
        case Op::Swipe: {
            Vector2 p = point(s.x1, s.y1);
            queue.touchDown(s.id, p.x, p.y);
            // Keeps a pointer to the step instead of a copy. It stays valid because the step list
            // is replaced only in play, which also resets the swipe.
            swipe_ = Swipe{&s, 0};
            return false;
        }
        case Op::KeyDown:
            key(s.key, true);
            return true;
        case Op::KeyUp:
            key(s.key, false);
            return true;
        case Op::Press:
            key(s.key, true);
            scheduled_.push_back({frame + 1, {InputEvent::Kind::KeyUp, 0, {}, s.key, {}}});
            return true;
        case Op::Type:
            queue.text(s.target);
            return true;
        case Op::Click:
            // An exception from the click becomes a failed line; let through, it would leave
            // beginFrame and cut off the rest of this frame's steps.
            try {
                UiQuery::clickObject(s.target);
            } catch (const std::exception& e) {
                fail(s, e.what());
            }
            return true;
        case Op::ClickBinding: {
            std::optional<std::string_view> arg;
            if (s.argument) arg = *s.argument;
            Button* b = UiQuery::findButton(s.target, s.method, arg);
            if (!b) {
                fail(s, "click-binding: no live button calls " + s.target + "." + s.method + "(" +
                            (s.argument ? *s.argument : std::string()) + ")");
                return true;
            }
            try {
                UiQuery::clickWidget(*b);
            } catch (const std::exception& e) {
                fail(s, e.what());
            }
            return true;
        }
        case Op::Message: {
            GameObject* go = GameObject::Find(s.target);
            if (!go) {
                fail(s, "message: no active object '" + s.target + "'");
                return true;
            }
            // The host SDK sends text; it reaches a number parameter as that number.
            MethodArg arg;
            if (s.argument) {
                ArgKind kind = ArgKind::String;
                // The first component that has the method decides how the argument is read. If
                // none has it, the argument goes out as text.
                for (const auto& c : go->components())
                    if (const MethodInfo* m = c->classInfo().findMethod(s.method)) {
                        kind = m->arg;
                        break;
                    }
                // Quotes override the parameter type: for a method taking an int, 5 is sent as the
                // number 5 and "5" as text.
                if (s.argumentQuoted) kind = ArgKind::String;
                int i = 0;
                float f = 0;
                if (kind == ArgKind::Int && TryParseInt(*s.argument, i)) {
                    arg = i;
                } else if (kind == ArgKind::Float && TryParseFloat(*s.argument, f)) {
                    // A number parameter with text that does not parse fails the line before
                    // anything is sent, so the method is not called with a made-up value.
                    arg = f;
                } else if (kind == ArgKind::Int || kind == ArgKind::Float) {
                    fail(s, "message: " + s.method + " takes a number, not '" + *s.argument + "'");
                    return true;
                } else if (kind == ArgKind::Object) {
                    GameObject* o = GameObject::Find(*s.argument);
                    if (!o) {
                        fail(s, "message: no active object '" + *s.argument + "' to pass");
                        return true;
                    }
                    arg = Handle<Object>(o);
                } else {
                    arg = *s.argument;
                }
            }
            // Without an argument in the script, arg is still in its default state here.
            go->sendMessage(s.method, arg);
            return true;
        }
        case Op::LowMemory:
            Application::raiseLowMemory();
            return true;
    }
    return true;
}

}  // namespace engine
