#pragma once
// The virtual-joystick package: a named on-screen stick.
//
// A VirtualJoystick sits on an object with a RectTransform; its area is that rectangle on the
// screen, taken when the joystick becomes live and again on Relayout() (call it after the
// screen size changes). A touch that begins inside the area grabs the stick when it is free;
// from then on that finger drives it until it ends. The position is the finger's offset from
// the centre divided by the radius, clamped to the unit circle, so x and y lie in -1..1 and
// the distance in 0..1. The centre is the area's centre (Fixed), or the point where the
// grabbing touch began (Floating: the stick starts at distance exactly 0 wherever the thumb
// lands). The radius is half the area's smaller side unless set (canvas units).
//
// The grabbing finger is owned by the stick from its Began frame through its Ended frame:
// touch-controls buttons and the canvas UI leave it alone, and game code can skip it with
// isFingerOwned. Joysticks follow the touches of the input phase before any button does.
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class InputSystem;

enum class JoystickMode { Fixed, Floating };

class VirtualJoystick : public Behaviour {
  public:
    VirtualJoystick() = default;
    VirtualJoystick(const VirtualJoystick& other);

    const std::string& joystickName() const { return joystickName_; }
    void setJoystickName(std::string name) { joystickName_ = std::move(name); }
    JoystickMode mode() const { return mode_; }
    void setMode(JoystickMode mode) { mode_ = mode; }
    // Canvas units; 0 (the default) is half the area's smaller side. Takes effect at the next
    // Relayout.
    float radiusSetting() const { return radiusSetting_; }
    void setRadius(float canvasUnits) { radiusSetting_ = canvasUnits; }

    Vector2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    float distance() const { return position_.magnitude(); }
    bool isHeld() const { return finger_ >= 0; }
    // The finger driving the stick, -1 when free.
    int fingerId() const { return finger_; }
    // Releases the stick and puts it back at rest; its finger is no longer owned.
    void Reset();
    // Takes the area and radius again from the RectTransform (after a screen size change).
    void Relayout();
    Rect area() const { return area_; }
    Vector2 centre() const { return centre_; }
    float radius() const { return radius_; }

    // The first joystick of that name that has been live in this engine (it keeps answering,
    // at rest, while hidden); null when none.
    static VirtualJoystick* Get(std::string_view name);
    // True while a live joystick holds this finger, and in the frame it let it go.
    static bool isFingerOwned(int fingerId);

    // The input stage (engine use).
    static void update(InputSystem& input);

  protected:
    void onBecameLive() override;
    void onLostLive() override;

  private:
    void follow(Vector2 pixels);
    std::string joystickName_ = "Movement";
    JoystickMode mode_ = JoystickMode::Fixed;
    float radiusSetting_ = 0;
    Rect area_;
    Vector2 centre_;
    float radius_ = 0;
    Vector2 position_;
    int finger_ = -1;
    int releasedFinger_ = -1;
    long long releasedFrame_ = -1;
};

}  // namespace engine
