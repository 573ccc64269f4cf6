#pragma once
// Boost rules shared by the boost screens, the fight set-up and the fighter previews, so that
// every screen reads and applies boosts the same way.
//
// One-fight boosts: a fighter holds 0 to kMaxFightBoosts in its save file,
// "<Name>.txt?tag=Boosts" (no tag until its first boost); its next fight set-up reads them and
// writes the tag back as 0, won or lost. Permanent boosts: the stored integer
// "PermanentBoost" + Name, never taken back. Each point of either kind is +1 % on all five
// attributes.
#include <optional>
#include <string>

namespace fighters {
class FighterStats;
}

namespace economy {

inline constexpr int kMaxFightBoosts = 10;

// "<Name>.txt?tag=Boosts".
std::string FightBoostsTag(const std::string& fighterName);
// "PermanentBoost" + Name.
std::string PermanentBoostKey(const std::string& fighterName);

// The one-fight boosts the fighter holds; empty when it has no tag. A name that cannot name a
// save file (empty, "a/b"...) has no tag.
std::optional<int> HeldFightBoosts(const std::string& fighterName);
// The fighter's permanent boosts (0 when the key is absent).
int PermanentBoostsOf(const std::string& fighterName);
// The fight set-up's read: the held one-fight boosts (0 without a tag), and the tag written
// back as 0 when it exists; nothing is written when it does not.
int ConsumeFightBoosts(const std::string& fighterName);

// An attribute in a fight: X' = X x PB / 100 + (X + X x B / 100), B the one-fight boosts and
// PB the permanent boosts. 300 with B = 3, PB = 4 gives 321.
float FightBoosted(float x, int boosts, int permanentBoosts);
// An attribute (or a total) on a preview: v + v x n / 100, before rounding. 300 with n = 4
// gives 312.
float PreviewBoosted(float v, int percent);
// Format "0": a whole number, halves away from zero (252.5 -> "253").
std::string WholeNumberText(float v);

struct BoostedAttributes {
    float Health = 0, Power = 0, Speed = 0, Stamina = 0, Defense = 0;
    float Sum() const { return Health + Power + Speed + Stamina + Defense; }
};
// The five attributes as the fight derives its values from them (life, stamina, attack and
// defence factors); the fight's total strength, dodge chance and animation speeds use the
// unboosted attributes.
BoostedAttributes FightBoostedAttributes(const fighters::FighterStats& s, int boosts,
                                         int permanentBoosts);
// Each attribute as PreviewBoosted(v, percent).
BoostedAttributes PreviewBoostedAttributes(const fighters::FighterStats& s, int percent);
// The unboosted sum of the five attributes.
float AttributeSum(const fighters::FighterStats& s);

}  // namespace economy
