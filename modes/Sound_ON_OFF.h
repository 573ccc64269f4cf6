#pragma once
// Applies only the stored "SoundSetting" when its object is created, in scenes without the
// options panel: 0 listener volume 1, 1 volume 0; any other value is logged ("Incorrect
// intelligence level.") and changes nothing.
#include "platform/core/Component.h"

namespace modes {

class Sound_ON_OFF : public engine::Behaviour {
  public:
    void Awake() override;
    // True when the value was applied.
    static bool CalcSound(int SoundInt);

    static void Reflect(engine::ClassBuilder<Sound_ON_OFF>& c);
};

}  // namespace modes
