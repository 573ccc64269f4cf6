/*
 * Holds the shared between-rounds flag, which starts false and has a registered reset that makes
 * it false again.
 */
#include "fight/FightRounds.h"

#include "platform/core/Engine.h"

namespace fight {

bool FightRounds::BetweenTheRoundBool = false;
static engine::StaticReset betweenTheRoundReset("StartScript.BetweenTheRoundBool",
                                                [] { FightRounds::BetweenTheRoundBool = false; });

}  // namespace fight
