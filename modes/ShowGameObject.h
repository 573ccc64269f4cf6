#pragma once
// Switches panels: Show hides every object of HideGameObjectsGO, then shows every object of
// ShowGameObjectGO (so an object in both lists ends up shown).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace modes {

class ShowGameObject : public engine::Behaviour {
  public:
    std::vector<engine::Handle<engine::GameObject>> HideGameObjectsGO;
    std::vector<engine::Handle<engine::GameObject>> ShowGameObjectGO;

    void Show();

    static void Reflect(engine::ClassBuilder<ShowGameObject>& c);
};

}  // namespace modes
