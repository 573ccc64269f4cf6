// The menu music template "LoopSound" (content "MenuPrefabs/LoopSound"): an object with an
// audio source that loops the entry's "clip" at its "volume" and starts when the copy
// becomes active. MusicBetweenScenes copies it; the copy is named "LoopSound(Clone)".
#include "platform/render/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/base/Json.h"
#include "platform/core/Resources.h"

namespace {

void build(engine::GameObject& root, const engine::JsonValue& entry,
           engine::AssetLoadContext& ctx) {
    auto* source = root.addComponent<engine::AudioSource>();
    source->setClip(ctx.resolve<engine::AudioClip>(entry["clip"]));
    if (!source->clip()) ctx.warn("the menu music has no clip");
    source->setLoop(true);
    source->setPlayOnAwake(true);
    source->setVolume(static_cast<float>(entry["volume"].asDouble(1.0)));
}

const engine::PrefabBuilderRegistration registration("LoopSound", build);

}  // namespace
