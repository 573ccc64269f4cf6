#include "fight/RandomRage.h"

#include "platform/Fields.h"

namespace fight {

void RandomRage::Start() {}
void RandomRage::Update() {}
void RandomRage::MoreDamage() {}
void RandomRage::ReduceDamage() {}
void RandomRage::RageSoundFunc() {}
void RandomRage::Reset() {}
void RandomRage::StartAgain() {}

void RandomRage::Reflect(engine::ClassBuilder<RandomRage>& c) {
    c.method("MoreDamage", &RandomRage::MoreDamage)
        .method("ReduceDamage", &RandomRage::ReduceDamage)
        .method("RageSoundFunc", &RandomRage::RageSoundFunc)
        .method("Reset", &RandomRage::Reset)
        .method("StartAgain", &RandomRage::StartAgain);
    c.field("RandomRangePercentage", &RandomRage::RandomRangePercentage)
        .field("Interval", &RandomRage::Interval)
        .field("AddDamageValue", &RandomRage::AddDamageValue)
        .field("SoundsGO", &RandomRage::SoundsGO)
        .field("RandomTimer", &RandomRage::RandomTimer)
        .field("RageBool", &RandomRage::RageBool)
        .field("RageImgPlayer", &RandomRage::RageImgPlayer)
        .field("RageBGImage", &RandomRage::RageBGImage)
        .field("RageTimer", &RandomRage::RageTimer)
        .field("RageBoolOnce", &RandomRage::RageBoolOnce)
        .field("StartEnergyRegen", &RandomRage::StartEnergyRegen)
        .field("RageSound", &RandomRage::RageSound)
        .field("AIBool", &RandomRage::AIBool)
        .field("TutorialBool", &RandomRage::TutorialBool)
        .field("TutorialGO", &RandomRage::TutorialGO)
        .field("Player1", &RandomRage::Player1)
        .field("Player2", &RandomRage::Player2)
        .field("MainCamGO", &RandomRage::MainCamGO)
        .field("SubCamGO", &RandomRage::SubCamGO)
        .field("GetSpeedFP1", &RandomRage::GetSpeedFP1)
        .field("BaseSpeedP1", &RandomRage::BaseSpeedP1)
        .field("GetSpeedFP2", &RandomRage::GetSpeedFP2)
        .field("BaseSpeedP2", &RandomRage::BaseSpeedP2);
}

ENGINE_REGISTER(RandomRage);

}  // namespace fight
