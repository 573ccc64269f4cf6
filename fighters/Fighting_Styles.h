#pragma once
// The style asset: one object per fighting style in "Styles", named with the style's
// display string ("Styles/" + FighterStats::FightinStyle_String).
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace fighters {

class Fighting_Styles : public engine::Behaviour {
  public:
    Fighting_Styles() = default;
    Fighting_Styles(const Fighting_Styles&) = default;
    // Defined in the source, so that every user of the class also links its registration.
    ~Fighting_Styles() override;

    std::string FightingStyle;
    int SilverPrice = 0;
    bool AvaibleOnStart = false;
    bool Unlocked = false;  // run-time flag of the style screens
    // Move objects (each carrying Moves): stand-up supers, then ground moves.
    std::vector<engine::Handle<engine::GameObject>> Standup_List;
    std::vector<engine::Handle<engine::GameObject>> Ground_List;

    static void Reflect(engine::ClassBuilder<Fighting_Styles>& c);
};

}  // namespace fighters
