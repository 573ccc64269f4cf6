/*
 * Supplies the sound and balance pieces that a store scene assembles, together with the start of
 * the advert service. The two sound helpers attach a player to an object, a new one for the beep
 * and the caller's own for the success sound.
 */
#include "scenes/StoreParts.h"

#include "economy/EconomyUi.h"
#include "economy/GlobalExpScript.h"
#include "economy/GlobalGoldScript.h"
#include "framework/AdComponent.h"
#include "platform/core/Resources.h"
#include "platform/render/Audio.h"
#include "platform/ui/UI.h"
#include "scenes/MenuParts.h"

namespace scenes::store {

void advertService() { Tarnwell::AdComponent::Install(); }

engine::GameObject* beepSound() {
    engine::GameObject* go = menu::make("BeepSound");
    economy::ui::AddSoundPlayer(*go, engine::Resources::Load<engine::AudioClip>("SelectionSounds/Beep"));
    return go;
}

void successSound(engine::GameObject& object) {
    economy::ui::AddSoundPlayer(object, menu::menuSound("Success"));
}

Wallet wallet(engine::GameObject* canvas) {
    engine::GameObject* bar = menu::ui("Currencies", canvas, {560, 480}, {760, 80});
    menu::text("GoldLabel", bar, "金币", {-300, 0}, {120, 60}, 32);
    Wallet w;
    // The object is kept, not the Text, because the stores refer to the balances by object; the
    // display component sits beside the text on it.
    w.gold = menu::text("Gold", bar, "0", {-140, 0}, {200, 60}, 32)->gameObject();
    w.gold->addComponent<economy::GlobalGoldScript>();
    menu::text("SilverLabel", bar, "银币", {40, 0}, {120, 60}, 32);
    w.silver = menu::text("Silver", bar, "0", {200, 0}, {200, 60}, 32)->gameObject();
    w.silver->addComponent<economy::GlobalExpScript>();
    return w;
}

}  // namespace scenes::store
