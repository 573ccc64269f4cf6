#pragma once
// The menu's turntable for a showcase fighter. Buttons start a turn, the turn clips end it;
// the figure's animator (on the same object) has the bools "TurnLeft", "TurnRight", "Idle2"
// and "Casual". Every frame the figure is held upright with a slight forward tilt.
#include "platform/core/Component.h"

namespace fighters {

class Deactivate_Turn : public engine::Behaviour {
  public:
    // Net turns: +1 per right turn, -1 per left turn, within -3..3. "Idle2" is true after a
    // turn exactly when it is not 0.
    int Left_right_Int = 0;

    void Start_Turn_Right();
    void Start_Turn_Left();
    // End of a turn: a fourth turn in a row, or a turn back to the start, returns to 0.
    void TurnRight_False();
    void TurnLeft_False();
    void StopCasual();

    // World rotation (2.5, current yaw, 0) degrees.
    void Update() override;

    static void Reflect(engine::ClassBuilder<Deactivate_Turn>& c);

  private:
    void set(const char* parameter, bool value);
};

}  // namespace fighters
