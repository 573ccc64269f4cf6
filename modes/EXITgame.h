#pragma once
// Quit and rematch buttons. RestartLevel loads "MMA_GameScene" again at once (a synchronous
// load: the switch happens at the end of the frame); the time scale stays as it is.
#include "platform/core/Component.h"

namespace modes {

class EXITgame : public engine::Behaviour {
  public:
    void ExitGame();
    void RestartLevel();

    static void Reflect(engine::ClassBuilder<EXITgame>& c);
};

}  // namespace modes
