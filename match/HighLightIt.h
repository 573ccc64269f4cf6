#pragma once
// Flashes its UI image green for endtimeF seconds (called by a button or clip).
#include "platform/core/Component.h"

namespace match {

class HighLightIt : public engine::Behaviour {
  public:
    float endtimeF = 0.75f;
    float timerF = 0;
    bool StartBool = false;

    void HighLigtIt();
    void Update() override;

    static void Reflect(engine::ClassBuilder<HighLightIt>& c);
};

}  // namespace match
