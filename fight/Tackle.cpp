#include "fight/Tackle.h"

#include "platform/Fields.h"

namespace fight {

void Tackle::Reflect(engine::ClassBuilder<Tackle>& c) {
    c.field("TakeDownDamageF", &Tackle::TakeDownDamageF)
        .field("SubmissionList", &Tackle::SubmissionList)
        .field("Damage_LeftElbow", &Tackle::Damage_LeftElbow)
        .field("Damage_RightElbow", &Tackle::Damage_RightElbow)
        .field("Damage_LeftGroundHammer", &Tackle::Damage_LeftGroundHammer)
        .field("Damage_RightGroundHammer", &Tackle::Damage_RightGroundHammer)
        .field("Damage_RegularPunches", &Tackle::Damage_RegularPunches)
        .field("MultiplyDmgValue", &Tackle::MultiplyDmgValue)
        .field("Player1SpeedF", &Tackle::Player1SpeedF)
        .field("Player2SpeedF", &Tackle::Player2SpeedF)
        .field("Player1_IdleFloat", &Tackle::Player1_IdleFloat)
        .field("Player2_IdleFloat", &Tackle::Player2_IdleFloat);
}

ENGINE_REGISTER(Tackle);

}  // namespace fight
