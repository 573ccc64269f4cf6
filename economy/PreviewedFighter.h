#pragma once
// A screen whose player-1 preview the boost panel reads: the quick-fight selection, the career
// and challenge picks. The boost panel finds it on its editor-set screen object.
#include "platform/core/GameObject.h"

namespace fighters {
class FighterStats;
}

namespace economy {

class PreviewedFighter {
  public:
    virtual ~PreviewedFighter() = default;
    // The fighter shown on the player's side; null while none is shown.
    virtual fighters::FighterStats* PreviewedPlayer1() const = 0;

    // The first component of `screen` that shows a preview; null if none does.
    static PreviewedFighter* On(const engine::GameObject& screen) {
        for (const auto& c : screen.components())
            if (auto* p = dynamic_cast<PreviewedFighter*>(c.get())) return p;
        return nullptr;
    }
};

}  // namespace economy
