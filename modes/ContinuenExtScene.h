#pragma once
// The loader scene before a fight. When the scene starts it releases the assets no longer in
// use (the menus' previews and textures), waits 0.3 s and loads "MMA_GameScene"
// asynchronously.
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace modes {

class ContinuenExtScene : public engine::Behaviour {
  public:
    void Start() override;
    engine::Sequence DelayLoading();
    void StartLoading();

    static void Reflect(engine::ClassBuilder<ContinuenExtScene>& c);
};

}  // namespace modes
