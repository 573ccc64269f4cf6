#pragma once
// A tip line on a text widget (loading and menu screens): each time its object is created it
// shows the tip after the one shown last ("Tips"), round from the last of the 17 tips to the
// first; a stored index outside the list (negative or past the end) goes on at the first.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace economy {

class RandomGameTips : public engine::Behaviour {
  public:
    std::vector<std::string> TipList;  // replaced by the game's tips at creation

    void Awake() override;
    void Random_Tips();

    static const std::vector<std::string>& Tips();

    static void Reflect(engine::ClassBuilder<RandomGameTips>& c);
};

}  // namespace economy
