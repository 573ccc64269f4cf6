/*
 * Sorts a fighter into one of three caller-owned lists by its weight class string.
 */
#include "fighters/OwnedFightersScreen.h"

#include "fighters/FighterStats.h"

namespace fighters {

void OwnedFightersScreen::AddByWeightClass(FighterList& light, FighterList& middle,
                                           FighterList& heavy, engine::GameObject* fighter,
                                           FighterStats& stats) {
    // Must come before the comparisons, so that they see the class string as this call leaves it.
    stats.Weight_Classes();
    FighterList* list = nullptr;
    if (stats.WeightClassString == "Lightweight") list = &light;
    if (stats.WeightClassString == "Middleweight") list = &middle;
    if (stats.WeightClassString == "Heavyweight") list = &heavy;
    if (list) list->emplace_back(fighter);
}

}  // namespace fighters
