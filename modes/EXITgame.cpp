/*
 * Offers quitting the application and reloading the fight scene as two reflected methods; neither
 * asks for confirmation or saves anything first.
 */
#include "modes/EXITgame.h"

#include "platform/device/Application.h"
#include "platform/core/Scene.h"

namespace modes {

void EXITgame::ExitGame() { engine::Application::Quit(); }

void EXITgame::RestartLevel() { engine::SceneManager::LoadScene("MMA_GameScene"); }

void EXITgame::Reflect(engine::ClassBuilder<EXITgame>& c) {
    c.method("ExitGame", &EXITgame::ExitGame).method("RestartLevel", &EXITgame::RestartLevel);
}

ENGINE_REGISTER(EXITgame);

}  // namespace modes
