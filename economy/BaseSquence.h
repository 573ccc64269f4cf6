#pragma once
// A self-starting one-shot flip-book on a material: when its object starts it shows one frame
// every 0.05 s as the material's main texture, once, then destroys its object (destroy) or
// switches it off. An empty frame list plays nothing (a warning).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sequence.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace economy {

class BaseSquence : public engine::Behaviour {
  public:
    static constexpr float kFrameSeconds = 0.05f;

    engine::Handle<engine::Material> SquenceMaterial;
    std::vector<engine::Handle<engine::Texture>> Sequenz;
    bool destroy = false;
    int SequenzCounter = 0;

    void Start() override;
    engine::Sequence Play();

    static void Reflect(engine::ClassBuilder<BaseSquence>& c);
};

}  // namespace economy
