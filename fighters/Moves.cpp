/*
 * Publishes a move's data members by name and registers the component type; the strings are the
 * engine's names for the members, whatever those are called.
 */
#include "fighters/Moves.h"

#include "platform/core/Fields.h"

namespace fighters {

Moves::~Moves() = default;

void Moves::Reflect(engine::ClassBuilder<Moves>& c) {
    c.field("Name", &Moves::Name)
        .field("BaseDamage", &Moves::BaseDamage)
        .field("Attack_Int", &Moves::Attack_Int)
        .field("SubmissionBool", &Moves::SubmissionBool)
        .field("GroundPunchesBool", &Moves::GroundPunchesBool)
        .field("TakeDownBool", &Moves::TakeDownBool);
}

ENGINE_REGISTER(Moves);

}  // namespace fighters
