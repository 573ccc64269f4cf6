/*
 * Builds the save keys for move levels and hired styles, reads and writes them, and computes the
 * damage shown for a level. Reads of a level go through StoredMoveLevel, which keeps "never
 * upgraded" apart from a stored level; MoveLevel and MoveLevelFactor each turn that empty result
 * into their own default.
 */
#include "economy/MoveLevels.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/SaveFiles.h"

namespace economy {

namespace {
using Style = fighters::FighterStats::FightingStyle;
// The position in this table is the index StyleOfIndex takes, so reordering it changes which style
// an index means.
constexpr Style kStyleOrder[kStyleCount] = {
    Style::Boxing, Style::Kickboxing, Style::Wrestling, Style::Brawling,
    Style::BJJ,    Style::Karate,     Style::Sambo,     Style::Judo,
    Style::Teakwondo, Style::Muay_Thai, Style::Capoeira, Style::Jeet_Kune_Do,
};
}  // namespace

std::string MoveLevelKey(const std::string& fighterName, const std::string& moveName) {
    return "ALL_MY_MOVES" + fighterName + ".txt?tag=" + moveName;
}

std::optional<int> StoredMoveLevel(const std::string& fighterName, const std::string& moveName) {
    const std::string key = MoveLevelKey(fighterName, moveName);
    int level = 0;
    try {
        if (!engine::SaveFiles::Exists(key)) return std::nullopt;
        level = engine::SaveFiles::Load<int>(key);
    } catch (const engine::SaveFileError& e) {
        engine::Log::Warning("The move level \"" + key + "\" cannot be read (" + e.what() +
                             "); the move counts as never upgraded");
        return std::nullopt;
    }
    // A stored 14 is returned as 10 and a stored 0 as 1; the save itself is left alone.
    if (level < 1 || level > kMaxMoveLevel) {
        const int held = std::clamp(level, 1, kMaxMoveLevel);
        engine::Log::Warning("The move level \"" + key + "\" is " + std::to_string(level) +
                             ", outside 1.." + std::to_string(kMaxMoveLevel) + "; it counts as " +
                             std::to_string(held));
        return held;
    }
    return level;
}

int MoveLevel(const std::string& fighterName, const std::string& moveName) {
    return StoredMoveLevel(fighterName, moveName).value_or(1);
}

void SaveMoveLevel(const std::string& fighterName, const std::string& moveName, int level) {
    engine::SaveFiles::Save(MoveLevelKey(fighterName, moveName), level);
}

float LevelFactorOf(int level) { return static_cast<float>(level) / 6.666f + 1.0f; }

// Starts from the stored level, not MoveLevel: a stored 1 gives about 1.15, a missing level
// exactly 1.
float MoveLevelFactor(const std::string& fighterName, const std::string& moveName) {
    const auto level = StoredMoveLevel(fighterName, moveName);
    return level ? LevelFactorOf(*level) : 1.0f;
}

// With baseDamage 10, power 1000, speed 1000 and factor 1, p is 0.5 and the result is 10 x (0.5 +
// 0.1 + 0.125) = 7.25.
float MoveDamage(float baseDamage, float power, float speed, float levelFactor) {
    const float p = power / 2000.0f;
    return baseDamage * (p + 0.1f + speed * (p * 0.5f) / 2000.0f) * levelFactor;
}

std::string CoachKey(const std::string& fighterName, const std::string& styleObjectName) {
    return "ALL_MY_COACHES" + fighterName + ".txt?tag=" + styleObjectName;
}

bool CoachHired(const std::string& fighterName, const std::string& styleObjectName) {
    try {
        // The tag's existence alone means hired; its content is not read, and a read error counts
        // as not hired.
        return engine::SaveFiles::Exists(CoachKey(fighterName, styleObjectName));
    } catch (const engine::SaveFileError&) {
        return false;
    }
}

void SaveCoach(const std::string& fighterName, const std::string& styleObjectName) {
    engine::SaveFiles::Save(CoachKey(fighterName, styleObjectName), styleObjectName);
}

std::optional<fighters::FighterStats::FightingStyle> StyleOfIndex(int index) {
    if (index < 0 || index >= kStyleCount) return std::nullopt;
    return kStyleOrder[index];
}

}  // namespace economy
