#pragma once
// A move: a component on a move object in "MovesPrefab" (stand-up) or "GroundPrefabs"
// (ground). The object's own name names its button image ("MoveSprites/" or
// "GroundSprites/" + object name); Name keys its level and the look-ups by name.
#include <string>

#include "platform/core/Component.h"

namespace fighters {

class Moves : public engine::Behaviour {
  public:
    Moves() = default;
    Moves(const Moves&) = default;
    // Defined in the source, so that every user of the class also links its registration.
    ~Moves() override;

    std::string Name;
    float BaseDamage = 0;
    int Attack_Int = 0;  // AttackId, or a takedown code for takedowns
    bool SubmissionBool = false;
    bool GroundPunchesBool = false;
    bool TakeDownBool = false;

    static void Reflect(engine::ClassBuilder<Moves>& c);
};

}  // namespace fighters
