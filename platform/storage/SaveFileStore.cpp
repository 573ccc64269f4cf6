/*
 * Keeps typed values under tag names in one cache per save file and carries changes to disk when a
 * flush runs. A path is split into file name and tag, the name is checked, and Open returns the
 * cached file, reading and decoding it on first use. Saves and deletes change the cache and set a
 * flag on the file and one on the store; Flush follows these to write or remove files. The second
 * half turns entry lists into JSON text and back, checking shape, types, ranges, duplicate names
 * and UTF-8. A damaged file is moved aside if possible and reads as missing.
 */
#include "platform/storage/SaveFileStore.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "platform/storage/AtomicFile.h"
#include "platform/base/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A 200-byte name still fits once storage adds to it: ".<name>.tmp" makes 205 bytes and
// "<name>.damaged-1" makes 210, under the 255-byte limit common on POSIX file systems. The message
// in RefusalReason spells the number out, so change both together.
constexpr std::size_t kMaxFileNameBytes = 200;
// Far beyond any save file the game writes; a bigger file is treated as damaged, not read.
constexpr std::size_t kMaxFileBytes = 64u << 20;
constexpr std::string_view kTagMarker = "?tag=";

std::string Quoted(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out.append(1, '\'').append(s).append(1, '\'');
    return out;
}

// `text` fit for a log line or a message: valid UTF-8, control characters as \xNN.
std::string Shown(std::string_view text) {
    std::string out;
    for (char c : save_format::ReplaceInvalidUtf8(text)) {
        auto u = static_cast<unsigned char>(c);
        // A line feed (0x0a), for instance, comes out as the four characters \x0a, so a name
        // cannot break a log line in two.
        if (u < 0x20 || u == 0x7f) {
            static constexpr char kHex[] = "0123456789abcdef";
            out.append("\\x").append(1, kHex[u >> 4]).append(1, kHex[u & 15]);
        } else {
            out.append(1, c);
        }
    }
    return out;
}

// Why `name` is refused as a save file name, or empty if it is fine.
std::string RefusalReason(std::string_view name) {
    if (name.empty()) return "the name is empty";
    // Rules out "." and "..", and also names of the ".<name>.tmp" form, which the store's
    // constructor has removed as leftovers.
    if (name.front() == '.') return "a name may not start with '.'";
    if (name.size() > kMaxFileNameBytes) return "the name is longer than 200 bytes";
    for (char c : name) {
        if (c == '/' || c == '\\') return "a name may not contain a path separator";
        // ParseSavePath has already cut its name at the first "?tag=", so a '?' it passes on
        // belongs to something else, as in "A.txt?x=1".
        if (c == '?') return "a name may contain '?' only in \"?tag=\"";
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return "a name may not contain control characters";
    }
    if (!save_format::IsValidUtf8(name)) return "the name is not valid UTF-8";
    if (atomic_file::IsDamagedName(name)) return "names ending in \".damaged-<n>\" are reserved";
    return {};
}

// Put, Get, Exists and Delete all pass the tag through here, so a tag with invalid bytes is looked
// up under the same name it was stored with.
std::string CleanName(const std::string& text) {
    return save_format::IsValidUtf8(text) ? text : save_format::ReplaceInvalidUtf8(text);
}

// Makes every string in `value` valid UTF-8; true if something had to be replaced.
bool CleanStrings(SaveValue& value) {
    bool changed = false;
    auto clean = [&](std::string& s) {
        if (!save_format::IsValidUtf8(s)) {
            s = save_format::ReplaceInvalidUtf8(s);
            changed = true;
        }
    };
    if (auto* s = std::get_if<std::string>(&value)) clean(*s);
    if (auto* list = std::get_if<std::vector<std::string>>(&value))
        for (std::string& s : *list) clean(s);
    return changed;
}

