/*
 * Reads a ladder's stored progress and clamps it to 0..kChallengeStages, so callers can compare
 * the result with button indices directly, whatever number the file holds.
 */
#include "modes/ChallengeFiles.h"

#include <exception>

#include "platform/base/Log.h"
#include "platform/core/SaveFiles.h"

namespace modes {

int ReadChallengeStage(const ChallengeLadder& ladder) {
    const std::string key = ladder.stageKey();
    if (!engine::SaveFiles::Exists(key)) return 0;
    int stage = 0;
    try {
        stage = engine::SaveFiles::Load<int>(key);
    } catch (const std::exception& e) {
        engine::Log::Warning("Challenge ladder " + std::string(ladder.mode) + ": " + key +
                             " is not a stage number (" + e.what() + "); read as 0");
        return 0;
    }
    // 7 is valid: it means every stage is won, one past the last index, 6. A stored 9 returns 7, a
    // stored -2 returns 0.
    if (stage < 0 || stage > kChallengeStages) {
        const int read = stage < 0 ? 0 : kChallengeStages;
        engine::Log::Warning("Challenge ladder " + std::string(ladder.mode) + ": stage " +
                             std::to_string(stage) + " in " + key + " is outside 0 to 7; read as " +
                             std::to_string(read));
        return read;
    }
    return stage;
}

}  // namespace modes
