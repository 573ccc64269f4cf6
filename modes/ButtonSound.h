#pragma once
// The click sound of menu buttons, on the audio source of its own object (the source's
// looping setting is left as it is).
#include "platform/render/Audio.h"
#include "platform/core/Component.h"

namespace modes {

class ButtonSound : public engine::Behaviour {
  public:
    engine::Handle<engine::AudioClip> BtnSound;  // editor

    void PressedBtnSound();

    static void Reflect(engine::ClassBuilder<ButtonSound>& c);
};

}  // namespace modes
