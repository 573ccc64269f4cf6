#pragma once
// Random idle variants: every 2 s of game time, "IdleInt" becomes 0 to 4 at random while the
// fighters are more than 2 apart, else 0. Runs from the start for the scene's whole life.
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"

namespace fight {

class LookAtScript;

class Idle_Generator : public engine::Behaviour {
  public:
    void Start() override;

    engine::Sequence IdleGenerator();

    static void Reflect(engine::ClassBuilder<Idle_Generator>& c);

  private:
    engine::Handle<engine::Animator> animator_;
    engine::Handle<fight::LookAtScript> lookAt_;
};

}  // namespace fight
