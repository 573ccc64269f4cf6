#pragma once
// Cycles a light material's "_TintColor" red, blue, white, 2.5 s apart.
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace engine {
class Material;
}

namespace match {

class ColorScript : public engine::Behaviour {
  public:
    engine::Handle<engine::Material> LightMaterial;
    int ColorCounter = 0;

    void Start() override;
    engine::Sequence ColorCycle(float wait);
    void ColorFunc();

    static void Reflect(engine::ClassBuilder<ColorScript>& c);
};

}  // namespace match
