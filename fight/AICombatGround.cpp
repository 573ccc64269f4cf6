// The computer's decisions on the ground: one ground decision, and its choice of a submission.
#include "fight/AICombat.h"

namespace fight {

void AICombat::ON_GroundAI() {}
void AICombat::RandomSubmissionEvent() {}

}  // namespace fight
