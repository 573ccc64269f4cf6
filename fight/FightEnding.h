#pragma once
// What the fight tells the match when a fighter is finished: the verdict flags and the start
// of the ending with the finishing strike or ground code. The match's ending implements it, so
// the health model ends the fight without knowing the match.
#include "platform/core/Component.h"

namespace fight {

class FightEnding : public engine::Behaviour {
  public:
    bool EndingOnGroundBool = false;
    bool Player1WinsBool = false;
    bool KO_Bool = false;
    bool TKO_Bool = false;
    bool WinnerBySubmission = false;

    // The entry point; the caller has set Player1WinsBool and the verdict flags.
    virtual void StartEndScene(int LastPunchInt2) = 0;
};

}  // namespace fight
