#pragma once
// The career fighter pick. Only what the owned-fighter loading feeds is here: the lists of
// fighter objects offered per weight class (created empty). The component stays disabled in
// its scene until LoadCustomPlayers has filled the lists and enabled it. The screen's own
// behaviour comes with the screen.
#include <vector>

#include "fighters/OwnedFightersScreen.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace modes {

class CareerSelection : public engine::Behaviour, public fighters::OwnedFightersScreen {
  public:
    std::vector<engine::Handle<engine::GameObject>> Light_Weight_list;
    std::vector<engine::Handle<engine::GameObject>> Middle_Weight_list;
    std::vector<engine::Handle<engine::GameObject>> Heavy_Weight_list;

    // From LoadCustomPlayers on this object.
    void AddOwnedFighter(engine::GameObject* fighter, fighters::FighterStats& stats) override;
    void OwnedFightersLoaded() override;

    static void Reflect(engine::ClassBuilder<CareerSelection>& c);
};

}  // namespace modes
