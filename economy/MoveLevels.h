#pragma once
// The move levels and owned styles of a fighter, as the moves screen and its ground tab read
// and write them.
//
// Level file "ALL_MY_MOVES<Name>.txt": one int tag per upgraded move, named after the move's
// Name, 2..10 (level 1 is never written). A missing tag is level 1. A tag of another type
// reads as level 1 and one outside 1..10 as the nearest of them, each with a warning; neither
// is rewritten until the move is upgraded.
//
// Damage shown for a move at level L, P = Power, S = Speed of the fighter:
//   BaseDamage x (P / 2000 + 0.1 + S x (P / 2000 x 0.5) / 2000) x f
// with the level factor f the fight's move-set loader uses for the same move: L / 6.666 + 1
// for a stored level, 1 for a move never upgraded (it fights at its base damage).
//
// Owned-style file "ALL_MY_COACHES<Name>.txt": one string tag per hired style, named after
// the style object, holding that name.
#include <optional>
#include <string>

#include "fighters/FighterStats.h"

namespace economy {

inline constexpr int kMaxMoveLevel = 10;

std::string MoveLevelKey(const std::string& fighterName, const std::string& moveName);
// The stored level held within 1..10, or empty when the move was never upgraded (no tag, or a
// tag that cannot be read as a level).
std::optional<int> StoredMoveLevel(const std::string& fighterName, const std::string& moveName);
// The level the screens show: the stored one, else 1.
int MoveLevel(const std::string& fighterName, const std::string& moveName);
void SaveMoveLevel(const std::string& fighterName, const std::string& moveName, int level);
float MoveLevelFactor(const std::string& fighterName, const std::string& moveName);
float LevelFactorOf(int level);  // L / 6.666 + 1
float MoveDamage(float baseDamage, float power, float speed, float levelFactor);
// Gold for the step from level L to L + 1.
inline int StandupUpgradePrice(int level) { return level * 10; }
inline int GroundUpgradePrice(int level) { return level * 25 + 50; }

std::string CoachKey(const std::string& fighterName, const std::string& styleObjectName);
bool CoachHired(const std::string& fighterName, const std::string& styleObjectName);
void SaveCoach(const std::string& fighterName, const std::string& styleObjectName);

// The style a position of the moves screen's style list gives a fighter: Boxing, Kickboxing,
// Wrestling, Brawling, BJJ, Karate, Sambo, Judo, Teakwondo, Muay_Thai, Capoeira,
// Jeet_Kune_Do; empty past the end.
std::optional<fighters::FighterStats::FightingStyle> StyleOfIndex(int index);
inline constexpr int kStyleCount = 12;

}  // namespace economy
