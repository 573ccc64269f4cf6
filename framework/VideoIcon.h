#pragma once
// Shows its own object only when the advert service allows reward-advert icons.
#include "platform/core/Component.h"

namespace Tarnwell {

class VideoIcon : public engine::Behaviour {
  public:
    void Awake() override;
    static void Reflect(engine::ClassBuilder<VideoIcon>&) {}
};

}  // namespace Tarnwell
