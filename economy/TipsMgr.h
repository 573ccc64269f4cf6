#pragma once
// The not-enough-money popup the stores show. Its object survives scene loads and there is
// one at a time: the first TipsMgr created is kept in TipsMgrIns, and a later one (its scene
// loaded again) removes its own object at once, so survivors never pile up. Put the popup
// `Tips` under the TipsMgr object so that it survives with it.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace economy {

class TipsMgr : public engine::Behaviour {
  public:
    // Seconds the tip stays on after ShowTips.
    static constexpr float kShowSeconds = 2.0f;

    engine::Handle<engine::GameObject> Tips;
    // The instance every store calls; null before the first TipsMgr is created.
    static engine::Handle<TipsMgr> TipsMgrIns;

    void Awake() override;
    // Tips on, and HideTips by name kShowSeconds later (scaled time). A second call while the
    // tip shows schedules a second hide; the first one still ends the showing.
    void ShowTips();
    void HideTips();

    static void Reflect(engine::ClassBuilder<TipsMgr>& c);
};

}  // namespace economy
