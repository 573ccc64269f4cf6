#pragma once
// Builders for the economy's widgets, for the scene builders of the screens that show them:
// counter displays, the tips popup and the one-fight boost panel. Rectangles are canvas units
// from the parent's lower-left corner.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine
namespace modes {
class PlaySingleAudio;
}

namespace economy {

class Boosts;
class TipsMgr;

namespace ui {

// The not-enough-money tip on the popup.
inline constexpr const char* kNotEnoughMoneyTip = "金币不足";
// The notice shown when a fighter already holds the most one-fight boosts.
inline constexpr const char* kBoostLimitNotice = "每名拳手最多拥有10个增益";
// Beside the boost pool's number on the selection screens.
inline constexpr const char* kBoostPoolCaption = "增益:";

// An object with a RectTransform at `rect` under `parent` (anchored at its lower-left).
engine::GameObject* AddUiObject(engine::Transform* parent, std::string name, engine::Rect rect);
// A text widget that lets clicks through.
engine::Text* AddText(engine::Transform* parent, std::string name, engine::Rect rect,
                      std::string text);
// A button (with an image to hit) that calls `method` of `target` when clicked.
engine::Button* AddButton(engine::Transform* parent, std::string name, engine::Rect rect,
                          engine::Component* target, std::string method);
// A one-clip player with the audio source it plays through.
modes::PlaySingleAudio* AddSoundPlayer(engine::GameObject& object, engine::AudioClip* clip);

// A counter display (GlobalGoldScript and its twins) on its own text widget.
template <class Display>
Display* AddCounterDisplay(engine::Transform* parent, std::string name, engine::Rect rect) {
    engine::GameObject* go = AddText(parent, std::move(name), rect, "")->gameObject();
    return go->addComponent<Display>();
}

// The popup as a root object "TipsMgr" with a canvas above every screen, holding the tip
// "Tips" (switched off): a backdrop and kNotEnoughMoneyTip. Call it in the builder of the
// scene that first holds the popup; it survives from there on, and building it again in a
// later load of that scene leaves the first one alone.
TipsMgr* CreateTipsMgr();

// The one-fight boost panel: the object "Boosts" at `rect` carrying the pool text, Boosts,
// and its refusal sound; the button "BoostButton" (Boosts.Add_Boost_Points); the notice
// "InfoBorder", the flash "BoostFlash" (with an animator) and the effect object
// "BoostEffect", all three switched off. The screen sets the attribute texts,
// SelectionScript and UnlockBorder_GO.
struct BoostPanel {
    Boosts* boosts = nullptr;
    engine::Button* button = nullptr;
    engine::GameObject* infoBorder = nullptr;
    engine::GameObject* flash = nullptr;
    engine::GameObject* effect = nullptr;
};
BoostPanel AddBoostPanel(engine::Transform* parent, engine::Rect rect,
                         engine::AudioClip* refusalClip);

}  // namespace ui
}  // namespace economy
