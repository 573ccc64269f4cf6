#include "fight/Controller.h"

#include "platform/Fields.h"

namespace fight {

void Controller::Reflect(engine::ClassBuilder<Controller>& c) {
    c.field("TakeDownList", &Controller::TakeDownList);
}

ENGINE_REGISTER(Controller);

}  // namespace fight
