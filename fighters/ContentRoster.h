#pragma once
// Fixed roles in the roster of "Fighters": the fighters that scenes name as editor values
// (the career's dummy and last-stage fighter of each class, the challenge dummies, the
// first-run and tutorial fighters), and look-ups of the fighters a flag marks for a role.
// docs/content.md describes the roster.
#include <string>
#include <vector>

#include "fighters/FighterStats.h"

namespace fighters::roster {

struct ClassRoles {
    FighterStats::WeightClass weightClass;
    const char* createdFighter;  // the class's CustomFighter
    const char* dummy;           // DummyFighter_<C> of the career and of the class's challenge
    const char* lastStage;       // END_Career_Fight_<C>: the career's last opponent
};

// Lightweight, Middleweight, Heavyweight, in that order.
const std::vector<ClassRoles>& Classes();
const ClassRoles& ForClass(FighterStats::WeightClass weightClass);

inline constexpr const char* kRumbleDummy = "Dummy_Rumble";
inline constexpr const char* kFirstRunOpponent = "Dakko";
inline constexpr const char* kTutorialFighter = "Brask";
inline constexpr const char* kTutorialOpponent = "Pellam";
// Listed for quick fights, but the opponent steps skip her.
inline constexpr const char* kHiddenQuickFightOpponent = "Orvena";

enum class ChallengeLadder { Lightweight, Middleweight, Heavyweight, Rumble };

// The templates flagged for the ladder (ChallengeUnlock and the ladder's flag), in folder
// order: the seven opponents of ChallengeScript's list for that ladder.
std::vector<FighterStats*> ChallengeOpponents(ChallengeLadder ladder);
// The ladder's dummy: the class dummy, or kRumbleDummy.
std::string ChallengeDummy(ChallengeLadder ladder);
// The templates a career reward box unlocks (Stage_OF_Unlocking above 0), in folder
// order: Unboxing's ALL_TO_Unlock_Fighters.
std::vector<FighterStats*> RewardBoxFighters();

}  // namespace fighters::roster
