/*
 * Passes a direction button's two events on to the fight's Controller, with the button's own
 * SendEndInt as the code; while the handle resolves to no Controller, both relays do nothing.
 */
#include "fight/SendInput.h"

#include "fight/Controller.h"
#include "platform/core/Fields.h"

namespace fight {

void SendInput::ZControllerP() {
    if (fight::Controller* c = Controller.get()) c->SendInput(SendEndInt);
}

void SendInput::ZControllerP2() {
    if (fight::Controller* c = Controller.get()) c->SendInput2(SendEndInt);
}

void SendInput::Reflect(engine::ClassBuilder<SendInput>& c) {
    c.method("ZControllerP", &SendInput::ZControllerP)
        .method("ZControllerP2", &SendInput::ZControllerP2)
        .field("Controller", &SendInput::Controller)
        .field("SendEndInt", &SendInput::SendEndInt);
}

ENGINE_REGISTER(SendInput);

}  // namespace fight
