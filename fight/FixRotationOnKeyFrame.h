#pragma once
// Knockout pose fix: clip event of the knockout clips. For the listed clips it stops the
// fighter's facing and sets its pitch, roll and (where given) height so that it lies flat.
#include <string>

#include "platform/core/Component.h"

namespace fight {

class FixRotationOnKeyFrame : public engine::Behaviour {
  public:
    // Argument: the knockout clip's name. Other names change nothing.
    void Rotation_TO_Fix(std::string AnimationString);

    static void Reflect(engine::ClassBuilder<FixRotationOnKeyFrame>& c);
};

}  // namespace fight
