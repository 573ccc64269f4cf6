/*
 * Turns enter and exit events of the tagged colliders into a head count, which clamps in both
 * handlers hold between 0 and 2; ResetFunc restarts that count by cycling the colliders.
 */
#include "fight/MidPosition.h"

#include "platform/physics/Collider.h"
#include "platform/core/Fields.h"

namespace fight {

void MidPosition::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    if (other->compareTag("Player1")) {
        Player1InsideBool = true;
        ++PlayersInTheRing;
    }
    if (other->compareTag("Player2")) ++PlayersInTheRing;
    // A further enter event at 2, such as one from a second collider with the same tag, leaves the
    // count at 2.
    if (PlayersInTheRing > 1) PlayersInTheRing = 2;
}

void MidPosition::OnTriggerExit(engine::Collider* other) {
    if (!other) return;
    if (other->compareTag("Player1")) {
        Player1InsideBool = false;
        --PlayersInTheRing;
    }
    if (other->compareTag("Player2")) --PlayersInTheRing;
    // An exit event arriving after ResetFunc has zeroed the count would otherwise leave it at -1.
    if (PlayersInTheRing < 0) PlayersInTheRing = 0;
}

// The volume is this object's collider; switching the object itself off would end this
// routine with it, so the collider is what goes off and on.
engine::Sequence MidPosition::ResetFunc() {
    auto colliders = gameObject()->getComponents<engine::Collider>();
    for (engine::Collider* c : colliders) c->setEnabled(false);
    PlayersInTheRing = 0;
    co_await engine::WaitForSeconds{0.35f};
    // Looked up afresh, since pointers taken before the wait could go stale during it.
    for (engine::Collider* c : gameObject()->getComponents<engine::Collider>()) c->setEnabled(true);
}

void MidPosition::Reflect(engine::ClassBuilder<MidPosition>& c) {
    c.method("ResetFunc", &MidPosition::ResetFunc)
        .field("PlayersInTheRing", &MidPosition::PlayersInTheRing)
        .field("Player1InsideBool", &MidPosition::Player1InsideBool)
        .field("Player1GO", &MidPosition::Player1GO)
        .field("Player2GO", &MidPosition::Player2GO);
}

ENGINE_REGISTER(MidPosition);

}  // namespace fight
