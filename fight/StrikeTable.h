#pragma once
// The per-AttackId table of the strike event: which hitbox a strike arms, which reaction
// (PassivCode) the defender plays when it lands, which sound the defender hears and the
// special extras. AttackIds: 1 to 12 ordinary punches, 13 to 42 kicks, 100 to 116 super
// punches; every other id arms nothing.
namespace fight {

enum class StrikeHitbox { None, LeftHand, RightHand, RightLegLow, LeftLegLow };
enum class StrikeSound { PunchSound1, PunchSound2, KickSound1, KickSound2 };
enum class StrikeExtra { None, KorvashSmall, KorvashBig, HardBreak };

struct StrikeEntry {
    StrikeHitbox hitbox = StrikeHitbox::None;
    int passiv = 0;
    StrikeSound sound = StrikeSound::PunchSound1;
    StrikeExtra extra = StrikeExtra::None;
};

// Null for an id outside the table (0, 43 to 99, 111, anything else).
const StrikeEntry* FindStrike(int attackId);

// The loser's knockout code ("KO") for the strike that finished the fight; 0 when the id
// sets none.
int KoCodeFor(int attackId);

}  // namespace fight
