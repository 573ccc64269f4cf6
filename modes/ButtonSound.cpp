/*
 * A press puts BtnSound on the object's audio source and plays it; an object without a source
 * stays silent.
 */
#include "modes/ButtonSound.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace modes {

void ButtonSound::PressedBtnSound() {
    auto* source = getComponent<engine::AudioSource>();
    if (!source) return;
    // Set on each press, replacing whatever clip the source held.
    source->setClip(BtnSound.get());
    source->Play();
}

void ButtonSound::Reflect(engine::ClassBuilder<ButtonSound>& c) {
    c.method("PressedBtnSound", &ButtonSound::PressedBtnSound);
    c.field("BtnSound", &ButtonSound::BtnSound);
}

ENGINE_REGISTER(ButtonSound);

}  // namespace modes
