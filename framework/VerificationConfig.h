#pragma once
// Where the verification gate finds its web services: the file "verification.json" in the
// data folder, then the environment (which wins). With either address missing the gate is off.
//
//   {"identity_check_url": "https://id.example/lianzhuo/idcard",
//    "app_code": "<32 lowercase hex digits>",
//    "play_time_url": "https://playtime.example",
//    "timeout_seconds": 10}
//
// Environment: MMA_IDENTITY_CHECK_URL, MMA_APP_CODE, MMA_PLAY_TIME_URL, MMA_VERIFY_TIMEOUT.
// The app code is never logged or shown.
#include <filesystem>
#include <string>

namespace Tarnwell {

struct VerificationConfig {
    std::string identityCheckUrl;
    std::string appCode;
    std::string playTimeUrl;
    float timeoutSeconds = 10.0f;
    // The identity test mode sends instead of the form's fields (development only).
    std::string testName;
    std::string testIdentityNum;

    bool configured() const { return !identityCheckUrl.empty() && !playTimeUrl.empty(); }

    static constexpr const char* kFileName = "verification.json";
    // Reads the file under `dataDir` (a broken file is logged and skipped) and the environment.
    static VerificationConfig Load(const std::filesystem::path& dataDir);
    // Writes `config` to `path` readable by the owner only (the file holds the app code).
    static void Write(const std::filesystem::path& path, const VerificationConfig& config);
};

}  // namespace Tarnwell
