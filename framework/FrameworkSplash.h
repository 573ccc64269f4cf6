#pragma once
// The framework's splash: shows the splash form for SplashTime seconds, then loads the game's
// first scene (build index 1). When a working verification gate is registered with
// GameEntry, the gate decides when the game loads and the splash only shows.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace Tarnwell {

class FrameworkSplash : public engine::Behaviour {
  public:
    static void Reflect(engine::ClassBuilder<FrameworkSplash>& b);
    static constexpr int kGameFirstScene = 1;

    float SplashTime = 1.0f;  // seconds of real time
    engine::Handle<engine::GameObject> SplashForm;  // switched on at start, after the dictionary

    void Start() override;
    bool HandedOver() const { return handedOver_; }

  private:
    engine::Sequence IeLoadGame();
    bool handedOver_ = false;
};

}  // namespace Tarnwell
