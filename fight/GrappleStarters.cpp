// The grapple starters of both sides: the player's (Controller) and the computer's (AICombat).
#include "fight/AICombat.h"
#include "fight/Controller.h"

namespace fight {

void Controller::GroundTakeDowns() {}
void Controller::GroundFunction() {}
void Controller::GroundFunction_ThrowDown() {}
void Controller::GroundFunction_TripTakedown() {}
void Controller::ClinchFunction() {}
void Controller::Clinch_Knee_Kick() {}

void AICombat::GroundTakeDowns() {}
void AICombat::GroundFunction() {}
void AICombat::GroundFunction_ThrowDown() {}
void AICombat::ClinchFunction() {}
void AICombat::Clinch_Knee_Kick() {}

}  // namespace fight
