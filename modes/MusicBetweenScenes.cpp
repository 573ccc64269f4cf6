/*
 * Decides as a scene loads whether the shared music object is destroyed, created or kept, then
 * applies the stored mute setting.
 */
#include "modes/MusicBetweenScenes.h"

#include "platform/render/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Transform.h"

namespace modes {

void MusicBetweenScenes::Awake() {
    // The name is the sole link to an object made in an earlier scene; if it did not match the
    // copy's name, each music scene would add another.
    engine::GameObject* music = engine::GameObject::Find(kMusicObjectName);
    if (!MusicLoopSceneBool) {
        if (music) engine::Object::Destroy(music);
    } else if (!music && InstantiateGO) {
        music = engine::Engine::current().instantiate(*InstantiateGO, nullptr);
        music->transform()->setPosition(transform()->position());
        music->transform()->setRotation(transform()->rotation());
        engine::DontDestroyOnLoad(music);
    }
    // Also reached when the object was kept, so a changed setting takes effect at the next music
    // scene.
    if (music && engine::StoredSettings::GetInt("MusicSetting") == 1)
        if (auto* source = music->getComponent<engine::AudioSource>()) source->setMute(true);
}

void MusicBetweenScenes::Reflect(engine::ClassBuilder<MusicBetweenScenes>& c) {
    c.field("MusicLoopSceneBool", &MusicBetweenScenes::MusicLoopSceneBool)
        .field("InstantiateGO", &MusicBetweenScenes::InstantiateGO);
}

ENGINE_REGISTER(MusicBetweenScenes);

}  // namespace modes
