/*
 * Gives the economy screens one shared way to pay, refuse and play feedback. PayOrRefuse tests the
 * display's key with CanPay, then either spends through the display or hands over to
 * NotEnoughMoney. Balances live in the stored counters, not here.
 */
#include "economy/Purchase.h"

#include "economy/CounterDisplay.h"
#include "economy/Counters.h"
#include "economy/TipsMgr.h"
#include "fighters/PlaySingleAudio.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/base/Log.h"

namespace economy {

bool CanPay(const std::string& key, int price) { return CounterValue(key) >= price; }

void PlayRefusalSound(engine::GameObject* soundObject) {
    if (!soundObject) return;
    if (auto* player = soundObject->getComponent<modes::PlaySingleAudio>()) player->SucessSound();
}

// Same playback path as a refusal; only the object passed in decides which clip is heard.
void PlaySuccessSound(engine::GameObject* soundObject) { PlayRefusalSound(soundObject); }

void RestartEffect(engine::GameObject* effectObject) {
    if (!effectObject) return;
    engine::Engine& engine = engine::Engine::current();
    // A copy: an effect may add components while it restarts.
    const auto components = effectObject->components();
    for (const auto& c : components) engine.callMethod(*c, "BlizzardFunc", {});
}

void NotEnoughMoney(engine::GameObject* beepSoundObject) {
    PlayRefusalSound(beepSoundObject);
    engine::Log::Info(kNotEnoughMoneyLog);
    if (TipsMgr* tips = TipsMgr::TipsMgrIns.get()) tips->ShowTips();
}

bool PayOrRefuse(CounterDisplay& display, int price, engine::GameObject* beepSoundObject) {
    // Checked before anything is spent: a balance of 100 pays a price of 100, while 99 is refused
    // and spendAndShow is not reached.
    if (!CanPay(display.counterKey(), price)) {
        NotEnoughMoney(beepSoundObject);
        return false;
    }
    display.spendAndShow(price);
    return true;
}

}  // namespace economy
