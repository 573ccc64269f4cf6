#pragma once
// A screen that takes the owned fighters from LoadCustomPlayers on its own object. The loader
// hands each owned fighter instance (carrying its record) to every such component on the
// object, in component order, and then tells each that the list is complete. Screens above
// the fighters (selection, career, challenge, gym) implement it, so the loader needs none of
// their headers.
#include <vector>

#include "platform/core/GameObject.h"

namespace fighters {

class FighterStats;

class OwnedFightersScreen {
  public:
    using FighterList = std::vector<engine::Handle<engine::GameObject>>;

    virtual ~OwnedFightersScreen() = default;
    virtual void AddOwnedFighter(engine::GameObject* fighter, FighterStats& stats) = 0;
    // Every owned fighter has been added.
    virtual void OwnedFightersLoaded() = 0;

    // Appends `fighter` to the list of its weight class; a fighter of no known class is
    // left out.
    static void AddByWeightClass(FighterList& light, FighterList& middle, FighterList& heavy,
                                 engine::GameObject* fighter, FighterStats& stats);
};

}  // namespace fighters
