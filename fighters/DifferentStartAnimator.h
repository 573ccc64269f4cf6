#pragma once
// Starts the animator on its object StartTime seconds of game time after this component
// starts, so that the menu's figures do not move in step. The scene leaves the animator off.
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace fighters {

class DifferentStartAnimator : public engine::Behaviour {
  public:
    float StartTime = 0;  // seconds of game time

    void Start() override;

    static void Reflect(engine::ClassBuilder<DifferentStartAnimator>& c);

  private:
    engine::Sequence EnableLater();
};

}  // namespace fighters
