#pragma once
// In the game's first scene: hides the verification gate's loading panel and on-screen log.
#include "platform/core/Component.h"

namespace Tarnwell {

class GameScene : public engine::Behaviour {
  public:
    static void Reflect(engine::ClassBuilder<GameScene>& b);
    void Start() override;
};

}  // namespace Tarnwell
