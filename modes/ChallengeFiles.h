#pragma once
// The four challenge ladders and the save files each keeps:
//   MY_Challange_<Class>.txt?tag=Name        the player's fighter running the ladder
//   MY_Challange_<Class>.txt?tag=MyOpponent  the opponent of the stage being started
//   Challenge_Stage_<C>.txt?tag=Stage        stages won, 0 to 7 (missing reads 0)
#include <array>
#include <string>

#include "modes/GameMode.h"

namespace modes {

struct ChallengeLadder {
    const char* mode;   // the GameMode value
    const char* cls;    // Class: "Lightweight", "Middleweight", "Heavyweight", "Rumble"
    const char* c;      // C: "LW", "MW", "HW", "Rumble"
    const char* label;  // the class tab's text

    std::string nameKey() const { return std::string("MY_Challange_") + cls + ".txt?tag=Name"; }
    std::string opponentKey() const {
        return std::string("MY_Challange_") + cls + ".txt?tag=MyOpponent";
    }
    std::string stageKey() const { return std::string("Challenge_Stage_") + c + ".txt?tag=Stage"; }
};

inline constexpr int kChallengeStages = 7;

inline constexpr std::array<ChallengeLadder, 4> kChallengeLadders{{
    {GameMode::LW_Challenge, "Lightweight", "LW", "轻量级"},
    {GameMode::MW_Challenge, "Middleweight", "MW", "中量级"},
    {GameMode::HW_Challenge, "Heavyweight", "HW", "重量级"},
    {GameMode::Rumble_Challenge, "Rumble", "Rumble", "无差别"},
}};

// The ladder of a challenge mode; null for any other value.
inline const ChallengeLadder* ChallengeLadderOf(const std::string& mode) {
    for (const ChallengeLadder& l : kChallengeLadders)
        if (mode == l.mode) return &l;
    return nullptr;
}

// The stages won on the ladder as the screens read them: a missing tag is 0; a tag of the
// wrong type, or one outside 0..7, is logged and read as 0 (below) or 7 (above). The file is
// never changed here.
int ReadChallengeStage(const ChallengeLadder& ladder);

}  // namespace modes
