#pragma once
// A self-starting one-shot flip-book on a UI image: when its object starts it shows one frame
// every 0.05 s as the sprite of the image on its object, once, and rests on the last frame.
// An empty frame list plays nothing (a warning).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sequence.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace economy {

class SequenzScript : public engine::Behaviour {
  public:
    static constexpr float kFrameSeconds = 0.05f;

    engine::Handle<engine::Image> SequenceImg;  // set at start
    std::vector<engine::Handle<engine::Sprite>> Sequenz;
    int SequenzCounter = 0;

    void Start() override;
    engine::Sequence Play();

    static void Reflect(engine::ClassBuilder<SequenzScript>& c);
};

}  // namespace economy
