#pragma once
// The ring-centre trigger: counts the fighters (colliders tagged "Player1" and "Player2")
// inside its volume, 0 to 2. Grapple starts need both inside.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace fight {

class MidPosition : public engine::Behaviour {
  public:
    int PlayersInTheRing = 0;
    bool Player1InsideBool = false;
    engine::Handle<engine::GameObject> Player1GO;
    engine::Handle<engine::GameObject> Player2GO;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // Switches the volume off, clears the count, and after 0.35 s of game time switches it
    // on again (the fighters inside then enter afresh).
    engine::Sequence ResetFunc();

    static void Reflect(engine::ClassBuilder<MidPosition>& c);
};

}  // namespace fight
