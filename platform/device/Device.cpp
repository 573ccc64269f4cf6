/*
 * Plays the device's side of the platform: settable answers about platform, network and language,
 * plus the expansion files on disk. The answers live in one state object per engine, whose first
 * values for network and language are parsed from environment variables. The file functions build
 * on that state: the folder is empty text without external storage, and path lookups and downloads
 * then yield nothing. A download puts placeholder files into the folder, where the path lookups
 * find them.
 */
#include "platform/device/Device.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/storage/AtomicFile.h"

namespace engine {

namespace {

// The environment is read when this object is built; later changes go through the setters. getenv
// gives null for an unset variable, and a string_view must not be built from null, hence the
// fallback to "".
struct DeviceState {
    RuntimePlatform platform = RuntimePlatform::Android;
    NetworkReachability reachability =
        Device::reachabilityFromText(std::getenv("MMA_NETWORK") ? std::getenv("MMA_NETWORK") : "");
    SystemLanguage language = Device::systemLanguageFromText(
        std::getenv("MMA_SYSTEM_LANGUAGE") ? std::getenv("MMA_SYSTEM_LANGUAGE") : "");
    bool externalStorage = true;
    bool downloadsDeliver = true;
    int downloadRequests = 0;
    std::string downloadError;
};

DeviceState& state() { return Engine::current().service<DeviceState>(); }

// Gives the full path only for a regular file (a link to one counts, as the check follows links).
// With the error_code overload, a failed file check yields "" instead of throwing.
std::string existing(std::string_view folder, const char* name) {
    if (folder.empty()) return {};
    std::filesystem::path p = std::filesystem::path(std::string(folder)) / name;
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec) ? p.string() : std::string();
}

}  // namespace

namespace Device {

RuntimePlatform platform() { return state().platform; }
void setPlatform(RuntimePlatform platform) { state().platform = platform; }
NetworkReachability internetReachability() { return state().reachability; }
void setInternetReachability(NetworkReachability reachability) {
    state().reachability = reachability;
}

NetworkReachability reachabilityFromText(std::string_view text) {
    if (text == "none") return NetworkReachability::NotReachable;
    if (text == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

SystemLanguage systemLanguage() { return state().language; }
void setSystemLanguage(SystemLanguage language) { state().language = language; }

SystemLanguage systemLanguageFromText(std::string_view text) {
    // The order must match enum SystemLanguage, because the index is cast straight to the enum:
    // "English" is at index 5 and so becomes value 5. A language added to one must be added to the
    // other at the same place.
    static constexpr std::string_view names[] = {
        "Arabic",     "Chinese", "ChineseSimplified", "ChineseTraditional", "Dutch",
        "English",    "French",  "German",            "Indonesian",         "Italian",
        "Japanese",   "Korean",  "Polish",            "Portuguese",         "Russian",
        "Spanish",    "Thai",    "Turkish",           "Vietnamese",         "Unknown"};
    for (size_t i = 0; i < std::size(names); ++i)
        if (names[i] == text) return static_cast<SystemLanguage>(i);
    int number = 0;
    // The number is not checked against the list: "25" gives value 25, past Unknown (19). The cast
    // is well defined, since an enum class has int beneath it unless told otherwise.
    if (TryParseInt(text, number)) return static_cast<SystemLanguage>(number);
    return SystemLanguage::ChineseSimplified;
}

}  // namespace Device

namespace ExpansionFiles {

bool runningOnAndroid() { return state().platform == RuntimePlatform::Android; }

std::string folder() {
    if (!state().externalStorage) return {};
    return (Engine::current().dataDir() / "obb").string();
}

std::string mainFilePath(std::string_view folder) { return existing(folder, kMainFileName); }
std::string patchFilePath(std::string_view folder) { return existing(folder, kPatchFileName); }

void startDownload() {
    DeviceState& s = state();
    // Counted before the checks below, so a request that delivers nothing still shows in
    // downloadRequests().
    ++s.downloadRequests;
    std::string dir = folder();
    if (!s.downloadsDeliver || dir.empty()) return;
    // Written as every stored file is: atomically, owner-only, and replacing (never following)
    // whatever link stands at the file's name.
    try {
        atomic_file::CreateFolders(dir);
        bool wrote = false;
        for (const char* name : {kMainFileName, kPatchFileName}) {
            std::filesystem::path p = std::filesystem::path(dir) / name;
            std::error_code ec;
            // symlink_status looks at the name itself, not at what it points to. A link to a
            // regular file therefore does not count as one and is replaced, and a missing file
            // falls through to be written as well.
            if (std::filesystem::is_regular_file(std::filesystem::symlink_status(p, ec))) continue;
            atomic_file::Replace(p, kPlaceholderContent);
            wrote = true;
        }
        // One sync covers both names, and it is skipped when both files were already there.
        if (wrote) atomic_file::SyncFolder(dir);
        s.downloadError.clear();
    } catch (const std::exception& e) {
        // The exception stops here, so callers learn of a failure through downloadError(). If the
        // second file fails, the first one stays written, and a later request keeps it and tries
        // just the missing one.
        s.downloadError = e.what();
        Log::Error(std::string("Expansion-file download failed: ") + e.what());
    }
}

const std::string& downloadError() { return state().downloadError; }

int downloadRequests() { return state().downloadRequests; }
void setExternalStorage(bool available) { state().externalStorage = available; }
void setDownloadsDeliver(bool deliver) { state().downloadsDeliver = deliver; }

bool readFileUrl(std::string_view url, std::string& bytes, std::string& error) {
    constexpr std::string_view scheme = "file://";
    if (url.substr(0, scheme.size()) != scheme) {
        error = "unsupported address: " + std::string(url);
        return false;
    }
    std::string path(url.substr(scheme.size()));
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Couldn't open file " + path;
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "Couldn't read file " + path;
        return false;
    }
    error.clear();
    return true;
}

}  // namespace ExpansionFiles

}  // namespace engine
