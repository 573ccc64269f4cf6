#pragma once
// The owned-fighter loading. At the creation of its object it finds the owned templates of
// "Fighters" (in the folder's order, not the order they were acquired), makes one instance of
// each at its own place carrying that fighter's record, and hands them to the screens on the
// same object (every OwnedFightersScreen there: the quick-fight and career picks sort them by
// weight class and are then enabled, so they start with their lists filled; the challenge
// pick takes them all and runs its StartChallange). The instances live as long as the scene.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace fighters {

class LoadCustomPlayers : public engine::Behaviour {
  public:
    // Every template of "Fighters", in load order.
    std::vector<engine::Handle<engine::GameObject>> All_MY_Fighters;
    // The templates with an ownership tag, in the same order.
    std::vector<engine::Handle<engine::GameObject>> All_MY_Avaible_Fighters;
    // One instance per owned template, in the same order, each carrying its record. The
    // career, ability, moves and club screens read this list.
    std::vector<engine::Handle<engine::GameObject>> All_MY_Avaible_CustomFighters;

    void Awake() override;

    static void Reflect(engine::ClassBuilder<LoadCustomPlayers>& c);
};

}  // namespace fighters
