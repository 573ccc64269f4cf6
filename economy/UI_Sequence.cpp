/*
 * Plays a series of sprites on the object's Image, taken from a resource folder or from the list
 * set in the content. Awake gathers the frames, BlizzardFunc rewinds and switches the object on,
 * and Update advances, then loops, holds the last frame or switches the object off. CounterInt is
 * the next frame to put up, not the one showing.
 */
#include "economy/UI_Sequence.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Resources.h"
#include "platform/render/Audio.h"
#include "platform/render/Texture.h"
#include "platform/ui/Widgets.h"

namespace economy {

void UI_Sequence::Awake() {
    ThisImg = getComponent<engine::Image>();
    // Loading from the folder replaces whatever Sprite_List held; with DontLoadResources set, the
    // list is used as it stands.
    if (!DontLoadResources) {
        maps.clear();
        for (engine::Sprite* s : engine::Resources::LoadAll<engine::Sprite>(SequenceFolder))
            maps.emplace_back(s);
        MaxCounter = static_cast<int>(maps.size());
        Sprite_List = maps;
    }
    if (SequenceOnStart) {
        if (ThisImg) ThisImg->setEnabled(true);
        BlizzardFunc();
    }
}

void UI_Sequence::BlizzardFunc() {
    // Switching the object on gives a first-time object its creation (and its frames).
    const bool wasActive = gameObject()->activeSelf();
    gameObject()->setActive(true);
    if (Sprite_List.empty()) {
        engine::Log::Warning("UI_Sequence on '" + gameObject()->path() +
                             "' has no frames (folder \"" + SequenceFolder +
                             "\"); nothing is played");
        // wasActive was read before the switch-on, so an object without frames ends up as it was
        // found.
        gameObject()->setActive(wasActive);
        return;
    }
    CounterInt = 0;
    Timer = 0;
    // With SequenceOnStart set the sound is skipped on later restarts too, not just on the one
    // from Awake.
    if (!SequenceOnStart) PlayLightingBoltSound();
    setEnabled(true);
}

void UI_Sequence::PlayLightingBoltSound() {
    if (auto* source = getComponent<engine::AudioSource>()) {
        source->setClip(LightningBoltSound.get());
        source->Play();
    }
}

void UI_Sequence::Update() {
    Timer += engine::Time::deltaTime();
    const float frameTime = DontLoadResources ? kEditorFrameSeconds : kFolderFrameSeconds;
    if (CounterInt < static_cast<int>(Sprite_List.size())) {
        // At most one frame goes up per Update and the surplus time is dropped, so a slow game
        // stretches the sequence instead of skipping frames.
        if (Timer > frameTime) {
            if (ThisImg) ThisImg->setSprite(Sprite_List.at(static_cast<size_t>(CounterInt)).get());
            ++CounterInt;
            Timer = 0;
        }
        return;
    }
    // Reached on the Update after the last frame went up, so without a loop that frame shows only
    // briefly unless Do_Not_Disable_It keeps it. A loop holds it until the first frame's wait is
    // over.
    if (LoopBool) {
        CounterInt = 0;
        Timer = 0;
    } else if (!Do_Not_Disable_It) {
        gameObject()->setActive(false);
    }
}

void UI_Sequence::Reflect(engine::ClassBuilder<UI_Sequence>& c) {
    c.method("BlizzardFunc", &UI_Sequence::BlizzardFunc);
    c.method("PlayLightingBoltSound", &UI_Sequence::PlayLightingBoltSound);
    c.field("SequenceOnStart", &UI_Sequence::SequenceOnStart)
        .field("Sprite_List", &UI_Sequence::Sprite_List)
        .field("LightningBoltSound", &UI_Sequence::LightningBoltSound)
        .field("CounterInt", &UI_Sequence::CounterInt)
        .field("Timer", &UI_Sequence::Timer)
        .field("Do_Not_Disable_It", &UI_Sequence::Do_Not_Disable_It)
        .field("SequenceFolder", &UI_Sequence::SequenceFolder)
        .field("LoopBool", &UI_Sequence::LoopBool)
        .field("DontLoadResources", &UI_Sequence::DontLoadResources)
        .field("ThisImg", &UI_Sequence::ThisImg)
        .field("maps", &UI_Sequence::maps)
        .field("MaxCounter", &UI_Sequence::MaxCounter);
}

ENGINE_REGISTER(UI_Sequence);

}  // namespace economy
