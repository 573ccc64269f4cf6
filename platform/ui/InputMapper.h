#pragma once
// The player's keyboard and mouse to the engine's input queue, through the input layer's public
// API only. One mapping for every source of keys: the window's keyboard and an input script's
// key lines (InputPlayback) both go through InputMapper::current(), headless or not, so a
// script's Escape, space, W A S D and arrows act exactly as the keys typed on the window.
//
// - The mouse (the window only) is the first finger: InputSystem::setMouseAsTouch(true) in
//   attach(), so the left button is
//   finger kMouseTouchId (99) and the canvas UI takes it as that touch. A drag that starts on
//   the left grabs the joystick, a swipe on the right strikes, a click presses buttons.
// - Holding the right mouse button or the space bar adds a second finger (kBlockFingerId) that
//   blocks: it goes down on a free spot of the right half (no widget, outside the joystick),
//   so it presses nothing, and lifts when the last of the two is let go. The game blocks while
//   the stick is held and one more finger is down, so with the stick free the key's own stick
//   finger (below) holds it at its centre for as long as the block is held: space alone blocks.
// - W A S D and the arrow keys push the "Movement" joystick through a finger of their own
//   (kKeyStickFingerId): it goes down at the stick's centre and moves half the radius towards
//   the keys (the whole radius with Shift), while the stick is free. Keys still reach the queue
//   as keys.
// - Escape pauses and resumes, except while an input field is being edited, where it cancels
//   the edit as the UI expects; the key reaches the queue either way. Where the scene shows
//   the game's own pause buttons, Escape presses them: the live button that calls
//   "ReturnGame" (its pause panel's resume), else the one that calls "PauseGame" (its pause
//   button). Elsewhere it toggles the window's pause (see paused()): the game's own pause by
//   name ("PauseGame", then "ReturnGame" to resume, on the first live component that has
//   them); in a scene without one it sets Time::setTimeScale(0) and puts the old scale back
//   on resuming (unless the game changed it meanwhile). As with the game's pause, frames, the
//   UI and sound go on.
// - Losing the window's focus lifts every finger, key and button.
// The mapper is an engine system: at the start of each frame's input phase, after the input
// script's lines and before the queue is applied, it moves the keyboard's joystick finger.
#include <set>
#include <string>

#include "platform/core/Engine.h"
#include "platform/ui/Input.h"
#include "platform/math/Vector.h"

namespace engine {

// One event of the player's devices, in the engine's coordinates (pixels from the bottom-left).
struct DeviceEvent {
    enum class Kind { MouseMove, MouseDown, MouseUp, Wheel, KeyDown, KeyUp, Text, FocusLost };
    Kind kind = Kind::MouseMove;
    Vector2 position;  // mouse events; Wheel: the scroll amounts
    int button = 0;            // 0 left, 1 right, 2 middle
    KeyCode key = KeyCode::None;
    bool repeat = false;  // a key held down and repeating
    std::string text;     // Text: UTF-8
};

class InputMapper : public EngineSystem {
  public:
    static constexpr int kBlockFingerId = 97;
    static constexpr int kKeyStickFingerId = 96;
    static constexpr const char* kJoystickName = "Movement";

    // The current engine's mapper.
    static InputMapper& current();

    // Turns the mouse into a touch (the window, once the engine exists).
    void attach(InputSystem& input);
    // Into the queue at once (the engine applies it in the next frame's input phase).
    void handle(const DeviceEvent& event, InputSystem& input);
    void handle(const DeviceEvent& event);
    // A key pressed (down) or let go, as the keyboard sends it.
    void key(KeyCode key, bool down);
    // Moves the keyboard's joystick finger; the engine calls it once a frame (beginFrame).
    void update(InputSystem& input);
    void beginFrame() override;

    bool paused() const { return paused_; }
    void setPaused(bool paused);
    // What Escape does (see above).
    void escape();

    bool blockFingerDown() const { return blockDown_; }
    bool keyStickFingerDown() const { return stickDown_; }

  private:
    void blockHold(bool held, InputSystem& input);
    void releaseAll(InputSystem& input);
    Vector2 freeSpot() const;

    Vector2 mouse_;
    bool rightHeld_ = false;
    bool spaceHeld_ = false;
    bool blockDown_ = false;
    bool stickDown_ = false;
    Vector2 stickAt_;
    std::set<KeyCode> held_;
    std::set<int> buttons_;
    bool paused_ = false;
    bool pausedByGame_ = false;
    float scaleBeforePause_ = 1.0f;
};

}  // namespace engine