// Floats compare by their bits, so -0 replaces 0 and NaN equals itself.
bool SameValue(const SaveValue& a, const SaveValue& b) {
    auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    const float* fa = std::get_if<float>(&a);
    const float* fb = std::get_if<float>(&b);
    // With ==, saving a NaN over the same NaN would count as a change and have the file written
    // again at the next flush.
    if (fa && fb) return bits(*fa) == bits(*fb);
    const auto* la = std::get_if<std::vector<float>>(&a);
    const auto* lb = std::get_if<std::vector<float>>(&b);
    if (la && lb)
        return std::equal(la->begin(), la->end(), lb->begin(), lb->end(),
                          [&](float x, float y) { return bits(x) == bits(y); });
    // Variants holding different alternatives are unequal, so saving an int over an enum counts as
    // a change even when the numbers match.
    return a == b;
}

// One save file as cached. Between a change and the flush, exists and onDisk may differ: a new
// file has exists true and onDisk false, a deleted one the reverse. When both are false there is
// nothing to write or remove, as after saving to a new file and deleting it before any flush.
struct CachedFile {
    bool exists = false;   // as the game sees it now
    bool onDisk = false;   // a real file is there as of the last load or flush
    bool dirty = false;    // differs from disk: write or remove at the next flush
    bool blocked = false;  // a damaged file that could not be moved aside is still in place
    bool failing = false;  // the last flush of this file failed (logged once)
    std::vector<SaveEntry> entries;
    // Maps a tag name to its position in entries. The two must change together; names are unique
    // because Decode refuses repeats and Put looks a tag up before appending it.
    std::unordered_map<std::string, std::size_t> index;

    void Reindex() {
        index.clear();
        for (std::size_t i = 0; i < entries.size(); ++i) index.emplace(entries[i].name, i);
    }
    const SaveEntry* Find(const std::string& tag) const {
        auto it = index.find(tag);
        return it == index.end() ? nullptr : &entries.at(it->second);
    }
};

}  // namespace

// The map keeps files sorted by name, which gives Files() its order, and its references stay valid
// when other files are added, so Open can hand out a CachedFile&.
struct SaveFileStore::Impl {
    fs::path folder;
    std::map<std::string, CachedFile> files;
    std::size_t writes = 0;
    std::size_t removals = 0;

    // The cached file, read from disk on first access. A damaged file is logged, moved aside
    // and read as missing.
    CachedFile& Open(const std::string& name) {
        auto found = files.find(name);
        if (found != files.end()) return found->second;
        // The entry goes in before the disk is looked at, so a missing, damaged or unreadable file
        // is remembered as missing and later calls do not read it again.
        CachedFile& file = files[name];
        fs::path path = folder / name;
        std::error_code ec;
        // Links are not followed, so a link under this name counts as "not a regular file" and is
        // moved aside, as a folder would be.
        fs::file_status st = fs::symlink_status(path, ec);
        // Tested before ec, because a missing file may set ec too and must not be reported as a
        // read error.
        if (st.type() == fs::file_type::not_found) return file;
        if (!ec && !fs::is_regular_file(st)) {
            MarkDamaged(file, path, "not a regular file");
            return file;
        }
        std::string text;
        if (!ec) {
            try {
                text = atomic_file::Read(path, kMaxFileBytes);
            } catch (const std::system_error& e) {
                // Must come before the std::exception handler, which would otherwise catch system
                // errors too and move an intact but unreadable file aside as damaged.
                ec = e.code();
            } catch (const std::exception& e) {
                MarkDamaged(file, path, e.what());  // too large
                return file;
            }
        }
        if (ec) {
            // Permissions or an I/O error, not damage: the file is kept as it is and set aside
            // before this save file is next written.
            file.blocked = true;
            Log::Error("cannot read save file " + Quoted(path.string()) + " (" + ec.message() +
                       "; check the data folder's permissions); read as missing, and the file "
                       "is kept aside as it is before it is written");
            return file;
        }
        try {
            file.entries = save_format::Decode(text);
        } catch (const std::exception& e) {
            file.entries.clear();
            MarkDamaged(file, path, e.what());
            return file;
        }
        file.Reindex();
        file.exists = true;
        file.onDisk = true;
        return file;
    }

