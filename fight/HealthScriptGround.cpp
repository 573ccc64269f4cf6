// The ground and grapple intake of the health model, and the player's ground meter.
#include "fight/HealthScript.h"

namespace fight {

void HealthScript::GetLifeGround(int /*PassivInt*/) {}
void HealthScript::ResetGroundBtns() {}

}  // namespace fight
