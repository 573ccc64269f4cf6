/*
 * Registers a component with empty handlers, one of which can still be called by name.
 */
#include "fighters/Save_Fighter.h"

namespace fighters {

void Save_Fighter::Start() {}

void Save_Fighter::Check_Type_And_Load() {}

void Save_Fighter::Reflect(engine::ClassBuilder<Save_Fighter>& c) {
    c.method("Check_Type_And_Load", &Save_Fighter::Check_Type_And_Load);
}

ENGINE_REGISTER(Save_Fighter);

}  // namespace fighters