    // Leaves exists and onDisk false either way. If the move fails, blocked makes FlushFile try it
    // again before anything is written under that name.
    void MarkDamaged(CachedFile& file, const fs::path& path, const std::string& why) {
        try {
            fs::path aside = atomic_file::MoveAside(path);
            Log::Error("save file " + Quoted(path.string()) + " is damaged (" + why +
                       "); moved aside to " + Quoted(aside.filename().string()) +
                       " and read as missing");
        } catch (const std::exception& e) {
            file.blocked = true;
            Log::Error("save file " + Quoted(path.string()) + " is damaged (" + why +
                       ") and could not be moved aside (" + e.what() +
                       "); read as missing and left untouched");
        }
    }

    // Names of save files in the folder on disk (temporary and damaged files and folders left
    // out).
    std::vector<std::string> NamesOnDisk() const {
        std::vector<std::string> names;
        std::error_code ec;
        // An error, such as a folder that does not exist yet, ends the loop with the names found
        // so far. Links are kept, since the type is asked of the link itself and only folders are
        // skipped.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code typeEc;
            if (it->symlink_status(typeEc).type() == fs::file_type::directory) continue;
            std::string name = it->path().filename().string();
            if (RefusalReason(name).empty()) names.push_back(name);
        }
        return names;
    }

    // Brings the disk in line with the cached state and returns whether a file was written or
    // removed. It throws on failure and leaves dirty to Flush. Each flag changes only after its
    // step has succeeded, so a retry resumes where the last attempt stopped.
    bool FlushFile(const std::string& name, CachedFile& file) {
        fs::path path = folder / name;
        if (file.blocked) {
            // Has to happen before Replace, which would rename the new content over the file that
            // could not be read or moved earlier.
            atomic_file::MoveAside(path);
            file.blocked = false;
        }
        if (file.exists) {
            // The save folder may not exist before the first write, and Replace requires it.
            atomic_file::CreateFolders(folder);
            atomic_file::Replace(path, save_format::Encode(file.entries));
            file.onDisk = true;
            ++writes;
            return true;
        }
        if (file.onDisk) {
            atomic_file::Remove(path);
            file.onDisk = false;
            ++removals;
            return true;
        }
        return false;
    }
};

SavePath ParseSavePath(std::string_view path) {
    SavePath out;
    // The first marker wins: "A.txt?tag=x?tag=y" gives file "A.txt" and tag "x?tag=y".
    // "A.txt?tag=" gives an empty tag, which still counts as a tag. Without a marker, find returns
    // npos, substr takes the whole path and tag stays unset.
    std::size_t marker = path.find(kTagMarker);
    std::string_view file = path.substr(0, marker);
    if (marker != std::string_view::npos)
        out.tag = std::string(path.substr(marker + kTagMarker.size()));
    std::string why = RefusalReason(file);
    if (!why.empty())
        throw SaveFileError("refused save file name " + Quoted(Shown(file)) + ": " + why);
    out.file = std::string(file);
    return out;
}

std::string_view SaveTypeName(const SaveValue& value) {
    // Indexed by the variant's alternative, so the order must match SaveValue's. The array's size
    // follows the variant, so a type added there without a name here would compile and get an
    // empty one. ValueFrom compares against the same spellings.
    static constexpr std::array<std::string_view, std::variant_size_v<SaveValue>> kNames = {
        "int",   "float",   "bool",   "string",   "enum",
        "int[]", "float[]", "bool[]", "string[]", "enum[]"};
    return kNames.at(value.index());
}

SaveFileStore::SaveFileStore(fs::path folder) : impl_(std::make_unique<Impl>()) {
    impl_->folder = std::move(folder);
    // A failed cleanup is logged and the store can still be used; the leftovers do not show up as
    // save files, because their names start with '.'.
    try {
        for (const std::string& name : atomic_file::RemoveStaleTemps(impl_->folder))
            Log::Warning("removed " + Quoted((impl_->folder / name).string()) +
                         ", left by an interrupted save");
    } catch (const std::exception& e) {
        Log::Error(std::string("cannot clean up the save folder: ") + e.what());
    }
}

