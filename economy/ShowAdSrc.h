#pragma once
// Asks for an interstitial advert each time its object is enabled (whatever "NoCommercial").
#include "platform/core/Component.h"

namespace economy {

class ShowAdSrc : public engine::Behaviour {
  public:
    void OnEnable() override;
    static void Reflect(engine::ClassBuilder<ShowAdSrc>&) {}
};

}  // namespace economy
