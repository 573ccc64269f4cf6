#include "modes/LeagueSorting.h"

namespace modes {

int LeagueSorting::CompareTo(const LeagueSorting* other) const {
    if (!other) return 1;
    // Totals are at most five times the attribute cap, far from the int limits.
    return totalstrength - other->totalstrength;
}

}  // namespace modes
