/*
 * Joins the settings store and the save file store under one data folder, flushes them together
 * and dumps both as JSON. Flushing is skipped unless a store may have changes, and it also runs on
 * destruction. The free functions work before a Storage exists: one picks the folder from the
 * environment, the other explains in words why a folder cannot be used.
 */
#include "platform/storage/Storage.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "platform/base/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using ordered_json = nlohmann::ordered_json;

// Goes through the save file encoder and parses its text back, so the dump shows entries in the
// same form as the files. The ordered JSON type keeps the fields in the encoder's order.
ordered_json EntriesJson(const std::vector<SaveEntry>& entries) {
    return ordered_json::parse(save_format::Encode(entries)).at("entries");
}

// getenv gives null for an unset variable, which must not reach std::string. Unset and empty look
// the same to callers.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Tries $HOME, then the user's entry in the password database, then the current folder, and "." if
// even that fails.
fs::path HomeDir() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when it has no fixed limit, hence the fallback size.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd pw{};
    passwd* found = nullptr;
    // A user without an entry gives a return of 0 with found null, so both are checked. pw_dir
    // points into buffer; the returned path copies it before buffer is freed.
    if (::getpwuid_r(::getuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir)
        return found->pw_dir;
    std::error_code ec;
    fs::path here = fs::current_path(ec);
    return ec ? fs::path(".") : here;
}

}  // namespace

// dataDir_ is declared before the stores and so is initialized first; they build their paths from
// the member, as the parameter has been moved from.
Storage::Storage(fs::path dataDir)
    : dataDir_(std::move(dataDir)),
      settings_(dataDir_ / "settings.json"),
      saves_(dataDir_ / "saves") {}

Storage::~Storage() { FlushFrame(); }

void Storage::FlushChanges() {
    // This also runs from the destructor, where an escaping exception would end the process.
    try {
        settings_.Flush();
        saves_.Flush();
    } catch (const std::exception& e) {
        // The stores log their own failures; this only catches running out of memory.
        Log::Error(std::string("storage flush failed: ") + e.what());
    }
}

std::string Storage::DumpState() {
    std::vector<SaveEntry> settings;
    // Reads the stores in memory, so changes not yet flushed appear in the dump.
    for (const SettingsStore::Entry& e : settings_.entries())
        settings.push_back(
            {e.key, std::visit([](const auto& v) { return SaveValue(v); }, e.value)});
    ordered_json saves = ordered_json::array();
    for (const std::string& file : saves_.Files()) {
        ordered_json item = ordered_json::object();
        item["file"] = file;
        item["tags"] = EntriesJson(saves_.Entries(file));
        saves.push_back(std::move(item));
    }
    ordered_json doc = ordered_json::object();
    doc["settings"] = EntriesJson(settings);
    doc["saves"] = std::move(saves);
    // The replace handler writes U+FFFD for invalid UTF-8, where the default would throw.
    return doc.dump(2, ' ', false, ordered_json::error_handler_t::replace);
}

std::string DataDirProblem(const fs::path& dataDir) {
    const std::string shown = std::string("'").append(dataDir.string()).append("'");
    struct stat st;
    if (::stat(dataDir.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode)) return "data folder " + shown + " is a file, not a folder";
        if (::access(dataDir.c_str(), R_OK | W_OK | X_OK) != 0)
            return "data folder " + shown + " cannot be read and written (" +
                   std::strerror(errno) + ")";
        return {};
    }
    // These two errors mean that part of the path is missing or is a file; the walk below finds
    // out which.
    if (errno != ENOENT && errno != ENOTDIR)
        return "data folder " + shown + " cannot be reached (" + std::strerror(errno) + ")";
    // Missing: the nearest existing folder above it must let it be created.
    std::error_code ec;
    // Made absolute so that the walk up can reach existing folders above a relative path.
    fs::path above = dataDir.is_absolute() ? dataDir : fs::current_path(ec) / dataDir;
    // Stops at the root. For /a/b/c with only /a present, /a/b is missing, so /a decides. With a
    // file at /a/b, checking /a/b/c/d steps past /a/b/c (ENOTDIR) and reports /a/b.
    while (above.has_relative_path()) {
        above = above.parent_path();
        if (::stat(above.c_str(), &st) != 0) {
            if (errno == ENOENT) continue;
            if (errno == ENOTDIR) continue;  // a file further up; found on the way
            return "data folder " + shown + " cannot be created (" + std::strerror(errno) + ")";
        }
        if (!S_ISDIR(st.st_mode))
            return "data folder " + shown + " lies under '" + above.string() +
                   "', which is a file";
        if (::access(above.c_str(), W_OK | X_OK) != 0)
            return "data folder " + shown + " cannot be created in '" + above.string() + "' (" +
                   std::strerror(errno) + ")";
        return {};
    }
    return {};
}

fs::path DefaultDataDir() {
    // Taken as it is, relative or not, with no "mma" appended, unlike the two defaults below.
    std::string dir = Env("MMA_DATA_DIR");
    if (!dir.empty()) return dir;
    // Relative XDG paths are invalid and ignored.
    fs::path xdg = Env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.is_absolute()) return xdg / "mma";
    return HomeDir() / ".local" / "share" / "mma";
}

}  // namespace engine
