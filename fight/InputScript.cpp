#include "fight/InputScript.h"

#include "platform/Fields.h"

namespace fight {

void InputScript::Reflect(engine::ClassBuilder<InputScript>& c) {
    c.field("AttackListDmg", &InputScript::AttackListDmg)
        .field("SuperKicksF", &InputScript::SuperKicksF)
        .field("SuperPunchesF", &InputScript::SuperPunchesF)
        .field("DodgeChance", &InputScript::DodgeChance)
        .field("KorvashBool", &InputScript::KorvashBool);
}

ENGINE_REGISTER(InputScript);

}  // namespace fight
