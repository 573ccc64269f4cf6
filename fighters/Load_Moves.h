#pragma once
// The fight move-set loader on the GameLogic object (the operations the match calls).
#include "fighters/FighterStats.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace fighters {

class Load_Moves : public engine::Behaviour {
  public:
    // Move set of an owned user fighter: style asset and stored move levels.
    void Load_MY_Fighter(FighterStats* fighter, engine::GameObject* player1,
                         engine::GameObject* player2, int tutorial) {
        (void)fighter, (void)player1, (void)player2, (void)tutorial;
    }
    // Move set of a user fighter that is not owned: its own super-move lists and style.
    void Load_CustomFighter(FighterStats* fighter, engine::GameObject* player1,
                            engine::GameObject* player2, int tutorial) {
        (void)fighter, (void)player1, (void)player2, (void)tutorial;
    }
};

}  // namespace fighters
