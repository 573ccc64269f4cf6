#pragma once
// Input: touches, keys, mouse and axes, filled from one queue (a window backend, a test or
// an input script writes it) and applied at the start of each frame.
//
// The input phase of a frame (InputSystem::beginFrame), in this order:
//   1. touches that ended or were cancelled last frame are removed; the others become
//      Stationary with a zero delta; key, button, scroll and typed-text flags of the last
//      frame are cleared;
//   2. the queued events are applied in the order they were queued. Each touch, key and
//      mouse button changes at most once a frame: moves of one finger in a row merge into
//      one Moved, but any other event for a finger, key or button that already changed
//      this frame waits (with everything queued after it for the same input) for the next
//      frame, so polling code sees every Began, Ended, down and up;
//   3. the axes move towards their keys;
//   4. the input stages run: virtual joysticks and touch-controls buttons (they follow the
//      touches as reported), then the canvas UI (it takes the pointer events of this
//      frame's new queue in order, so a press and release queued together click at once,
//      and the typed text).
// Positions are pixels from the bottom-left corner of the screen, y upwards.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/math/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;       // pixels from the bottom-left
    Vector2 deltaPosition;  // change since last frame (zero unless Moved)
    float deltaTime = 0;    // unscaled seconds since the touch last changed
    int tapCount = 1;       // quick taps at one place count up (see InputSystem)
};

enum class KeyCode : uint16_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Comma = 44,
    Minus = 45,
    Period = 46,
    Slash = 47,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Equals = 61,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    Keypad0 = 256,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadEnter = 271,
    UpArrow = 273,
    DownArrow,
    RightArrow,
    LeftArrow,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    RightShift = 303,
    LeftShift,
    RightControl,
    LeftControl,
    RightAlt,
    LeftAlt,
    Mouse0 = 323,  // the mouse buttons, as keys
    Mouse1,
    Mouse2,
};

// The engine's key names: "a", "0", "space", "return", "escape", "backspace", "tab", "left",
// "right", "up", "down", "left shift", "right ctrl", "f1", "[0]" (keypad), "enter", "mouse 0"...
// Case does not matter. Unknown names throw std::invalid_argument, as the engine's lookup did.
KeyCode keyCodeFromName(std::string_view name);
// Also accepts the enum names ("Space", "LeftArrow", "Alpha1"); None when unknown.
KeyCode parseKeyCode(std::string_view nameOrEnum);
std::string keyName(KeyCode key);

// One queued event. Touch ids are the caller's finger ids; mouse buttons 0 (left) to 2.
struct InputEvent {
    enum class Kind {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        KeyDown,
        KeyUp,
        MouseMove,
        MouseDown,
        MouseUp,
        MouseScroll,
        Text
    };
    Kind kind = Kind::TouchDown;
    int id = 0;  // finger id or mouse button
    Vector2 position;
    KeyCode key = KeyCode::None;
    std::string text;
};

// The queue the window backend, tests and input scripts fill. Events wait here until the
// next frame's input phase applies them.
class InputQueue {
  public:
    void touchDown(int fingerId, float x, float y);
    void touchMove(int fingerId, float x, float y);
    void touchUp(int fingerId);  // at the finger's last position
    void touchCancel(int fingerId);
    void keyDown(KeyCode key);
    void keyUp(KeyCode key);
    void keyDown(std::string_view name) { keyDown(keyCodeFromName(name)); }
    void keyUp(std::string_view name) { keyUp(keyCodeFromName(name)); }
    void mouseMove(float x, float y);
    void mouseDown(int button);  // at the current mouse position
    void mouseUp(int button);
    void mouseScroll(float dx, float dy);
    // Typed characters (UTF-8); "\b" deletes, "\n" submits. Keys Backspace and Return add
    // "\b" and "\n" themselves.
    void text(std::string_view utf8);

    void push(InputEvent event) { events_.push_back(std::move(event)); }
    size_t pending() const { return events_.size(); }
    void clear() { events_.clear(); }

  private:
    friend class InputSystem;
    std::vector<InputEvent> events_;
};

// A pointer transition of this frame for the canvas UI and the overlay: touches by finger
// id, the mouse's left button as pointer -1 (only while it does not act as a touch).
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Down;
    int pointerId = 0;
    Vector2 position;       // pixels from the bottom-left
    Vector2 pressPosition;  // where this pointer went down
};

class InputSystem : public EngineSystem {
  public:
    static constexpr int kMouseTouchId = 99;     // finger id of the mouse acting as a touch
    static constexpr int kMousePointerId = -1;   // the mouse as a UI pointer
    static constexpr float kTapInterval = 0.5f;  // seconds between taps that count up
    static constexpr float kTapRadius = 40.0f;   // pixels between taps that count up
    // Keyboard axes, as the engine's input settings: units per second.
    static constexpr float kAxisSensitivity = 3.0f;
    static constexpr float kAxisGravity = 3.0f;

    InputSystem();
    void beginFrame() override;

    InputQueue& queue() { return queue_; }

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const;  // throws std::out_of_range

    bool key(KeyCode k) const;
    bool keyDown(KeyCode k) const;
    bool keyUp(KeyCode k) const;
    bool anyKey() const;
    bool anyKeyDown() const;

