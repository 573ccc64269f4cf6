#pragma once
// The relay from the user fighter's step and punch clips to the tutorial: the clips call it by
// name with the step ("Forward", "BackwardBig", ...) or the punch ("Jab", "Hook", "Uppercut",
// "BodyPunch"), and while TutorialBool is set it calls the matching receiver of the
// TutorialScript on TutorialGO. Any other string, or a relay switched off, does nothing.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace match {

class TutorialScript;

class Tutorial_Send : public engine::Behaviour {
  public:
    bool TutorialBool = false;
    engine::Handle<engine::GameObject> TutorialGO;

    void Tutorial_Send_MoveString(std::string MoveString);
    void Tutorial_Send_PunchString(std::string PunchString);

    static void Reflect(engine::ClassBuilder<Tutorial_Send>& c);

  private:
    void relay(void (TutorialScript::*receiver)());
};

}  // namespace match
