#pragma once
// The relay from the fighter's step and punch clips to the tutorial: the clips call it by name
// with the step ("Forward", "BackwardBig", ...) or the punch ("Jab", "Hook", "Uppercut",
// "BodyPunch"), and while TutorialBool is set it calls the matching receiver of the
// TutorialScript on TutorialGO by name. Any other string, or a relay switched off, does
// nothing. Every fighter carries one; only the tutorial scene switches the player's on.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace fight {

class Tutorial_Send : public engine::Behaviour {
  public:
    bool TutorialBool = false;
    engine::Handle<engine::GameObject> TutorialGO;

    void Tutorial_Send_MoveString(std::string MoveString);
    void Tutorial_Send_PunchString(std::string PunchString);

    static void Reflect(engine::ClassBuilder<Tutorial_Send>& c);

  private:
    void relay(const char* receiver);
};

}  // namespace fight