// Defined here because unique_ptr needs the complete Impl to destroy it, and the header only
// declares that type.
SaveFileStore::~SaveFileStore() = default;

void SaveFileStore::Put(const std::string& path, SaveValue value) {
    SavePath where = ParseSavePath(path);
    if (!where.tag) throw SaveFileError("cannot save to " + Quoted(path) + ": it names no tag");
    std::string tag = CleanName(*where.tag);
    if (tag != *where.tag)
        Log::Warning("tag name saved to " + Quoted(where.file) +
                     " is not valid UTF-8; invalid bytes stored as U+FFFD: " + Quoted(tag));
    if (CleanStrings(value))
        Log::Warning("text saved to " + Quoted(where.file + "?tag=" + tag) +
                     " is not valid UTF-8; invalid bytes stored as U+FFFD");
    CachedFile& file = impl_->Open(where.file);
    auto it = file.index.find(tag);
    if (it != file.index.end()) {
        SaveValue& slot = file.entries.at(it->second).value;
        // Saving an unchanged value leaves the file clean, so code that saves the same values
        // every frame causes no writes.
        if (SameValue(slot, value)) return;
        slot = std::move(value);
    } else {
        // entries.size() is the position push_back fills next, so it has to be taken before the
        // append.
        file.index.emplace(tag, file.entries.size());
        file.entries.push_back({tag, std::move(value)});
    }
    file.exists = true;
    file.dirty = true;
    anyDirty_ = true;
}

const SaveValue& SaveFileStore::Get(const std::string& path) {
    SavePath where = ParseSavePath(path);
    if (!where.tag) throw SaveFileError("cannot load " + Quoted(path) + ": it names no tag");
    std::string tag = CleanName(*where.tag);
    CachedFile& file = impl_->Open(where.file);
    // Checked apart from the tag so that the message tells a missing file from a missing tag.
    if (!file.exists)
        throw SaveFileError("save file " + Quoted(where.file) + " not found (loading tag " +
                            Quoted(tag) + ")");
    const SaveEntry* entry = file.Find(tag);
    if (!entry) throw SaveFileError("tag " + Quoted(tag) + " not found in " + Quoted(where.file));
    return entry->value;
}

// Being [[noreturn]], it lets the branches of Load end with this call and no return value.
void SaveFileStore::ThrowWrongType(const std::string& path, const SaveValue& stored,
                                   std::string_view wanted) {
    throw SaveFileError(Quoted(path) + " holds " + std::string(SaveTypeName(stored)) + ", not " +
                        std::string(wanted));
}

bool SaveFileStore::Exists(const std::string& path) {
    SavePath where = ParseSavePath(path);
    CachedFile& file = impl_->Open(where.file);
    if (!file.exists) return false;
    // A file whose last tag was deleted still exists: it has an empty entry list and is written
    // that way.
    return !where.tag || file.Find(CleanName(*where.tag)) != nullptr;
}

void SaveFileStore::Delete(const std::string& path) {
    SavePath where = ParseSavePath(path);
    CachedFile& file = impl_->Open(where.file);
    if (!file.exists) return;
    if (where.tag) {
        auto it = file.index.find(CleanName(*where.tag));
        if (it == file.index.end()) return;
        file.entries.erase(file.entries.begin() + static_cast<std::ptrdiff_t>(it->second));
        // Erasing shifts the later entries down. With tags a, b, c at 0, 1, 2, deleting b moves c
        // to 1 while the index would still say 2.
        file.Reindex();
    } else {
        file.exists = false;
        file.entries.clear();
        file.index.clear();
    }
    file.dirty = true;
    anyDirty_ = true;
}

