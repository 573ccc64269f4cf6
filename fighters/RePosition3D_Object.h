#pragma once
// Adapts a 3D object laid out for a 16:9 screen to the actual screen shape, once, at the
// creation of its object: with a = width / height, each coordinate c becomes
// a * (c / (16 / 9)). On a 16:9 screen nothing moves; on a narrower one the object moves
// towards the world origin (and shrinks, with RescaleBool).
#include "platform/core/Component.h"

namespace fighters {

class RePosition3D_Object : public engine::Behaviour {
  public:
    bool RescaleBool = false;  // also scale the object (its local scale)
    bool notOnY = false;       // with RescaleBool: keep the height

    void Awake() override;

    static void Reflect(engine::ClassBuilder<RePosition3D_Object>& c);
};

}  // namespace fighters
