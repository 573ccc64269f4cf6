#pragma once
// The user's touch controls (switched on and off by the match).
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace fight {

class TouchScript : public engine::Behaviour {
  public:
    bool TutorialBool = false;
    engine::Handle<engine::GameObject> TutorialGO;
    bool No_BigSwipeBool = false;
    bool No_Tutorial_Punches = false;
};

}  // namespace fight
