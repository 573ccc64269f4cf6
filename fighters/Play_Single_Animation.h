#pragma once
// Plays one animator state by name, from a button or a clip event.
#include <string>

#include "platform/core/Component.h"

namespace fighters {

class Play_Single_Animation : public engine::Behaviour {
  public:
    // The animator on this object plays the state at once: the first layer that has it, from
    // its start (or on where it is, when it already plays it).
    void Play_Animation(std::string AnimatonName);

    static void Reflect(engine::ClassBuilder<Play_Single_Animation>& c);
};

}  // namespace fighters
