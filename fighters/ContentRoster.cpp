/*
 * Answers which fighters fill which role: the fixed names for each weight class, the opponents and
 * dummy of a challenge ladder, and the fighters for reward boxes. The fighter lists are filtered
 * afresh from the "Fighters" resources on each call, while the class table is built once and
 * shared.
 */
#include "fighters/ContentRoster.h"

#include <stdexcept>

#include "platform/core/Resources.h"

namespace fighters::roster {

namespace {

// ChallengeUnlock gates every ladder; past it each ladder has its own flag, so one fighter can
// stand on several.
bool onLadder(const FighterStats& f, ChallengeLadder ladder) {
    if (!f.ChallengeUnlock) return false;
    switch (ladder) {
        case ChallengeLadder::Lightweight:
            return f.Lightweight_Challange;
        case ChallengeLadder::Middleweight:
            return f.Middleweight_Challange;
        case ChallengeLadder::Heavyweight:
            return f.Heavyweight_Challange;
        case ChallengeLadder::Rumble:
            return f.Rumble_Challange;
    }
    return false;
}

}  // namespace

const std::vector<ClassRoles>& Classes() {
    using W = FighterStats::WeightClass;
    static const std::vector<ClassRoles> roles = {
        {W::Lightweight, "My_LW_Fighter", "Dummy_LW", "Kaito"},
        {W::Middleweight, "My_MW_Fighter", "Dummy_MW", "Valdis"},
        {W::Heavyweight, "My_HW_Fighter", "Dummy_HW", "Torrek"},
    };
    // The table is static, so references handed out by ForClass stay valid after the call.
    return roles;
}

const ClassRoles& ForClass(FighterStats::WeightClass weightClass) {
    for (const ClassRoles& r : Classes())
        if (r.weightClass == weightClass) return r;
    // A class without a row is an error, not an empty result, so callers need no check.
    throw std::out_of_range("no roster roles for weight class " +
                            std::to_string(static_cast<int>(weightClass)));
}

std::vector<FighterStats*> ChallengeOpponents(ChallengeLadder ladder) {
    std::vector<FighterStats*> out;
    // Opponents keep the order in which LoadAll returns them; no sorting is done here.
    for (FighterStats* f : engine::Resources::LoadAll<FighterStats>("Fighters"))
        if (onLadder(*f, ladder)) out.push_back(f);
    return out;
}

std::string ChallengeDummy(ChallengeLadder ladder) {
    using W = FighterStats::WeightClass;
    switch (ladder) {
        case ChallengeLadder::Lightweight:
            return ForClass(W::Lightweight).dummy;
        case ChallengeLadder::Middleweight:
            return ForClass(W::Middleweight).dummy;
        case ChallengeLadder::Heavyweight:
            return ForClass(W::Heavyweight).dummy;
        // Rumble has no row in the class table, so its dummy comes from a constant.
        case ChallengeLadder::Rumble:
            return kRumbleDummy;
    }
    return {};
}

std::vector<FighterStats*> RewardBoxFighters() {
    std::vector<FighterStats*> out;
    // A stage of 0 or below keeps a fighter out; 1 is the lowest that gets in.
    for (FighterStats* f : engine::Resources::LoadAll<FighterStats>("Fighters"))
        if (f->Stage_OF_Unlocking > 0) out.push_back(f);
    return out;
}

}  // namespace fighters::roster