    Vector2 mousePosition() const { return mousePosition_; }
    bool mouseButton(int button) const;
    bool mouseButtonDown(int button) const;
    bool mouseButtonUp(int button) const;
    Vector2 mouseScrollDelta() const { return scroll_; }
    Vector2 mouseDelta() const { return mouseDelta_; }

    // "Horizontal" and "Vertical" (arrows and WASD), "Mouse X", "Mouse Y",
    // "Mouse ScrollWheel". Unknown names throw std::invalid_argument.
    float axis(std::string_view name) const;
    float axisRaw(std::string_view name) const;
    void resetAxes();

    // Characters typed this frame ("\b" for a delete, "\n" for return).
    const std::string& inputString() const { return inputString_; }
    const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }

    // Off by default; a window backend turns it on so the left button acts as finger
    // kMouseTouchId (and the UI then takes it as that touch, not as the mouse).
    bool mouseAsTouch() const { return mouseAsTouch_; }
    void setMouseAsTouch(bool on) { mouseAsTouch_ = on; }
    bool multiTouchEnabled() const { return multiTouch_; }
    // When off, only the first finger down is reported.
    void setMultiTouchEnabled(bool on) { multiTouch_ = on; }

  private:
    // What this frame's events changed so far, so that a later event of the same finger, key
    // or mouse waits for the next frame.
    struct FrameChanges {
        std::vector<int> touchChanged;  // Began, Ended or Canceled this frame
        std::vector<int> touchMoved;
        std::vector<int> touchWaiting;  // later events of these fingers wait a frame
        std::vector<uint16_t> keyChanged, keyWaiting;
        bool mouseChanged[3] = {false, false, false};
        bool mouseWaiting = false;
        void clear();
    };
    struct AxisState {
        float value = 0;
    };
    // A pointer that is down: where it went down and where it was last.
    struct PointerState {
        int id;
        Vector2 press, last;
    };
    bool apply(const InputEvent& e, FrameChanges& changes, bool fresh);
    bool applyTouch(const InputEvent& e, FrameChanges& changes);
    // The pointer view of this frame's new events, for the UI (before any event waits).
    void notePointer(const InputEvent& e);
    void emitPointer(PointerEvent::Kind kind, int id, Vector2 position);
    Touch* findTouch(int fingerId);
    float rawHorizontal() const;
    float rawVertical() const;

    InputQueue queue_;
    std::vector<InputEvent> carried_;  // events waiting from last frame
    // This frame's events while they are applied, and its changes (kept to reuse their room).
    std::vector<InputEvent> waiting_, fresh_;
    FrameChanges changes_;
    std::vector<Touch> touches_;
    std::vector<uint16_t> held_, down_, up_;  // keys (KeyCode values), sorted
    bool mouseHeld_[3] = {false, false, false};
    bool mouseDown_[3] = {false, false, false};
    bool mouseUp_[3] = {false, false, false};
    Vector2 mousePosition_, mouseDelta_, scroll_;
    std::string inputString_;
    std::vector<PointerEvent> pointerEvents_;
    std::vector<PointerState> pointers_;  // raw pointer state
    Vector2 rawMouse_;
    bool rawMouseDown_ = false;
    std::vector<std::pair<int, double>> touchChanged_;  // finger id, unscaled time
    AxisState horizontal_, vertical_;
    // The last finished touch, for tap counting.
    Vector2 lastTapPosition_;
    double lastTapTime_ = -1e9;
    int lastTapCount_ = 0;
    bool mouseAsTouch_ = false;
    bool multiTouch_ = true;
    bool quiet_ = false;  // the last frame applied no event and left nothing moving
};

namespace detail {
// Work that runs inside the input phase after the queue is applied, lowest order first:
// joysticks and touch-controls buttons (100), the canvas UI (200).
using InputStage = void (*)(InputSystem& input);
void registerInputStage(int order, InputStage stage);
struct InputStageRegistration {
    InputStageRegistration(int order, InputStage stage) { registerInputStage(order, stage); }
};
}  // namespace detail

// The static facade, as the game calls it. Everything reads the current engine.
namespace Input {
InputSystem& system();
InputQueue& queue();

int touchCount();
Touch GetTouch(int index);  // throws std::out_of_range("Index out of bounds.")
const std::vector<Touch>& touches();
bool touchSupported();
bool multiTouchEnabled();

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
bool GetKey(std::string_view name);  // names as keyCodeFromName
bool GetKeyDown(std::string_view name);
bool GetKeyUp(std::string_view name);
bool anyKey();
bool anyKeyDown();
const std::string& inputString();

Vector3 mousePosition();
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vector2 mouseScrollDelta();
bool mousePresent();

float GetAxis(std::string_view name);
float GetAxisRaw(std::string_view name);
void ResetInputAxes();
}  // namespace Input

// The development shortcuts: the same keys and touch-controls buttons, answering false
// unless the engine runs with EngineConfig::dev (the app's --dev).
namespace DevInput {
bool enabled();
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
bool GetKey(std::string_view name);
bool GetKeyDown(std::string_view name);
bool GetKeyUp(std::string_view name);
bool GetButton(std::string_view name);
bool GetButtonDown(std::string_view name);
bool GetButtonUp(std::string_view name);
}  // namespace DevInput

}  // namespace engine
