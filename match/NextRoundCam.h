#pragma once
// A camera animation's event switches the result board on.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace match {

class NextRoundCam : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> WinBoardGO;

    void WinBoardShow();

    static void Reflect(engine::ClassBuilder<NextRoundCam>& c);
};

}  // namespace match
