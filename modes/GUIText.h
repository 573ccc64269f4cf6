#pragma once
// Marks a UI text with a pixel offset (zero unless set); it has no behaviour of its own.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"

namespace modes {

class GUIText : public engine::Behaviour {
  public:
    engine::Vector2 pixelOffset{0, 0};

    static void Reflect(engine::ClassBuilder<GUIText>& c);
};

}  // namespace modes