void SaveFileStore::DeleteDefaultFolder() {
    // Files on disk not read yet are removed without reading them.
    for (const std::string& name : impl_->NamesOnDisk()) {
        auto [it, added] = impl_->files.try_emplace(name);
        if (added) it->second.onDisk = true;
    }
    for (auto& [name, file] : impl_->files) {
        file.exists = false;
        file.entries.clear();
        file.index.clear();
        // Set on files that were already missing too; FlushFile finds nothing to do for those and
        // returns false.
        file.dirty = true;
    }
    anyDirty_ = true;
}

std::vector<std::string> SaveFileStore::Tags(const std::string& file) {
    std::vector<std::string> out;
    // Entries returns a copy, so moving the names out of it leaves the cache untouched.
    for (SaveEntry& e : Entries(file)) out.push_back(std::move(e.name));
    return out;
}

std::vector<SaveEntry> SaveFileStore::Entries(const std::string& file) {
    SavePath where = ParseSavePath(file);
    if (where.tag) throw SaveFileError(Quoted(file) + " names a tag, not a save file");
    const CachedFile& cached = impl_->Open(where.file);
    if (!cached.exists) throw SaveFileError("save file " + Quoted(where.file) + " not found");
    return cached.entries;
}

std::vector<std::string> SaveFileStore::Files() {
    // Opening each file decides whether it counts: a damaged one is moved aside here and left out
    // of the result. NamesOnDisk finishes its listing first, so these renames do not disturb the
    // directory iteration.
    for (const std::string& name : impl_->NamesOnDisk()) impl_->Open(name);
    std::vector<std::string> out;
    for (const auto& [name, file] : impl_->files)
        if (file.exists) out.push_back(name);
    return out;
}

void SaveFileStore::Flush() {
    if (!anyDirty_) return;
    // Cleared before the loop so that a file that fails can set it again for the next flush.
    anyDirty_ = false;
    bool touched = false;
    for (auto& [name, file] : impl_->files) {
        if (!file.dirty) continue;
        try {
            // FlushFile stands on the left of || so that it runs for each dirty file; the other
            // way round, it would be skipped once touched is true.
            touched = impl_->FlushFile(name, file) || touched;
            file.dirty = false;
            if (file.failing) {
                file.failing = false;
                Log::Info("save file " + Quoted((impl_->folder / name).string()) +
                          " written again");
            }
        } catch (const std::exception& e) {
            // Logged on the first failure of a streak only, since a flush runs every frame; the
            // success message above ends the streak.
            if (!file.failing)
                Log::Error("cannot save " + Quoted((impl_->folder / name).string()) + " (" +
                           e.what() + "); trying again at the next flush");
            file.failing = true;
            anyDirty_ = true;  // tried again at the next flush
        }
    }
    if (!touched) return;
    try {
        atomic_file::SyncFolder(impl_->folder);
    } catch (const std::exception& e) {
        Log::Error(std::string("cannot sync the save folder: ") + e.what());
    }
}

bool SaveFileStore::HasPendingChanges() const {
    for (const auto& [name, file] : impl_->files)
        if (file.dirty) return true;
    return false;
}

const fs::path& SaveFileStore::folder() const { return impl_->folder; }
std::size_t SaveFileStore::writes() const { return impl_->writes; }
std::size_t SaveFileStore::removals() const { return impl_->removals; }

// ---- on-disk form ----

