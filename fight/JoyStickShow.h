#pragma once
// Hides and shows the on-screen control objects of the fight screen.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace fight {

class JoyStickShow : public engine::Behaviour {
  public:
    std::vector<engine::Handle<engine::GameObject>> ShowGameObjectGO;
    std::vector<engine::Handle<engine::GameObject>> HideGameObjectsGO;
    // A fight is being played (written by the match and the tutorial).
    bool Playing_Bool = false;

    // Hides every object to hide, then shows every object to show while Playing_Bool.
    void Show();

    static void Reflect(engine::ClassBuilder<JoyStickShow>& c);
};

}  // namespace fight
