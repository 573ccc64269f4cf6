#pragma once
// The career's save files and the checked reads the career screens share.
//
// "<F>Career.txt" holds CareerStage (stages won, 0..130), Career_Max_Stages (stages stored)
// and Career_Opponent_Stage<i> (the template name fought at stage i); "<F>CareerRewards.txt"
// holds CareerBoxStage (reward boxes opened). F is the career fighter's Name.
//
// A tag that is there but unreadable (another type) or out of range is a logged warning and
// reads as the fallback or the nearest allowed value, so a damaged career file still gives a
// usable board and is never overwritten for it.
#include <optional>
#include <string>

namespace fighters {
class FighterStats;
}

namespace modes::career {

inline constexpr int kMaxStages = 130;
inline constexpr int kStagesPerPage = 5;
inline constexpr int kTotalPages = kMaxStages / kStagesPerPage;  // 26
inline constexpr const char* kFirstCareerFighter = "My_LW_Fighter";

std::string StageKey(const std::string& fighter);       // <F>Career.txt?tag=CareerStage
std::string MaxStagesKey(const std::string& fighter);   // <F>Career.txt?tag=Career_Max_Stages
std::string OpponentKey(const std::string& fighter, int stage);
std::string BoxStageKey(const std::string& fighter);    // <F>CareerRewards.txt?tag=CareerBoxStage

// The tag's value clamped to lo..hi, or nothing when the tag is missing. A tag of another
// type, or a name the save library refuses, is a warning and reads as nothing too.
std::optional<int> ReadInt(const std::string& key, int lo, int hi);
// A string tag, or nothing (missing, another type, refused name: the last two warn).
std::optional<std::string> ReadString(const std::string& key);
// False also for a name the save library refuses.
bool Exists(const std::string& key);

// Power + Speed + Health + Defense + Stamina, added in that order as floats, truncated.
int TotalStrength(const fighters::FighterStats& f);
// (0.2 s + 4 ((s + 1) div 5)) x 96 + 420 for s stages won.
float CareerTargetStrength(int stagesWon);

// The class's created-fighter flag of `f` ("Lightweight" reads Your_Customize_Fighter_LW ...).
bool CreatedFlagOfClass(const fighters::FighterStats& f, const std::string& weightClass);

}  // namespace modes::career
