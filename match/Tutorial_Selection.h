#pragma once
// On the main menu: the tutorial buttons store which part of the tutorial the tutorial scene
// runs ("TutorialChoosen": 0 all, 1 the stand-up lessons up to the clinch, 2 takedown and
// ground top, 3 rage and critical) before they load it.
#include "platform/core/Component.h"

namespace match {

class Tutorial_Selection : public engine::Behaviour {
  public:
    void TutorialSelection(int TutorialInt);

    static void Reflect(engine::ClassBuilder<Tutorial_Selection>& c);
};

}  // namespace match
