#pragma once
// The touch-controls package: named on-screen buttons read by name each frame.
//
// A TouchButton sits on an object with a RectTransform. A touch that begins inside its screen
// rectangle presses it (a touch that began elsewhere and slides in does not), and it stays held
// while that finger is down; several fingers hold several buttons at once. A finger that
// grabbed a virtual joystick presses no button. Buttons follow the touches of the input phase,
// so a press is seen in the frame its touch Began and a release in the frame it Ended.
// Hidden or disabled buttons are released and answer to nothing.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class InputSystem;

class TouchButton : public Behaviour {
  public:
    TouchButton() = default;
    TouchButton(const TouchButton& other) : Behaviour(other), buttonName_(other.buttonName_) {}

    const std::string& buttonName() const { return buttonName_; }
    void setButtonName(std::string name) { buttonName_ = std::move(name); }

    bool isHeld() const { return !fingers_.empty(); }
    bool pressedThisFrame() const;
    bool releasedThisFrame() const;
    const std::vector<int>& fingers() const { return fingers_; }
    // Its screen rectangle in pixels (empty without a RectTransform).
    Rect area() const;

    // The input stage (engine use).
    static void update(InputSystem& input);

  protected:
    void onBecameLive() override;
    void onLostLive() override;

  private:
    std::string buttonName_;
    std::vector<int> fingers_;
    long long downFrame_ = -1;
    long long upFrame_ = -1;
};

namespace TouchControls {
// Any live button of that name is held / was pressed in this frame / released in this
// frame. A name no live button has answers false.
bool GetButton(std::string_view name);
bool GetButtonDown(std::string_view name);
bool GetButtonUp(std::string_view name);
// The first live button of that name, or null.
TouchButton* find(std::string_view name);
}  // namespace TouchControls

}  // namespace engine
