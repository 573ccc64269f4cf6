/*
 * Turns fighter strengths into the factors and damage values of a match, and finds out from saved
 * data which mode and career stage are being played. The formulas depend on their arguments alone,
 * while StoredGameMode and CareerStagesWon go to the save files at each call and fall back to a
 * default when the tag is absent.
 */
#include "match/MatchSetup.h"

#include <algorithm>

#include "fighters/FighterStats.h"
#include "fighters/TransformDeepChildExtension.h"
#include "platform/core/GameObject.h"
#include "platform/base/Log.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Transform.h"

namespace match {

float StrengthRatio(float a, float b) {
    // A zero or negative b never reaches the division.
    if (b > 0) return a / b;
    return a > 0 ? 3.0f : 1.0f;
}

float AttackFactor(float power, float speed, float side) {
    // Speed only scales the power term, so it adds nothing at power 0. With power 2000, speed 2000
    // and side 0.75: (1 + 0.1 + 0.5) x 0.75 x 3 = 3.6.
    return (power / 2000.0f + 0.1f + speed * (0.5f * power / 2000.0f) / 2000.0f) * side * 3.0f;
}

float StartEnergyOf(float stamina) { return stamina * 50.0f / 2000.0f + 75.0f; }

// A defense of 950 gives 0.8; the floor takes over from 4512.5 upwards.
float DefenceValueOf(float defense) { return std::max(1.0f - defense / 4750.0f, kMinDefenceValue); }

std::vector<float> OpponentDamageTable(float punchDmg, float specialKickDmg, float specialPunchDmg,
                                       float q, float a2) {
    std::vector<float> table;
    table.reserve(150);
    for (int id = 0; id < 150; ++id) {
        // Ids 0 to 12 use the punch value and leave out q, 13 to 100 the special kick, and 101 to
        // 149 the special punch.
        if (id <= 12)
            table.push_back(-50.0f * punchDmg * a2);
        else if (id <= 100)
            table.push_back(-150.0f * specialKickDmg * q * a2);
        else
            table.push_back(-150.0f * specialPunchDmg * q * a2);
    }
    return table;
}

std::string StoredGameMode() {
    const std::string key = "Current_GameMode.txt?tag=Name";
    return engine::SaveFiles::Exists(key) ? engine::SaveFiles::Load<std::string>(key) : "";
}

// Rests on ChallengeKey returning "" for other modes, so a new challenge mode counts as one once
// it has a key there; ChallengeClass needs its own entry.
bool IsChallengeMode(const std::string& mode) { return !ChallengeKey(mode).empty(); }

std::string ChallengeKey(const std::string& mode) {
    if (mode == "LW_Challenge") return "LW";
    if (mode == "MW_Challenge") return "MW";
    if (mode == "HW_Challenge") return "HW";
    if (mode == "Rumble_Challenge") return "Rumble";
    return "";
}

std::string ChallengeClass(const std::string& mode) {
    if (mode == "LW_Challenge") return "Lightweight";
    if (mode == "MW_Challenge") return "Middleweight";
    if (mode == "HW_Challenge") return "Heavyweight";
    if (mode == "Rumble_Challenge") return "Rumble";
    return "";
}

std::string CareerStageKey() {
    return engine::StoredSettings::GetString("Current_Career_Fighter") +
           "Career.txt?tag=CareerStage";
}

int CareerStagesWon() {
    std::string key = CareerStageKey();
    if (!engine::SaveFiles::Exists(key)) {
        engine::Log::Warning("No career stage under '" + key + "'; the fight counts stage 0");
        return 0;
    }
    return engine::SaveFiles::Load<int>(key);
}

engine::Transform* FindDeepChild(engine::Transform* parent, const std::string& name) {
    return fighters::TransformDeepChildExtension::FindDeepChild(parent, name);
}

}  // namespace match
