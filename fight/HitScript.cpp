/*
 * Turns the first trigger contact of an armed hitbox into one scored hit. The defender's health
 * component is called first, the hitbox then disarms itself, and the owner's PassivFunction starts
 * the defender's reaction last.
 */
#include "fight/HitScript.h"

#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "platform/physics/Collider.h"
#include "platform/core/Fields.h"

namespace fight {

void HitScript::OnTriggerEnter(engine::Collider* other) {
    if (!other || !HitCheckBool) return;
    if (!other->compareTag(AI_Bool ? "BodyP1" : "BodyP2")) return;
    if (fight::HealthScript* defender = otherHealthScript.get()) defender->GetLife2();
    HitCheckBool = false;
    if (fight::InputScript* owner = InputScript.get()) {
        // Lowered again right after the call, so this hit leaves nothing for a later GotHitted2 to
        // repeat.
        owner->HittedEnemyBool = true;
        owner->PassivFunction();
        owner->HittedEnemyBool = false;
    }
}

void HitScript::Reflect(engine::ClassBuilder<HitScript>& c) {
    c.field("InputScript", &HitScript::InputScript)
        .field("HitCheckBool", &HitScript::HitCheckBool)
        .field("AudioSource", &HitScript::AudioSource)
        .field("otherHealthScript", &HitScript::otherHealthScript)
        .field("AI_Bool", &HitScript::AI_Bool);
}

ENGINE_REGISTER(HitScript);

}  // namespace fight