namespace save_format {

namespace {

using json = nlohmann::json;
using ordered_json = nlohmann::ordered_json;

// Decode accepts this number alone, so raising it without reading the old form would make Open
// treat existing save files as damaged.
constexpr int kVersion = 1;

template <class J>
J FloatToJson(float f) {
    // JSON has no numbers for these, and the library would write null. A finite float widens to
    // double exactly: 0.1f is written as 0.10000000149011612 and narrows back to the same bits.
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(f);
}

ordered_json ValueToJson(const SaveValue& value) {
    return std::visit(
        [](const auto& v) -> ordered_json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, float>) {
                return FloatToJson<ordered_json>(v);
            } else if constexpr (std::is_same_v<T, EnumValue>) {
                // Written as a bare integer; the entry's "type" field is what tells it from an int
                // on reading.
                return v.value;
            } else if constexpr (std::is_same_v<T, std::vector<float>>) {
                ordered_json out = ordered_json::array();
                for (float f : v) out.push_back(FloatToJson<ordered_json>(f));
                return out;
            } else if constexpr (std::is_same_v<T, std::vector<EnumValue>>) {
                ordered_json out = ordered_json::array();
                for (EnumValue e : v) out.push_back(e.value);
                return out;
            } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
                ordered_json out = ordered_json::array();
                for (bool b : v) out.push_back(b);
                return out;
            } else {
                return v;
            }
        },
        value);
}

[[noreturn]] void Bad(const std::string& what) { throw SaveFileError(what); }

int IntFrom(const json& j, const std::string& where) {
    // The parser stores non-negative integers as unsigned, and is_number_integer is true for those
    // too, so this test comes first. Otherwise 18446744073709551615 would turn into -1 as a signed
    // number and pass the range check.
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return static_cast<int>(v);
    } else if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return static_cast<int>(v);
    } else {
        Bad(where + " is not an integer");
    }
    Bad(where + " is out of int range");
}

float FloatFrom(const json& j, const std::string& where) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    } else if (j.is_number()) {
        double d = j.get<double>();
        // Converting a double beyond float's range is undefined, so the limit is checked first. It
        // is exact: 3.4028235e38 lies just above FLT_MAX and is refused.
        if (std::isfinite(d) && std::fabs(d) <= static_cast<double>(FLT_MAX))
            return static_cast<float>(d);
        Bad(where + " is out of float range");
    }
    Bad(where + " is not a number");
}

bool BoolFrom(const json& j, const std::string& where) {
    if (!j.is_boolean()) Bad(where + " is not true or false");
    return j.get<bool>();
}

std::string StringFrom(const json& j, const std::string& where) {
    if (!j.is_string()) Bad(where + " is not a string");
    return j.get<std::string>();
}

template <class T, class F>
std::vector<T> ListFrom(const json& j, const std::string& where, F item) {
    if (!j.is_array()) Bad(where + " is not a list");
    std::vector<T> out;
    out.reserve(j.size());
    // The position goes into the message, as in "entry 2 ('x') item 3 is not a string". An empty
    // list is valid for every list type.
    for (std::size_t i = 0; i < j.size(); ++i)
        out.push_back(item(j.at(i), where + " item " + std::to_string(i)));
    return out;
}

EnumValue EnumFrom(const json& j, const std::string& where) { return {IntFrom(j, where)}; }

SaveValue ValueFrom(std::string_view type, const json& j, const std::string& where) {
    if (type == "int") return IntFrom(j, where);
    if (type == "float") return FloatFrom(j, where);
    if (type == "bool") return BoolFrom(j, where);
    if (type == "string") return StringFrom(j, where);
    if (type == "enum") return EnumFrom(j, where);
    if (type == "int[]") return ListFrom<int>(j, where, IntFrom);
    if (type == "float[]") return ListFrom<float>(j, where, FloatFrom);
    if (type == "bool[]") return ListFrom<bool>(j, where, BoolFrom);
    if (type == "string[]") return ListFrom<std::string>(j, where, StringFrom);
    if (type == "enum[]") return ListFrom<EnumValue>(j, where, EnumFrom);
    Bad(where + " has unknown type '" + std::string(type) + "'");
}

// Bytes a well-formed sequence starting with `lead` may have second (Unicode table 3-7).
std::pair<unsigned char, unsigned char> SecondByteRange(unsigned char lead) {
    // The narrower ranges refuse overlong forms (after 0xE0 and 0xF0), surrogates (after 0xED) and
    // code points above U+10FFFF (after 0xF4).
    switch (lead) {
        case 0xE0:
            return {0xA0, 0xBF};
        case 0xED:
            return {0x80, 0x9F};
        case 0xF0:
            return {0x90, 0xBF};
        case 0xF4:
            return {0x80, 0x8F};
        default:
            return {0x80, 0xBF};
    }
}

