#pragma once
// The loading screen's arrows: every 0.5 s of game time one more arrow shows, and after the
// last one the count starts again at one (three arrows: 1, 2, 3, 1, 2, 3 ...).
//
// The arrows run while the loading screen is shown; showing it again after it was hidden
// starts them again where the count stood.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/ui/Widgets.h"

namespace modes {

class LoadingScreen : public engine::Behaviour {
  public:
    std::vector<engine::Handle<engine::Image>> LoadingArrows;  // editor
    int CounterInt = 0;

    void OnEnable() override;
    engine::Sequence StartArrows();

    static void Reflect(engine::ClassBuilder<LoadingScreen>& c);
};

}  // namespace modes
