#pragma once
// How the economy screens pay and refuse. A balance equal to the price pays. A purchase that
// cannot be paid is refused with the refusal sound (the PlaySingleAudio on an object the
// screen names, usually its beep object), the log line kNotEnoughMoneyLog and, in the stores,
// the not-enough-money tip of TipsMgr; no refusal shows a message text of its own.
#include <string>

namespace engine {
class GameObject;
}

namespace economy {

class CounterDisplay;

inline constexpr const char* kNotEnoughMoneyLog = "钱不够,展示提示";

// The stored balance of `key` covers `price`.
bool CanPay(const std::string& key, int price);
// The PlaySingleAudio on that object plays its clip; nothing when the object or the player
// is missing.
void PlayRefusalSound(engine::GameObject* soundObject);
// The stores' refusal: the refusal sound, the log line, then TipsMgr::ShowTips on the shared
// instance (when there is one).
void NotEnoughMoney(engine::GameObject* beepSoundObject);
// The flash a screen plays after a purchase, an unlock or a boost: BlizzardFunc, by name, on
// every component of the effect object that has it (nothing when none has).
void RestartEffect(engine::GameObject* effectObject);
// The screen's success sound: the PlaySingleAudio on that object plays its clip.
void PlaySuccessSound(engine::GameObject* soundObject);
// Pays `price` through the display (which writes its key and shows the new balance) and
// returns true when the balance covers it; otherwise NotEnoughMoney and false.
bool PayOrRefuse(CounterDisplay& display, int price, engine::GameObject* beepSoundObject);

}  // namespace economy
