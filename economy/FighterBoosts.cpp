/*
 * Reads and clears a fighter's stored boosts, and computes boosted attributes from the counts.
 * HeldFightBoosts is the one reader of the one-fight tag, and ConsumeFightBoosts builds on it to
 * empty the tag. The formulas touch no storage, so a caller fetches the counts first and passes
 * them in.
 */
#include "economy/FighterBoosts.h"

#include "economy/Counters.h"
#include "fighters/FighterStats.h"
#include "platform/base/Log.h"
#include "platform/storage/SaveFileStore.h"
#include "platform/core/SaveFiles.h"
#include "platform/base/Text.h"

namespace economy {

std::string FightBoostsTag(const std::string& fighterName) {
    return fighterName + ".txt?tag=Boosts";
}

std::string PermanentBoostKey(const std::string& fighterName) {
    return "PermanentBoost" + fighterName;
}

// The existence check sits inside the try as well, so a save error from either call ends as "no
// boosts".
std::optional<int> HeldFightBoosts(const std::string& fighterName) {
    if (fighterName.empty()) return std::nullopt;  // no fighter named yet
    const std::string tag = FightBoostsTag(fighterName);
    try {
        if (!engine::SaveFiles::Exists(tag)) return std::nullopt;
        return engine::SaveFiles::Load<int>(tag);
    } catch (const engine::SaveFileError& e) {
        // A name the save library refuses, or a tag of another type: no boosts rather than an
        // abandoned screen.
        engine::Log::Warning("Boosts of \"" + fighterName + "\" cannot be read (" + e.what() + ")");
        return std::nullopt;
    }
}

int PermanentBoostsOf(const std::string& fighterName) {
    return CounterValue(PermanentBoostKey(fighterName));
}

// The count can be collected once: a second call finds the tag at 0 and returns 0. A tag that
// could not be read also gives 0, and is then left as it was.
int ConsumeFightBoosts(const std::string& fighterName) {
    const std::optional<int> held = HeldFightBoosts(fighterName);
    if (!held) return 0;
    engine::SaveFiles::Save(FightBoostsTag(fighterName), 0);
    return *held;
}

// Both percentages are taken from the unboosted value and added, so they do not compound: 200 with
// 10 and 5 gives 10 + (200 + 20) = 230, not 231.
float FightBoosted(float x, int boosts, int permanentBoosts) {
    const float b = static_cast<float>(boosts);
    const float pb = static_cast<float>(permanentBoosts);
    return x * pb / 100.0f + (x + x * b / 100.0f);
}

float PreviewBoosted(float v, int percent) { return v + v * static_cast<float>(percent) / 100.0f; }

std::string WholeNumberText(float v) { return engine::FormatNumber(v, 0); }

// The values fill the struct by position and are all floats, so a changed order would still
// compile and mix up the attributes.
BoostedAttributes FightBoostedAttributes(const fighters::FighterStats& s, int boosts,
                                         int permanentBoosts) {
    auto f = [&](float x) { return FightBoosted(x, boosts, permanentBoosts); };
    return {f(s.Health), f(s.Power), f(s.Speed), f(s.Stamina), f(s.Defense)};
}

BoostedAttributes PreviewBoostedAttributes(const fighters::FighterStats& s, int percent) {
    auto f = [&](float v) { return PreviewBoosted(v, percent); };
    return {f(s.Health), f(s.Power), f(s.Speed), f(s.Stamina), f(s.Defense)};
}

float AttributeSum(const fighters::FighterStats& s) {
    return s.Health + s.Power + s.Speed + s.Stamina + s.Defense;
}

}  // namespace economy
