#pragma once
// The three fighters the player makes in the creator, one per weight class. Slot 0 is the
// lightweight "My_LW_Fighter", 1 the middleweight "My_MW_Fighter", 2 the heavyweight
// "My_HW_Fighter" (the slot stored as "Current_Custom_Fighter"). Each has a template in
// "Fighters" flagged Your_Customize_Fighter_LW, _MW or _HW and, from the first run on, a
// record and an ownership tag.
#include <string>
#include <string_view>

namespace fighters {

class FighterStats;

class CustomFighter {
  public:
    static constexpr int kSlots = 3;

    // "My_LW_Fighter", "My_MW_Fighter" or "My_HW_Fighter"; throws std::out_of_range for
    // another slot.
    static const std::string& NameOfSlot(int slot);
    // The slot of a created fighter's name, or -1.
    static int SlotOf(std::string_view name);
    // True when the template carries the slot's flag.
    static bool IsTemplateFor(const FighterStats& fighter, int slot);
};

}  // namespace fighters
