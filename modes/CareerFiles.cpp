/*
 * Builds the keys of the career save files and reads them without letting a save error reach the
 * caller. The readers first ask Exists, then load, and turn a SaveFileError into a warning and an
 * empty result. The strength helpers below work on numbers alone and touch no file.
 */
#include "modes/CareerFiles.h"

#include <algorithm>

#include "fighters/FighterStats.h"
#include "match/SpawnScript.h"
#include "platform/base/Log.h"
#include "platform/core/SaveFiles.h"
#include "platform/storage/SaveFileStore.h"

namespace modes::career {

std::string StageKey(const std::string& fighter) {
    return fighter + "Career.txt?tag=CareerStage";
}
std::string MaxStagesKey(const std::string& fighter) {
    return fighter + "Career.txt?tag=Career_Max_Stages";
}
// Stage 0 of My_LW_Fighter gives "My_LW_FighterCareer.txt?tag=Career_Opponent_Stage0".
std::string OpponentKey(const std::string& fighter, int stage) {
    return fighter + "Career.txt?tag=Career_Opponent_Stage" + std::to_string(stage);
}
std::string BoxStageKey(const std::string& fighter) {
    return fighter + "CareerRewards.txt?tag=CareerBoxStage";
}

bool Exists(const std::string& key) {
    try {
        return engine::SaveFiles::Exists(key);
    } catch (const engine::SaveFileError& e) {
        engine::Log::Warning("Career: '" + key + "' cannot be a save file (" + e.what() + ")");
        return false;
    }
}

// Needs lo <= hi, as std::clamp does. With 0..130 a stored 140 reads as 130 and a stored -3 as 0;
// the file itself keeps its value.
std::optional<int> ReadInt(const std::string& key, int lo, int hi) {
    if (!Exists(key)) return std::nullopt;
    int v = 0;
    try {
        v = engine::SaveFiles::Load<int>(key);
    } catch (const engine::SaveFileError& e) {
        engine::Log::Warning("Career: '" + key + "' is not a whole number (" + e.what() +
                             "); it is left as it is and not used");
        return std::nullopt;
    }
    if (v < lo || v > hi) {
        const int clamped = std::clamp(v, lo, hi);
        engine::Log::Warning("Career: '" + key + "' holds " + std::to_string(v) + ", outside " +
                             std::to_string(lo) + ".." + std::to_string(hi) + "; read as " +
                             std::to_string(clamped));
        return clamped;
    }
    return v;
}

std::optional<std::string> ReadString(const std::string& key) {
    if (!Exists(key)) return std::nullopt;
    try {
        return engine::SaveFiles::Load<std::string>(key);
    } catch (const engine::SaveFileError& e) {
        engine::Log::Warning("Career: '" + key + "' is not a text (" + e.what() + ")");
        return std::nullopt;
    }
}

// Truncates once, after the sum: 70.6 and 80.6 with three zeros give 151, where truncating each
// part would give 150.
int TotalStrength(const fighters::FighterStats& f) {
    float t = f.Power;
    t += f.Speed;
    t += f.Health;
    t += f.Defense;
    t += f.Stamina;
    return static_cast<int>(t);
}

// Delegates to SpawnScript, so the career screens and the match share one formula.
float CareerTargetStrength(int stagesWon) { return match::SpawnScript::CareerTargetStrength(stagesWon); }

// The match is exact and case-sensitive; another class text gives false.
bool CreatedFlagOfClass(const fighters::FighterStats& f, const std::string& weightClass) {
    if (weightClass == "Lightweight") return f.Your_Customize_Fighter_LW;
    if (weightClass == "Middleweight") return f.Your_Customize_Fighter_MW;
    if (weightClass == "Heavyweight") return f.Your_Customize_Fighter_HW;
    return false;
}

}  // namespace modes::career
