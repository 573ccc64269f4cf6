#pragma once
// The career face-off screen ("CareerShow"). Only what the fight button's loader reads is
// declared here: the two preview bodies shown now, each with an animator that has the
// boolean "Ready". The screen itself comes with the career.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace modes {

class Load_Career_Fighters : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> PreviousPlayer1GO;
    engine::Handle<engine::GameObject> PreviousPlayer2GO;
};

}  // namespace modes
