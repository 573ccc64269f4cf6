#pragma once
// The quick-fight and challenge selection screen. Only what the owned-fighter loading feeds
// is here: the lists of fighter objects it offers on the player's side, per weight class
// (created empty). The component stays disabled in its scene until LoadCustomPlayers has
// appended the owned fighters and enabled it. The screen's own behaviour comes with the
// screen.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace modes {

class SelectionScene : public engine::Behaviour {
  public:
    std::vector<engine::Handle<engine::GameObject>> Light_Weight_list;
    std::vector<engine::Handle<engine::GameObject>> Middle_Weight_list;
    std::vector<engine::Handle<engine::GameObject>> Heavy_Weight_list;

    static void Reflect(engine::ClassBuilder<SelectionScene>& c);
};

}  // namespace modes
