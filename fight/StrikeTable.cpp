/*
 * Answers two questions about an attack id: what the strike arms and causes, and which knockout
 * code it leaves. FindStrike indexes an array that is computed at compile time, while KoCodeFor
 * searches a short list of rows, because the knockout groups cut across the strike groups. The two
 * tables do not refer to each other, so a new strike needs its id in both.
 */
#include "fight/StrikeTable.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace fight {

namespace {

using H = StrikeHitbox;
using S = StrikeSound;
using X = StrikeExtra;

// One more than the highest id, 116, so that an id serves as the index without an offset. A row
// with a larger id would not compile, because the table is a constant expression.
constexpr int kTableSize = 117;

constexpr std::array<StrikeEntry, kTableSize> makeTable() {
    // Ids that no row below names keep the default hitbox None, which FindStrike takes as the mark
    // of an empty slot.
    std::array<StrikeEntry, kTableSize> t{};
    auto set = [&t](std::initializer_list<int> ids, H hitbox, int passiv, S sound,
                    X extra = X::None) {
        // Replaces the whole entry, so an id listed in two rows would keep the values of the later
        // one.
        for (int id : ids) t[static_cast<size_t>(id)] = StrikeEntry{hitbox, passiv, sound, extra};
    };
    set({1}, H::LeftHand, 1, S::PunchSound1);
    set({2}, H::LeftHand, 2, S::PunchSound1);
    set({3}, H::LeftHand, 3, S::PunchSound1);
    set({4}, H::RightHand, 1, S::PunchSound1);
    set({5}, H::RightHand, 4, S::PunchSound1);
    set({6}, H::RightHand, 3, S::PunchSound1);
    set({7, 9}, H::LeftHand, 40, S::PunchSound2);
    set({8}, H::LeftHand, 41, S::PunchSound2);
    set({10}, H::RightHand, 40, S::PunchSound2);
    set({11, 12}, H::RightHand, 42, S::PunchSound2);
    set({13, 36}, H::RightLegLow, 9, S::KickSound1);
    set({14, 19}, H::RightLegLow, 7, S::KickSound1);
    set({15, 20, 27, 39, 42}, H::RightLegLow, 12, S::KickSound1);
    set({16, 40}, H::LeftLegLow, 6, S::KickSound1);
    set({17}, H::RightLegLow, 8, S::KickSound1);
    set({18, 23}, H::LeftLegLow, 13, S::KickSound1);
    set({21, 26, 38}, H::RightLegLow, 13, S::KickSound1);
    set({22, 33, 34}, H::RightLegLow, 30, S::KickSound1, X::KorvashSmall);
    set({24}, H::RightLegLow, 13, S::KickSound1, X::HardBreak);
    set({25, 28}, H::LeftLegLow, 13, S::KickSound1, X::KorvashBig);
    set({29, 30}, H::LeftLegLow, 12, S::KickSound1);
    set({31}, H::RightLegLow, 13, S::KickSound1, X::KorvashBig);
    set({32}, H::RightLegLow, 30, S::KickSound1);
    set({35}, H::RightLegLow, 12, S::KickSound1, X::KorvashSmall);
    set({37}, H::RightLegLow, 11, S::KickSound1);
    set({41}, H::LeftLegLow, 7, S::KickSound1);
    set({100}, H::LeftHand, 12, S::KickSound1);
    set({101}, H::RightHand, 11, S::KickSound1);
    set({102}, H::LeftHand, 12, S::KickSound2);
    set({103}, H::RightHand, 12, S::KickSound1);
    set({104}, H::RightHand, 11, S::KickSound2);
    set({105, 114, 116}, H::LeftHand, 11, S::KickSound1);
    set({106}, H::LeftHand, 10, S::KickSound1);
    set({107, 115}, H::RightHand, 10, S::KickSound1);
    set({108}, H::RightHand, 1, S::KickSound1);
    set({109}, H::LeftHand, 1, S::KickSound1);
    set({110, 112, 113}, H::RightHand, 5, S::KickSound1);
    return t;
}

constexpr std::array<StrikeEntry, kTableSize> kTable = makeTable();

}  // namespace

const StrikeEntry* FindStrike(int attackId) {
    if (attackId < 0 || attackId >= kTableSize) return nullptr;
    const StrikeEntry& e = kTable[static_cast<size_t>(attackId)];
    // Id 50 is within range but its slot still holds None, so it gives null just as -1 and 117 do.
    return e.hitbox == StrikeHitbox::None ? nullptr : &e;
}

int KoCodeFor(int attackId) {
    struct KoRow {
        int code;
        std::vector<int> ids;
    };
    // Built on the first call and kept, since the vectors cannot be compile-time constants.
    static const KoRow kRows[] = {
        {1, {7, 8, 9, 10, 11, 12, 14, 16, 17, 19, 23, 24, 25, 40, 41}},
        {2, {1, 4, 104, 108, 113}},
        {3, {2, 37, 101, 114, 116}},
        {4, {5, 20, 27, 29, 30, 33, 34, 35, 38, 39, 42, 100, 102}},
        {5, {3, 6, 15, 22, 103, 105, 106, 107, 109, 110, 112, 115}},
        {6, {21, 26, 28, 31, 32}},
        {999, {13, 36}},
        {21, {18}},
    };
    // Each id stands in one row, so the order of the rows does not affect the result. Id 18
    // matches in the last row and returns 21.
    for (const KoRow& row : kRows)
        for (int id : row.ids)
            if (id == attackId) return row.code;
    return 0;
}

}  // namespace fight