std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    // Continuation bytes, 0xC0 and 0xC1 (which could only begin overlong forms) and bytes above
    // 0xF4 cannot start a sequence.
    return 0;
}

// Length of the well-formed sequence at `i`, or 0 with `consumed` set to the length of the
// maximal ill-formed prefix (at least 1).
std::size_t WellFormedAt(std::string_view s, std::size_t i, std::size_t& consumed) {
    auto lead = static_cast<unsigned char>(s[i]);
    std::size_t len = SequenceLength(lead);
    consumed = 1;
    if (len == 0) return 0;
    if (len == 1) return 1;
    auto [lo, hi] = SecondByteRange(lead);
    for (std::size_t k = 1; k < len; ++k) {
        if (i + k >= s.size()) return 0;
        auto b = static_cast<unsigned char>(s[i + k]);
        unsigned char min = k == 1 ? lo : 0x80;
        unsigned char max = k == 1 ? hi : 0xBF;
        if (b < min || b > max) return 0;
        // Counts the bytes accepted so far. For E2 82 41 it reaches 2 before 41 fails, so the
        // caller replaces E2 82 with one U+FFFD and keeps the 'A'.
        consumed = k + 1;
    }
    return len;
}

}  // namespace

std::string Encode(const std::vector<SaveEntry>& entries) {
    ordered_json list = ordered_json::array();
    for (const SaveEntry& e : entries) {
        ordered_json item = ordered_json::object();
        item["name"] = e.name;
        item["type"] = SaveTypeName(e.value);
        item["value"] = ValueToJson(e.value);
        list.push_back(std::move(item));
    }
    ordered_json doc = ordered_json::object();
    doc["version"] = kVersion;
    doc["entries"] = std::move(list);
    return doc.dump(1, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

std::vector<SaveEntry> Decode(std::string_view text) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        // Syntax errors and numbers too large for a double (1e400) alike.
        Bad(std::string("not JSON: ") + e.what());
    }
    if (!doc.is_object()) Bad("not a JSON object");
    auto version = doc.find("version");
    // An integer is required, so 1.0 is refused. Unknown members here and in the entries are
    // ignored.
    if (version == doc.end() || !version->is_number_integer() || *version != kVersion)
        Bad("no \"version\": 1");
    auto list = doc.find("entries");
    if (list == doc.end() || !list->is_array()) Bad("no \"entries\" list");
    std::vector<SaveEntry> out;
    out.reserve(list->size());
    std::unordered_map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& item = list->at(i);
        std::string where = "entry " + std::to_string(i);
        if (!item.is_object()) Bad(where + " is not an object");
        auto name = item.find("name");
        auto type = item.find("type");
        auto value = item.find("value");
        if (name == item.end() || !name->is_string()) Bad(where + " has no \"name\"");
        if (type == item.end() || !type->is_string()) Bad(where + " has no \"type\"");
        if (value == item.end()) Bad(where + " has no \"value\"");
        std::string key = name->get<std::string>();
        where += " (" + Quoted(key) + ")";
        // Two entries with one name would leave the second out of reach of CachedFile's index, so
        // the whole text is refused.
        if (!seen.emplace(key, i).second) Bad(where + " repeats a name");
        out.push_back({key, ValueFrom(type->get_ref<const std::string&>(), *value, where)});
    }
    return out;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t consumed = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = WellFormedAt(text, i, consumed);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

std::string ReplaceInvalidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t consumed = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = WellFormedAt(text, i, consumed);
        if (len == 0) {
            out += "\xEF\xBF\xBD";
            // consumed is at least 1, so the loop always moves on. The result can be longer than
            // the input, as one bad byte becomes three.
            i += consumed;
        } else {
            out.append(text.substr(i, len));
            i += len;
        }
    }
    return out;
}

}  // namespace save_format

}  // namespace engine
