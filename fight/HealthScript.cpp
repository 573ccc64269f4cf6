#include "fight/HealthScript.h"

#include "platform/Fields.h"
#include "platform/Renderer.h"
#include "platform/Texture.h"

namespace fight {

void HealthScript::Reflect(engine::ClassBuilder<HealthScript>& c) {
    c.field("KickImage", &HealthScript::KickImage)
        .field("PunchImage", &HealthScript::PunchImage)
        .field("GroundImage", &HealthScript::GroundImage)
        .field("SubmissionImage", &HealthScript::SubmissionImage)
        .field("life", &HealthScript::life)
        .field("StartLife", &HealthScript::StartLife)
        .field("energy", &HealthScript::energy)
        .field("StartEnergy", &HealthScript::StartEnergy)
        .field("DefenceValue", &HealthScript::DefenceValue)
        .field("PlayerMeshM", &HealthScript::PlayerMeshM)
        .field("MaxStepsCounter", &HealthScript::MaxStepsCounter)
        .field("SpecialGenerationList", &HealthScript::SpecialGenerationList)
        .field("GroundPunchIntervall2", &HealthScript::GroundPunchIntervall2)
        .field("DamagePowerValue", &HealthScript::DamagePowerValue);
}

ENGINE_REGISTER(HealthScript);

}  // namespace fight
