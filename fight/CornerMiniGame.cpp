#include "fight/CornerMiniGame.h"

#include "platform/Fields.h"

namespace fight {

void CornerMiniGame::Reflect(engine::ClassBuilder<CornerMiniGame>& c) {
    c.field("ArmbarDmg_P1", &CornerMiniGame::ArmbarDmg_P1)
        .field("KneeBarDmg_P1", &CornerMiniGame::KneeBarDmg_P1)
        .field("GuitineDmg_P1", &CornerMiniGame::GuitineDmg_P1)
        .field("ArmbarDmg_P2", &CornerMiniGame::ArmbarDmg_P2)
        .field("KneeBarDmg_P2", &CornerMiniGame::KneeBarDmg_P2)
        .field("GuitineDmg_P2", &CornerMiniGame::GuitineDmg_P2);
}

ENGINE_REGISTER(CornerMiniGame);

}  // namespace fight
