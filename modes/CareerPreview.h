#pragma once
// The read-out and body of one side of the career's previews (the start screen and the
// face-off): texts, flag, class badges, the holder's scale by height and the dressed body.
#include <string>

#include "fighters/AppearanceApplier.h"
#include "platform/core/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace fighters {
class FighterStats;
}

namespace modes::career {

struct Readout {
    engine::Handle<engine::Text> name, surname, power, health, speed, stamina, defence, total,
        country, style;
    engine::Handle<engine::Image> weightClass, weightClass2, flag;
};

// Height x 12/73, the holder's uniform scale on the career screens.
float CareerHolderScale(int heightCm);

// Shows `f` (attributes with `boostPercent` % added, whole numbers) on `r`, and a body dressed
// with `variant` and given `controller` under `holder`, replacing `previous`.
void ShowFighter(const Readout& r, fighters::FighterStats& f, int boostPercent,
                 engine::GameObject* holder, engine::Handle<engine::GameObject>& previous,
                 fighters::AppearanceVariant variant, const std::string& controller);

}  // namespace modes::career
