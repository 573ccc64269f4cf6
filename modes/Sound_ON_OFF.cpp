/*
 * Sets the listener volume from the stored setting when the object awakes; CalcSound is static and
 * takes the value as a parameter, so it needs no instance and never writes the setting.
 */
#include "modes/Sound_ON_OFF.h"

#include "platform/base/Log.h"
#include "platform/core/StoredSettings.h"
#include "platform/render/Audio.h"

namespace modes {

void Sound_ON_OFF::Awake() { CalcSound(engine::StoredSettings::GetInt("SoundSetting")); }

bool Sound_ON_OFF::CalcSound(int SoundInt) {
    if (SoundInt == 0) {
        engine::AudioListener::setVolume(1.0f);
    } else if (SoundInt == 1) {
        engine::AudioListener::setVolume(0.0f);
    } else {
        engine::Log::Warning("Incorrect intelligence level.");
        return false;
    }
    return true;
}

void Sound_ON_OFF::Reflect(engine::ClassBuilder<Sound_ON_OFF>&) {}

ENGINE_REGISTER(Sound_ON_OFF);

}  // namespace modes
