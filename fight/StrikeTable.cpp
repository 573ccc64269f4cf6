#include "fight/StrikeTable.h"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace fight {

namespace {

using H = StrikeHitbox;
using S = StrikeSound;
using X = StrikeExtra;

constexpr int kTableSize = 117;

constexpr std::array<StrikeEntry, kTableSize> makeTable() {
    std::array<StrikeEntry, kTableSize> t{};
    auto set = [&t](std::initializer_list<int> ids, H hitbox, int passiv, S sound,
                    X extra = X::None) {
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
    return e.hitbox == StrikeHitbox::None ? nullptr : &e;
}

int KoCodeFor(int attackId) {
    switch (attackId) {
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 14:
        case 16:
        case 17:
        case 19:
        case 23:
        case 24:
        case 25:
        case 40:
        case 41:
            return 1;
        case 1:
        case 4:
        case 104:
        case 108:
        case 113:
            return 2;
        case 2:
        case 37:
        case 101:
        case 114:
        case 116:
            return 3;
        case 5:
        case 20:
        case 27:
        case 29:
        case 30:
        case 33:
        case 34:
        case 35:
        case 38:
        case 39:
        case 42:
        case 100:
        case 102:
            return 4;
        case 3:
        case 6:
        case 15:
        case 22:
        case 103:
        case 105:
        case 106:
        case 107:
        case 109:
        case 110:
        case 112:
        case 115:
            return 5;
        case 21:
        case 26:
        case 28:
        case 31:
        case 32:
            return 6;
        case 13:
        case 36:
            return 999;
        case 18:
            return 21;
        default:
            return 0;
    }
}

}  // namespace fight
