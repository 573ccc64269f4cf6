#pragma once
// Pause and resume buttons: the time scale goes to 0 and back to 1. Frames, Update, the UI
// and sound go on while paused; physics and scaled waits stand still.
#include "platform/core/Component.h"

namespace modes {

class pauseGame : public engine::Behaviour {
  public:
    void PauseGame();
    void ReturnGame();

    static void Reflect(engine::ClassBuilder<pauseGame>& c);
};

}  // namespace modes
