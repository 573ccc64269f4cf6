#pragma once
// What the two store scenes share: the advert service (on "Game Framework"), the balances
// bar and the refusal beep.
#include "platform/core/GameObject.h"

namespace modes {
class ButtonSound;
}

namespace scenes::store {

// The advert service on "Game Framework", started once (the root's own when it has one).
void advertService();
// The object "BeepSound" with the refusal sound.
engine::GameObject* beepSound();
// The success-sound player of a store on its object.
void successSound(engine::GameObject& object);
// The balances at the top: "Gold" (GlobalGoldScript) and "Silver" (GlobalExpScript).
struct Wallet {
    engine::GameObject* gold = nullptr;
    engine::GameObject* silver = nullptr;
};
Wallet wallet(engine::GameObject* canvas);

}  // namespace scenes::store
