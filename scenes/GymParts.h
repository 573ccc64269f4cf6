#pragma once
// Pieces the gym scenes share ("Training", "Moves", "Club"): the fighter read-out, the flash
// effect, the sound players, the development funds and the closable notices.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"

namespace engine {
class AudioClip;
class Image;
class Text;
}  // namespace engine
namespace modes {
class ButtonSound;
}
namespace economy {
class UI_Sequence;
}

namespace scenes::gym {

// The read-out of the fighter shown, under "FighterPanel" at the left.
struct Readout {
    engine::GameObject* panel = nullptr;
    engine::Text* name = nullptr;
    engine::Text* surname = nullptr;
    engine::Text* country = nullptr;
    engine::Text* style = nullptr;
    engine::Image* flag = nullptr;
    engine::Image* weightClass = nullptr;
};
Readout readout(engine::GameObject* canvas);
// A flash "name" (switched off): an image playing the frames of "FlashFrames" through a
// UI_Sequence, with an audio source for its sound.
economy::UI_Sequence* flash(const std::string& name, engine::GameObject* parent,
                            engine::Vector2 pos, engine::Vector2 size);
// An object "name" with an audio source and a PlaySingleAudio of `clip`.
engine::GameObject* soundPlayer(const std::string& name, engine::AudioClip* clip);
// The object "DevFunds": AddGold and AddGymSupplies (both act only with --dev).
void devFunds();
// A notice "name" (switched off) with `message` and a close button.
engine::GameObject* notice(const std::string& name, engine::GameObject* canvas,
                           const std::string& message, modes::ButtonSound* click);

// The three class tabs along the top ("WeightClass0" to 2, bound to `screen`'s
// ChangeWeightClass; their images go to `tabImages`) and the fighter arrows "Player1Left" and
// "Player1Right" (Player1SwipeL / Player1SwipeR) at height `arrowsY`.
void classTabsAndArrows(engine::GameObject* canvas, modes::ButtonSound* click,
                        engine::Behaviour* screen,
                        std::vector<engine::Handle<engine::Image>>& tabImages, float arrowsY);

}  // namespace scenes::gym
