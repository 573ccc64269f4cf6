/*
 * Looks the gate up by type at scene start and switches off its two displays; with no gate it does
 * nothing.
 */
#include "framework/GameScene.h"

#include "framework/AntiaddictionComponent.h"
#include "framework/GameEntry.h"

namespace Tarnwell {

void GameScene::Reflect(engine::ClassBuilder<GameScene>&) {}

void GameScene::Start() {
    auto* gate = GameEntry::Antiaddiction<AntiaddictionComponent>();
    if (!gate) return;
    gate->ShowLoadingPanel(false);
    gate->CanvasLogEnable(false);
}

}  // namespace Tarnwell

ENGINE_REGISTER(Tarnwell::GameScene);
