/*
 * Both methods write the one global time scale, so ReturnGame sets 1 whatever the scale was before
 * the pause.
 */
#include "modes/pauseGame.h"

#include "platform/core/Engine.h"

namespace modes {

void pauseGame::PauseGame() { engine::Time::setTimeScale(0.0f); }

void pauseGame::ReturnGame() { engine::Time::setTimeScale(1.0f); }

void pauseGame::Reflect(engine::ClassBuilder<pauseGame>& c) {
    c.method("PauseGame", &pauseGame::PauseGame).method("ReturnGame", &pauseGame::ReturnGame);
}

ENGINE_REGISTER(pauseGame);

}  // namespace modes
