#pragma once
// Relays a UI direction button (code 0 to 3 in SendEndInt) to the Controller.
#include "platform/core/Component.h"

namespace fight {

class Controller;

class SendInput : public engine::Behaviour {
  public:
    engine::Handle<fight::Controller> Controller;
    int SendEndInt = 0;

    // The direction ends.
    void ZControllerP();
    // The direction starts.
    void ZControllerP2();

    static void Reflect(engine::ClassBuilder<SendInput>& c);
};

}  // namespace fight
