#include "modes/CareerSelection.h"

#include "platform/core/Fields.h"

namespace modes {

void CareerSelection::AddOwnedFighter(engine::GameObject* fighter, fighters::FighterStats& stats) {
    AddByWeightClass(Light_Weight_list, Middle_Weight_list, Heavy_Weight_list, fighter, stats);
}

void CareerSelection::OwnedFightersLoaded() { setEnabled(true); }

void CareerSelection::Reflect(engine::ClassBuilder<CareerSelection>& c) {
    c.field("Light_Weight_list", &CareerSelection::Light_Weight_list)
        .field("Middle_Weight_list", &CareerSelection::Middle_Weight_list)
        .field("Heavy_Weight_list", &CareerSelection::Heavy_Weight_list);
}

ENGINE_REGISTER(CareerSelection);

}  // namespace modes
