#pragma once
// A full-screen overlay that shows for a moment each time its object is shown: the image's
// alpha starts at PeakAlpha and falls to 0 over Duration seconds of real time (the ending's
// slow motion does not stretch it). The object stays active, as the match expects.
#include "platform/core/Component.h"

namespace match {

class OverlayFade : public engine::Behaviour {
  public:
    float PeakAlpha = 0.6f;
    float Duration = 1.0f;
    float Elapsed = 0;

    void OnEnable() override;
    void Update() override;

    static void Reflect(engine::ClassBuilder<OverlayFade>& c);

  private:
    void apply();
};

}  // namespace match
