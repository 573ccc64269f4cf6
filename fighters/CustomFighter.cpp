/*
 * Ties slot numbers 0 to 2 to record names and to the template flags, so that callers share one
 * numbering of the weight classes.
 */
#include "fighters/CustomFighter.h"

#include <array>
#include <stdexcept>

#include "fighters/FighterStats.h"

namespace fighters {

namespace {
const std::array<std::string, CustomFighter::kSlots>& names() {
    // Built at the first call and kept until the program ends, so the references NameOfSlot
    // returns stay valid.
    static const std::array<std::string, CustomFighter::kSlots> list = {
        "My_LW_Fighter", "My_MW_Fighter", "My_HW_Fighter"};
    return list;
}
}  // namespace

const std::string& CustomFighter::NameOfSlot(int slot) {
    if (slot < 0 || slot >= kSlots)
        throw std::out_of_range("no created fighter in slot " + std::to_string(slot));
    return names()[static_cast<size_t>(slot)];
}

int CustomFighter::SlotOf(std::string_view name) {
    // The match is exact, case included: "My_MW_Fighter" gives 1, "my_mw_fighter" gives -1.
    for (int slot = 0; slot < kSlots; ++slot)
        if (names()[static_cast<size_t>(slot)] == name) return slot;
    return -1;
}

bool CustomFighter::IsTemplateFor(const FighterStats& f, int slot) {
    switch (slot) {
        case 0:
            return f.Your_Customize_Fighter_LW;
        case 1:
            return f.Your_Customize_Fighter_MW;
        case 2:
            return f.Your_Customize_Fighter_HW;
        default:
            return false;
    }
}

}  // namespace fighters
