#pragma once
// The progress reset. When its object starts it deletes every save file (records, ownership
// lists, ladders, the game mode), "ALL_MY_FIGHTERS.txt" and every stored setting (the
// framework's verification state and language too), then re-creates the three created
// fighters. The scene decides when its object becomes active.
#include "platform/core/Component.h"

namespace fighters {

class CreateNewPlayer;

class Reset_Lodra : public engine::Behaviour {
  public:
    // Re-creates the three created fighters after the wipe.
    engine::Handle<CreateNewPlayer> Create_Script;

    void Start() override;

    static void Reflect(engine::ClassBuilder<Reset_Lodra>& c);
};

}  // namespace fighters
