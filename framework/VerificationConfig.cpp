/*
 * Loads and saves the verification gate's settings. Load starts from the defaults, overlays the
 * JSON file, then the environment, and finally checks the timeout, so a bad or absent source
 * leaves the earlier value in place. Write produces the same keys that Load reads, in a file for
 * the owner only.
 */
#include "framework/VerificationConfig.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

namespace Tarnwell {

namespace fs = std::filesystem;

namespace {

// A missing key or a value that is not a string leaves the current setting untouched.
void readText(const nlohmann::json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) out = it->get<std::string>();
}

// A variable set to empty counts as unset, so it can't clear a value from the file.
void fromEnv(const char* name, std::string& out) {
    if (const char* v = std::getenv(name); v && *v) out = v;
}

}  // namespace

VerificationConfig VerificationConfig::Load(const fs::path& dataDir) {
    VerificationConfig c;
    fs::path file = dataDir / kFileName;
    std::error_code ec;
    // An empty folder is skipped; joined with the file name it would point into the working
    // directory.
    if (!dataDir.empty() && fs::exists(file, ec)) {
        fs::perms p = fs::status(file, ec).permissions();
        // Mode 0640 warns and 0600 does not. Loading goes on either way.
        if ((p & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none)
            engine::Log::Warning("The verification settings file " + file.string() +
                                 " can be read by others; make it owner-only (chmod 600).");
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The false argument makes broken JSON return a discarded value instead of throwing.
        nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            engine::Log::Warning("The verification settings file " + file.string() +
                                 " is not a JSON record; it is skipped.");
        } else {
            readText(j, "identity_check_url", c.identityCheckUrl);
            readText(j, "app_code", c.appCode);
            readText(j, "play_time_url", c.playTimeUrl);
            readText(j, "test_name", c.testName);
            readText(j, "test_identity_num", c.testIdentityNum);
            auto t = j.find("timeout_seconds");
            if (t != j.end() && t->is_number()) c.timeoutSeconds = t->get<float>();
        }
    }
    fromEnv("MMA_IDENTITY_CHECK_URL", c.identityCheckUrl);
    fromEnv("MMA_APP_CODE", c.appCode);
    fromEnv("MMA_PLAY_TIME_URL", c.playTimeUrl);
    std::string timeout;
    fromEnv("MMA_VERIFY_TIMEOUT", timeout);
    if (!timeout.empty()) {
        char* end = nullptr;
        float v = std::strtof(timeout.c_str(), &end);
        // The whole text must be a number: with 30 in the file, "5" gives 5, while "5s" stops at
        // the "s" and keeps 30.
        if (end && *end == '\0') c.timeoutSeconds = v;
    }
    // Written as a negated comparison so that NaN fails too. 120 is kept; 0, -1 and 200 become 10,
    // even when the file held a valid value that the environment replaced.
    if (!(c.timeoutSeconds > 0.0f) || c.timeoutSeconds > 120.0f) c.timeoutSeconds = 10.0f;
    return c;
}

void VerificationConfig::Write(const fs::path& path, const VerificationConfig& c) {
    nlohmann::ordered_json j;
    j["identity_check_url"] = c.identityCheckUrl;
    j["app_code"] = c.appCode;
    j["play_time_url"] = c.playTimeUrl;
    j["timeout_seconds"] = c.timeoutSeconds;
    if (!c.testName.empty()) j["test_name"] = c.testName;
    if (!c.testIdentityNum.empty()) j["test_identity_num"] = c.testIdentityNum;
    fs::create_directories(path.parent_path());
    // Created owner-only before anything is written into it.
    mode_t old = ::umask(077);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << j.dump(2) << "\n";
    }
    ::umask(old);
    // The mask affects only newly created files, so a file that already existed gets its
    // owner-only mode here.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
}

}  // namespace Tarnwell
