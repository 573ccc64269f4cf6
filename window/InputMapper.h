#pragma once
// Window input to the engine's input queue, through the input layer's public API only.
//
// - The mouse is the first finger: InputSystem::setMouseAsTouch(true), so the left button is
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
#include <set>
#include <string>

#include "platform/ui/Input.h"
#include "platform/math/Vector.h"

namespace window {

// One event of the window, in the engine's coordinates (pixels from the bottom-left).
struct WindowEvent {
    enum class Kind { MouseMove, MouseDown, MouseUp, Wheel, KeyDown, KeyUp, Text, FocusLost };
    Kind kind = Kind::MouseMove;
    engine::Vector2 position;  // mouse events; Wheel: the scroll amounts
    int button = 0;            // 0 left, 1 right, 2 middle
    engine::KeyCode key = engine::KeyCode::None;
    bool repeat = false;  // a key held down and repeating
    std::string text;     // Text: UTF-8
};

class InputMapper {
  public:
    static constexpr int kBlockFingerId = 97;
    static constexpr int kKeyStickFingerId = 96;
    static constexpr const char* kJoystickName = "Movement";

    // Turns the mouse into a touch; call once the engine exists.
    void attach(engine::InputSystem& input);
    // Into the queue at once (the engine applies it in the next frame's input phase).
    void handle(const WindowEvent& event, engine::InputSystem& input);
    // Once a frame before the engine steps: moves the keyboard's joystick finger.
    void update(engine::InputSystem& input);

    bool paused() const { return paused_; }
    void setPaused(bool paused);
    // What Escape does (see above).
    void escape();

    bool blockFingerDown() const { return blockDown_; }
    bool keyStickFingerDown() const { return stickDown_; }

  private:
    void blockHold(bool held, engine::InputSystem& input);
    void releaseAll(engine::InputSystem& input);
    engine::Vector2 freeSpot() const;

    engine::Vector2 mouse_;
    bool rightHeld_ = false;
    bool spaceHeld_ = false;
    bool blockDown_ = false;
    bool stickDown_ = false;
    engine::Vector2 stickAt_;
    std::set<engine::KeyCode> held_;
    std::set<int> buttons_;
    bool paused_ = false;
    bool pausedByGame_ = false;
    float scaleBeforePause_ = 1.0f;
};

}  // namespace window
