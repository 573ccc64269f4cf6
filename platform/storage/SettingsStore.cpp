/*
 * Holds settings in a sorted map in memory and mirrors them to one file. Construction sweeps
 * leftover temporary files and then loads, so the getters work on memory alone. Setters and
 * deletes change the map and raise dirty_ if something really changed; Flush() then encodes the
 * whole map and replaces the file. Text that is not valid UTF-8 is repaired on the way in, and
 * lookups repair keys the same way. If the existing file could neither be read nor moved aside,
 * blocked_ makes Flush() move it away before writing.
 */
#include "platform/storage/SettingsStore.h"

#include <array>
#include <bit>
#include <cstdint>
#include <system_error>
#include <utility>

#include "platform/storage/AtomicFile.h"
#include "platform/base/Log.h"
#include "platform/storage/SaveFileStore.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// 64 * 2^20 = 67,108,864 bytes, the limit handed to the read in Load().
constexpr std::size_t kMaxFileBytes = 64u << 20;

std::string Quoted(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out.append(1, '\'').append(s).append(1, '\'');
    return out;
}

// Floats compare by their bits, so -0 replaces 0 and NaN equals itself.
bool SameValue(const SettingValue& a, const SettingValue& b) {
    // get_if gives null for another alternative, so a mixed pair falls through to the variant's
    // ==, which compares the held type first: int 1 and float 1.0 differ, and setting one over the
    // other counts as a change.
    const float* fa = std::get_if<float>(&a);
    const float* fb = std::get_if<float>(&b);
    if (fa && fb) return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(*fb);
    return a == b;
}

}  // namespace

std::string_view SettingTypeName(const SettingValue& value) {
    // The names must stay in the order of the variant's alternatives, since index() picks them: a
    // string has index 2. The array takes its size from the variant, so a new alternative without
    // a name here would show as empty text.
    static constexpr std::array<std::string_view, std::variant_size_v<SettingValue>> kNames = {
        "int", "float", "string"};
    return kNames.at(value.index());
}

SettingsStore::SettingsStore(fs::path file) : file_(std::move(file)) {
    // Temporary files of this file left by a crash: ".settings.json.tmp", or one with a name
    // of its own when a folder stood in that place.
    fs::path folder = file_.parent_path().empty() ? fs::path(".") : file_.parent_path();
    // For "settings.json" the prefix is ".settings.json.", so temporary files that belong to other
    // files in the folder do not match.
    std::string prefix = ".";
    prefix.append(file_.filename().string()).append(".");
    std::error_code ec;
    // The error_code forms keep a missing or unreadable folder from throwing: the loop ends and
    // the store goes on to load.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0 || !atomic_file::IsTempName(name)) continue;
        std::error_code typeEc;
        if (it->symlink_status(typeEc).type() == fs::file_type::directory) continue;
        // Caught per file, so one that cannot be removed does not stop the sweep or the
        // construction.
        try {
            atomic_file::Remove(it->path());
            Log::Warning("removed " + Quoted(it->path().string()) +
                         ", left by an interrupted save");
        } catch (const std::exception& e) {
            Log::Error(e.what());
        }
    }
    Load();
}

// Ends in one of four ways: no file, values loaded, damaged file moved aside, or blocked_ set with
// the file left in place. dirty_ stays false in each, so loading alone causes no write.
void SettingsStore::Load() {
    std::error_code ec;
    fs::file_status st = fs::symlink_status(file_, ec);
    std::string why;
    std::string text;
    // Tested before ec, because a missing file may also be reported through ec and would then
    // count as unreadable.
    if (st.type() == fs::file_type::not_found) return;
    if (!ec && fs::is_regular_file(st)) {
        try {
            text = atomic_file::Read(file_, kMaxFileBytes);
        } catch (const std::system_error& e) {
            ec = e.code();
        } catch (const std::exception& e) {
            why = e.what();  // too large
        }
    }
    if (ec) {
        // The file or its folder cannot be read (permissions, an I/O error): nothing says the
        // content is damaged, so it is kept as it is and set aside before the first write.
        blocked_ = true;
        Log::Error("cannot read settings file " + Quoted(file_.string()) + " (" + ec.message() +
                   "; check the data folder's permissions); read as empty, and the file is "
                   "kept aside as it is before settings are written");
        return;
    }
    // symlink_status does not follow links, so a symbolic link ends up here just as a folder does.
    if (!fs::is_regular_file(st)) {
        why = "not a regular file";
    } else if (why.empty()) {
        try {
            for (SaveEntry& e : save_format::Decode(text)) {
                SettingValue value;
                if (auto* i = std::get_if<int>(&e.value)) {
                    value = *i;
                } else if (auto* f = std::get_if<float>(&e.value)) {
                    value = *f;
                } else if (auto* s = std::get_if<std::string>(&e.value)) {
                    value = std::move(*s);
                } else {
                    // Thrown into the handler below, so one unsupported entry rejects the whole
                    // file. If "a" was already loaded when "b" fails, "a" is cleared too and no
                    // partial set remains.
                    throw SaveFileError("setting " + Quoted(e.name) + " has type " +
                                        std::string(SaveTypeName(e.value)) +
                                        "; settings hold int, float or string");
                }
                // emplace keeps the value already there if a name occurs twice.
                values_.emplace(std::move(e.name), std::move(value));
            }
            return;
        } catch (const std::exception& e) {
            values_.clear();
            why = e.what();
        }
    }
    // After a successful move blocked_ stays false and the path is free for the next write. If the
    // move fails, Flush() tries it again before writing.
    try {
        fs::path aside = atomic_file::MoveAside(file_);
        Log::Error("settings file " + Quoted(file_.string()) + " is damaged (" + why +
                   "); moved aside to " + Quoted(aside.filename().string()) + " and read as empty");
    } catch (const std::exception& e) {
        blocked_ = true;
        Log::Error("settings file " + Quoted(file_.string()) + " is damaged (" + why +
                   ") and could not be moved aside (" + e.what() +
                   "); read as empty and left untouched");
    }
}

