/*
 * Reads the frames from their folder once, then steps through them from Update and counts finished
 * plays until the animation hides its object or comes to rest. Restart puts Timer, CounterInt,
 * LoopCounter and DoneBool back to their starting values and hands the call on along SeqX, while
 * Update is what moves them forward. A play is over when CounterInt reaches the frame count, so
 * the list chosen by Used_Sprite_Bool sets the length of a play.
 */
#include "economy/UI_Training_Sequence.h"

#include "economy/TrainingPoints.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Resources.h"
#include "platform/render/Audio.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/Widgets.h"

namespace economy {

namespace {
// A chain that leads back to itself stops after this many links.
constexpr int kMaxChain = 64;
}  // namespace

void UI_Training_Sequence::Start() {
    // Later calls skip the load and keep the lists read the first time.
    if (!loaded_) {
        loaded_ = true;
        // The folder lists each image as its texture, then its sprite.
        const auto entries = engine::Resources::LoadAll<engine::Object>(SequenceFolder);
        if (Used_Sprite_Bool) {
            Sprite_List.clear();
            // With six entries this takes 1, 3 and 5. An entry that is not a sprite is left out,
            // so the list can end up shorter than half the folder.
            for (size_t i = 1; i < entries.size(); i += 2)
                if (auto* s = dynamic_cast<engine::Sprite*>(entries[i])) Sprite_List.emplace_back(s);
        } else {
            BlizzardTexture.clear();
            for (engine::Object* o : entries)
                if (auto* t = dynamic_cast<engine::Texture*>(o)) BlizzardTexture.emplace_back(t);
        }
        // Without frames a play ends at once; a looping one still reports its plays, so the
        // training it paces still ends.
        if (frameCount() == 0)
            engine::Log::Warning("UI_Training_Sequence on '" + gameObject()->path() +
                                 "' has no frames (folder \"" + SequenceFolder + "\")");
    }
    if (SequenceOnStart) {
        if (auto* image = getComponent<engine::Image>()) image->setEnabled(true);
        BlizzardFunc();
    }
}

int UI_Training_Sequence::frameCount() const {
    return static_cast<int>(Used_Sprite_Bool ? Sprite_List.size() : BlizzardTexture.size());
}

void UI_Training_Sequence::BlizzardFunc() { Restart(0); }

// Every link starts from zero in the same call, so chained animations run side by side, not one
// after the other. depth counts the links from the first animation.
void UI_Training_Sequence::Restart(int depth) {
    gameObject()->setActive(true);
    Timer = 0;
    CounterInt = 0;
    LoopCounter = 0;
    DoneBool = false;
    // Silences only the start of a play begun here; the repeats in Update play the sound whatever
    // SequenceOnStart says.
    if (!SequenceOnStart) PlayLightingBoltSound();
    // Tested after the reset, so the animation at depth 64 is itself restarted and only its
    // successors are dropped.
    if (depth >= kMaxChain) {
        engine::Log::Warning("UI_Training_Sequence: the SeqX chain from '" + gameObject()->path() +
                             "' is longer than " + std::to_string(kMaxChain) +
                             " links (a loop?); the rest is not restarted");
        return;
    }
    // A link to itself ends the chain here without a warning; longer loops run into the depth
    // limit.
    if (engine::GameObject* next = SeqX.get())
        if (auto* seq = next->getComponent<UI_Training_Sequence>())
            if (seq != this) seq->Restart(depth + 1);
}

void UI_Training_Sequence::PlayLightingBoltSound() {
    if (auto* source = getComponent<engine::AudioSource>()) {
        source->setClip(LightningBoltSound.get());
        source->Play();
    }
}

void UI_Training_Sequence::Update() {
    if (DoneBool) return;
    if (CounterInt < frameCount()) {
        Timer += engine::Time::deltaTime();
        // The first frame also waits for this interval. Timer goes back to 0 without carrying the
        // excess over: with updates of 0.02 s a frame changes at 0.06 s, not 0.05 s.
        if (Timer > kFrameSeconds) {
            const auto i = static_cast<size_t>(CounterInt);
            if (Used_Sprite_Bool) {
                if (auto* image = getComponent<engine::Image>())
                    image->setSprite(Sprite_List.at(i).get());
            } else if (UiMaterial) {
                UiMaterial->setMainTexture(BlizzardTexture.at(i).get());
            }
            ++CounterInt;
            Timer = 0;
        }
        return;
    }
    // CounterInt stays at the frame count here, so a single play that keeps its object visible
    // comes back to this point on each Update until a restart.
    if (!LoopBool) {
        if (!Do_Not_Disable_It) gameObject()->setActive(false);
        return;
    }
    // Reached once per finished play. With no frames each Update counts as one play, so five
    // Updates complete the run.
    ++LoopCounter;
    if (TrainingPoints* training = TrainingP_Script.get()) {
        if (PowerBool) training->CalcPower();
        if (HealthBool) training->CalcHealth();
        if (StaminaBool) training->ClacStamina();
        if (SpeedBool) training->ClacSpeed();
        if (DefenceBool) training->CalcDefence();
    }
    // The fifth play is reported like the others, but then DoneBool stops Update before the sound
    // or the counters are touched again.
    if (LoopCounter < kPlays) {
        CounterInt = 0;
        Timer = 0;
        PlayLightingBoltSound();
    } else {
        DoneBool = true;
    }
}

// The strings are the names these members are registered under. loaded_, Restart and frameCount
// are left out and stay internal.
void UI_Training_Sequence::Reflect(engine::ClassBuilder<UI_Training_Sequence>& c) {
    c.method("BlizzardFunc", &UI_Training_Sequence::BlizzardFunc);
    c.method("PlayLightingBoltSound", &UI_Training_Sequence::PlayLightingBoltSound);
    c.field("SequenceOnStart", &UI_Training_Sequence::SequenceOnStart)
        .field("BlizzardTexture", &UI_Training_Sequence::BlizzardTexture)
        .field("Sprite_List", &UI_Training_Sequence::Sprite_List)
        .field("UiMaterial", &UI_Training_Sequence::UiMaterial)
        .field("LightningBoltSound", &UI_Training_Sequence::LightningBoltSound)
        .field("CounterInt", &UI_Training_Sequence::CounterInt)
        .field("Used_Sprite_Bool", &UI_Training_Sequence::Used_Sprite_Bool)
        .field("Timer", &UI_Training_Sequence::Timer)
        .field("Do_Not_Disable_It", &UI_Training_Sequence::Do_Not_Disable_It)
        .field("SequenceFolder", &UI_Training_Sequence::SequenceFolder)
        .field("LoopBool", &UI_Training_Sequence::LoopBool)
        .field("LoopCounter", &UI_Training_Sequence::LoopCounter)
        .field("PowerBool", &UI_Training_Sequence::PowerBool)
        .field("HealthBool", &UI_Training_Sequence::HealthBool)
        .field("DefenceBool", &UI_Training_Sequence::DefenceBool)
        .field("StaminaBool", &UI_Training_Sequence::StaminaBool)
        .field("SpeedBool", &UI_Training_Sequence::SpeedBool)
        .field("TrainingP_Script", &UI_Training_Sequence::TrainingP_Script)
        .field("DoneBool", &UI_Training_Sequence::DoneBool)
        .field("SeqX", &UI_Training_Sequence::SeqX);
}

ENGINE_REGISTER(UI_Training_Sequence);

}  // namespace economy
