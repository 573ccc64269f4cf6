#pragma once
// The sort key of the career ladder's store opponents: a fighter's truncated total strength.
// Keys order ascending; a missing other key counts as smaller.

namespace modes {

class LeagueSorting {
  public:
    int totalstrength = 0;

    explicit LeagueSorting(int TotalStrength) : totalstrength(TotalStrength) {}

    // this - other; 1 when there is no other.
    int CompareTo(const LeagueSorting* other) const;
};

}  // namespace modes