// Repairs an invalid key just as Set() does, so the same bytes find what they stored. The result
// points into the map and is valid until that entry is erased.
const SettingValue* SettingsStore::Find(const std::string& key) const {
    auto it = save_format::IsValidUtf8(key) ? values_.find(key)
                                            : values_.find(save_format::ReplaceInvalidUtf8(key));
    return it == values_.end() ? nullptr : &it->second;
}

int SettingsStore::GetInt(const std::string& key, int def) const {
    const SettingValue* v = Find(key);
    // Null both for a missing key and for another type; nothing is converted. After SetFloat("x",
    // 1), GetInt("x", 5) gives 5.
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : def;
}

float SettingsStore::GetFloat(const std::string& key, float def) const {
    const SettingValue* v = Find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : def;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& def) const {
    const SettingValue* v = Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : def;
}

void SettingsStore::SetInt(const std::string& key, int value) { Set(key, value); }
void SettingsStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void SettingsStore::SetString(const std::string& key, const std::string& value) {
    if (save_format::IsValidUtf8(value)) {
        Set(key, value);
        return;
    }
    Log::Warning("text for setting " + Quoted(save_format::ReplaceInvalidUtf8(key)) +
                 " is not valid UTF-8; invalid bytes stored as U+FFFD");
    Set(key, save_format::ReplaceInvalidUtf8(value));
}

// The common path of the typed setters. The type of the argument chooses the alternative held, so
// a whole number given to SetFloat stays a float.
void SettingsStore::Set(const std::string& key, SettingValue value) {
    std::string clean = key;
    if (!save_format::IsValidUtf8(key)) {
        clean = save_format::ReplaceInvalidUtf8(key);
        Log::Warning("setting key is not valid UTF-8; invalid bytes stored as U+FFFD: " +
                     Quoted(clean));
    }
    auto it = values_.find(clean);
    if (it != values_.end()) {
        // Leaves dirty_ as it was, so code that sets the same value in every frame causes no file
        // writes.
        if (SameValue(it->second, value)) return;
        it->second = std::move(value);
    } else {
        values_.emplace(std::move(clean), std::move(value));
    }
    dirty_ = true;
}

bool SettingsStore::HasKey(const std::string& key) const { return Find(key) != nullptr; }

void SettingsStore::DeleteKey(const std::string& key) {
    std::string clean = save_format::IsValidUtf8(key) ? key : save_format::ReplaceInvalidUtf8(key);
    // erase returns how many entries went, so deleting a missing key causes no write.
    if (values_.erase(clean) > 0) dirty_ = true;
}

void SettingsStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

// The order of steps matters: a blocked file is moved away first, then the folder is made, then
// the new content replaces the file. An exception in any of these leaves dirty_ set, and the next
// call starts over.
void SettingsStore::Flush() {
    if (!dirty_) return;
    try {
        if (blocked_) {
            atomic_file::MoveAside(file_);
            // Cleared only once the move has succeeded; otherwise a later flush would overwrite
            // the kept file.
            blocked_ = false;
        }
        fs::path folder = file_.parent_path().empty() ? fs::path(".") : file_.parent_path();
        atomic_file::CreateFolders(folder);
        std::vector<SaveEntry> list;
        list.reserve(values_.size());
        for (const auto& [key, value] : values_)
            list.push_back({key, std::visit([](const auto& v) { return SaveValue(v); }, value)});
        atomic_file::Replace(file_, save_format::Encode(list));
        ++writes_;
        // Follows Replace so that a failed write keeps the changes pending.
        dirty_ = false;
        atomic_file::SyncFolder(folder);
        if (failing_) {
            failing_ = false;
            Log::Info("settings file " + Quoted(file_.string()) + " written again");
        }
    } catch (const std::exception& e) {
        // failing_ limits a lasting fault, such as a full disk, to one log line instead of one per
        // flush; the first success reports recovery and resets it.
        if (!failing_)
            Log::Error("cannot save settings to " + Quoted(file_.string()) + " (" + e.what() +
                       "); trying again at the next flush");
        failing_ = true;
    }
}

std::vector<SettingsStore::Entry> SettingsStore::entries() const {
    // Copies keys and values, so the list stays usable when the store changes afterwards.
    std::vector<Entry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back({key, value});
    return out;
}

}  // namespace engine
