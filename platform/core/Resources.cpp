/*
 * Loads named content entries on demand and keeps the objects made from them, one cache per
 * engine. A lookup brings the path to plain form, reads the folder's manifest once and finds the
 * name there; the first use then builds the objects from a compiled form if that works, otherwise
 * from JSON through the factory registered for the entry's type. Factories receive a load context
 * that leads back into the same cache, so building is recursive, and a stack of the paths being
 * made exposes cycles. The factory and prefab builder tables are shared by the whole process and
 * must be filled before the first load that needs them, because an entry is not tried a second
 * time. Prefabs are one such factory: it makes a root object, runs an optional builder and lays
 * the entry's component values over the result.
 */
#include "platform/core/Resources.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "platform/core/CompiledContent.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/base/Json.h"
#include "platform/base/JsonDetail.h"
#include "platform/base/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The map is a function-local static, so it exists as soon as the first registration asks for it,
// even when that happens during static initialization in another source file. std::less<> lets
// lookups take a string_view without building a string.
std::map<std::string, AssetFactory, std::less<>>& factories() {
    static std::map<std::string, AssetFactory, std::less<>> map;
    return map;
}

// Built on first use for the same reason as factories(). Map nodes stay put when others are added,
// which keeps the pointers given out by findPrefabBuilder valid.
std::map<std::string, PrefabBuilder, std::less<>>& prefabBuilders() {
    static std::map<std::string, PrefabBuilder, std::less<>> map;
    return map;
}

// "Folder//Sub/" -> {"Folder", "Sub"}. False for "." and ".." parts: a path never leaves
// the Resources folder.
bool splitPath(std::string_view path, std::vector<std::string>& parts) {
    parts.clear();
    size_t start = 0;
    // The test is <= so that the end position is visited too. For "Folder//Sub/" (12 characters)
    // start goes 0, 7, 8, 12 and then 13, which ends the loop; the parts found at 7 and 12 are
    // empty and dropped.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view part = path.substr(start, slash - start);
        if (part == "." || part == "..") return false;
        if (!part.empty()) parts.emplace_back(part);
        start = slash + 1;
    }
    return true;
}

// Joins the first `count` parts with single slashes; `count` must not exceed parts.size(). No
// parts give "", the key of the Resources folder itself.
std::string joinPath(const std::vector<std::string>& parts, size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        if (i) out += '/';
        out += parts[i];
    }
    return out;
}

bool readFile(const fs::path& file, std::string& out) { return CompiledContent::readFile(file, out); }

std::string folderLabel(std::string_view folder) {
    return "Resources/" + std::string(folder);
}

// The class name `typeName` names the object's class (or, for a component, a class it
// derives from).
bool namedType(const Object* o, std::string_view typeName) {
    // An empty name sets no condition.
    if (typeName.empty()) return true;
    if (demangledShortName(typeid(*o)) == typeName) return true;
    // Class information is looked up only for components, so a base class name matches only them;
    // any other object must have exactly the named class. A name that ClassInfo does not know
    // matches nothing here.
    if (auto* c = dynamic_cast<const Component*>(o)) {
        const ClassInfo* cls = ClassInfo::find(typeName);
        return cls && c->classInfo().isA(*cls);
    }
    return false;
}

// One accepted line of a manifest. For a file entry only the name matters; for an inline one the
// content comes from inlineText if that is not empty, otherwise from inlineEntry.
struct ManifestEntry {
    std::string name;
    bool inlined = false;
    // An inline entry: its document, or its text in the manifest (read when it is made).
    JsonValue inlineEntry;
    // Points into Folder::manifestText, so that string must not change or move while the entry is
    // in use. It stays empty when the manifest was parsed as a whole document.
    std::string_view inlineText;
};

// What is known of one folder, filled in place inside the cache's map; moving it afterwards could
// leave the inlineText views dangling. `exists` speaks of the directory alone: it stays true when
// the manifest is absent or unreadable, and the entry list is then empty.
struct Folder {
    bool exists = false;
    fs::path dir;
    // Whether the compiled content folder has a folder for this one (only then may an entry
    // have a compiled form); learned at the first entry made.
    enum class Compiled { Unknown, None, Some } compiled = Compiled::Unknown;
    std::vector<ManifestEntry> entries;  // manifest order
    // Maps a name to its position in `entries`. The two are filled together and do not change once
    // folder() has returned.
    std::map<std::string, size_t, std::less<>> index;
    std::string manifestText;  // what the entries' inline texts view

    fs::path fileOf(const ManifestEntry& e) const { return dir / (e.name + ".json"); }
};

// The state goes from Unloaded to Loading to Loaded or Failed, and the last two are final. A
// compiled form that cannot be decoded puts it back to Unloaded, so that the JSON can be tried.
// `objects` shares ownership, which keeps the raw pointers given to callers alive as long as the
// cache.
struct CachedEntry {
    enum class State { Unloaded, Loading, Loaded, Failed };
    State state = State::Unloaded;
    std::vector<std::shared_ptr<Object>> objects;
};

// The assets of one engine: folders as their manifests list them, and every entry made so
// far. Entries are made on first use and kept for the engine's life.
class ResourceCache {
  public:
    // Reads the folder on the first request and returns the stored result after that, also for a
    // folder that does not exist. The reference stays valid while other folders are added.
    Folder& folder(std::string_view path);
    // The entry at "Folder/Name", made on first use; null when unlisted, failed or cyclic.
    const CachedEntry* entry(std::string_view path);
    std::string pathOf(const Object* o) const {
        auto it = paths_.find(o);
        return it == paths_.end() ? std::string() : it->second;
    }

    int unloadCalls = 0;
    int collectCalls = 0;

  private:
    void make(CachedEntry& cached, const ManifestEntry& entry, const std::string& path,
              Folder& folder);
    // Makes the entry from its compiled form when there is one for its current JSON.
    bool makeCompiled(CachedEntry& cached, const ManifestEntry& entry, const std::string& path,
                      Folder& folder);
    // Keyed by plain folder path, with "" for Resources itself.
    std::map<std::string, Folder, std::less<>> folders_;
    // Keyed by the plain "Folder/Name". It has to be a container whose nodes do not move: make()
    // holds references to an entry and its key while a factory loads, and so inserts, other
    // entries.
    std::map<std::string, CachedEntry, std::less<>> entries_;
    std::vector<std::string> making_;  // entries being made, outermost first
    // Raw addresses work as keys because entries_ keeps the objects alive, so an address cannot be
    // reused by a different object.
    std::unordered_map<const Object*, std::string> paths_;
};

ResourceCache& cache() { return Engine::current().service<ResourceCache>(); }

// The first object that passes; a prefab also answers for the components on its root.
Object* pick(const std::vector<std::shared_ptr<Object>>& objects, Resources::TypeTest test,
             std::string_view typeName) {
    auto fits = [&](const Object* o) { return (!test || test(o)) && namedType(o, typeName); };
    // The entry's own objects are tried before any component, so a direct match wins even if a
    // component on an earlier prefab root would fit too.
    for (const auto& o : objects)
        if (fits(o.get())) return o.get();
    // Without a test or a name the first object would have been returned above, so reaching this
    // point that way means the list is empty.
    if (!test && typeName.empty()) return nullptr;
    for (const auto& o : objects)
        if (auto* go = dynamic_cast<GameObject*>(o.get()))
            for (const auto& c : go->components())
                if (!c->destroyed() && fits(c.get())) return c.get();
    return nullptr;
}

// Appends what one entry contributes to a LoadAll result. Components on a root count only when
// none of the entry's own objects passed, and a null test takes the objects alone.
void collect(const std::vector<std::shared_ptr<Object>>& objects, Resources::TypeTest test,
             std::vector<Object*>& out) {
    // `out` already holds the finds of earlier entries, so success is judged by growth: with 3
    // objects before and still 3 after the first loop, the components get their turn.
    size_t before = out.size();
    for (const auto& o : objects)
        if (!test || test(o.get())) out.push_back(o.get());
    if (out.size() != before || !test) return;
    for (const auto& o : objects)
        if (auto* go = dynamic_cast<GameObject*>(o.get()))
            for (const auto& c : go->components())
                if (!c->destroyed() && test(c.get())) {
                    out.push_back(c.get());
                    // A root gives at most one component, the first that passes, which matches
                    // what pick() would return for it.
                    break;
                }
}
}  // namespace

Folder& ResourceCache::folder(std::string_view path) {
    auto found = folders_.find(path);
    if (found != folders_.end()) return found->second;
    // Stored before the disk is looked at, so a missing folder is remembered as well and later
    // calls return early. Files added while the engine runs are therefore not noticed.
    Folder& f = folders_.emplace(std::string(path), Folder{}).first->second;
    f.dir = Engine::current().contentDir() / "Resources";
    // Appending an empty path would add a trailing separator to the directory.
    if (!path.empty()) f.dir /= path;
    std::error_code ec;

    // The folder's JSON files, listed once: the manifest's entries are checked against the
    // list instead of a file system call each (unless the listing failed part way).
    std::vector<std::string> jsonFiles;  // file names
    // True only while jsonFiles is known to be complete. A partial list can prove that a file is
    // there but not that it is absent.
    bool listedAll = true;
    DIR* listing = ::opendir(f.dir.c_str());
    if (!listing) {
        // Not a folder (or none): missing. A folder that cannot be listed is checked entry
        // by entry.
        if (!fs::is_directory(f.dir, ec)) return f;
        listedAll = false;
    }
    f.exists = true;
    if (listing) {
        for (;;) {
            // readdir returns null both at the end and on an error, and only errno tells them
            // apart. It has to be cleared before each call, since a successful call may leave an
            // old value in place.
            errno = 0;
            const dirent* item = ::readdir(listing);
            if (!item) {
                listedAll = errno == 0;
                break;
            }
            const std::string_view name = item->d_name;
            // "x.json" (a bare ".json" has no extension); links are followed
            if (name.size() <= 5 || !name.ends_with(".json")) continue;
            bool regular = item->d_type == DT_REG;
            // The directory entry does not settle the type of a link, and some file systems report
            // no type, so these two cases need a stat. Flag 0 makes fstatat follow the link, and
            // the name is resolved against the open directory.
            if (item->d_type == DT_LNK || item->d_type == DT_UNKNOWN) {
                struct stat info {};
                regular = ::fstatat(::dirfd(listing), item->d_name, &info, 0) == 0 &&
                          S_ISREG(info.st_mode);
            }
            if (regular) jsonFiles.emplace_back(name);
        }
        ::closedir(listing);
        // readdir gives no useful order. The binary searches below need a sorted list, and the
        // warning about unlisted files comes out in a steady order.
        std::sort(jsonFiles.begin(), jsonFiles.end());
    }
    auto isManifest = [](std::string_view file) { return file == "manifest.json"; };
    // Answers from the sorted list when it is complete, otherwise asks the file system about this
    // one file.
    auto listedFile = [&](const ManifestEntry& e) {
        if (!listedAll) {
            std::error_code statError;
            return fs::is_regular_file(f.fileOf(e), statError);
        }
        const std::string file = e.name + ".json";
        return std::binary_search(jsonFiles.begin(), jsonFiles.end(), file);
    };

    fs::path manifest = f.dir / "manifest.json";
    const bool hasManifest =
        listedAll ? std::binary_search(jsonFiles.begin(), jsonFiles.end(), "manifest.json")
                  : fs::is_regular_file(manifest, ec);
    // The folder still counts as existing, with no entries. The warning appears only if other JSON
    // files were seen, so a folder that merely holds sub-folders stays quiet.
    if (!hasManifest) {
        if (std::any_of(jsonFiles.begin(), jsonFiles.end(),
                        [&](const std::string& file) { return !isManifest(file); }))
            Log::Warning(folderLabel(path) +
                         " has no manifest.json, so none of its entries are listed");
        return f;
    }
    // Most manifests are read without a document: the names are found in the text, and an
    // inline entry is read when it is made. Anything out of the common forms gets the whole
    // document (and its errors).
    std::vector<jsondetail::ManifestItem> skimmed;
    bool skimmedEntries = false;
    // A failed read leaves skimmedAll false, which leads to the branch that reports the error.
    const bool read = readFile(manifest, f.manifestText);
    bool skimmedAll = read && jsondetail::skimManifest(f.manifestText, skimmed, skimmedEntries);
    JsonValue list;
    if (!skimmedAll) {
        // The text read already, else the file (whose open then fails with the library's words).
        std::string error;
        JsonValue parsed = read ? JsonValue::parse(f.manifestText, &error)
                                : JsonValue::parseFile(manifest.string(), &error);
        // inlineText is set only for skimmed entries, so no view into this text exists on this
        // path.
        f.manifestText.clear();
        if (!error.empty()) {
            Log::Error("Cannot read manifest " + manifest.string() + ": " + error +
                       "; the folder is treated as missing");
            return f;
        }
        list = parsed["entries"];
        // From here on the flag means the same for both ways of reading: "entries" was found and
        // is an array.
        skimmedEntries = list.isArray();
    }
    if (!skimmedEntries) {
        Log::Error("Manifest " + manifest.string() +
                   " must be {\"entries\": [...]}; the folder is treated as missing");
        return f;
    }
    const size_t count = skimmedAll ? skimmed.size() : list.size();
    f.entries.reserve(count);
    // Counts from 1 because the number appears in log messages; the element itself is at position
    // - 1.
    for (size_t position = 1; position <= count; ++position) {
        ManifestEntry e;
        bool named = false;
        if (skimmedAll) {
            jsondetail::ManifestItem& item = skimmed[position - 1];
            named = item.kind != jsondetail::ManifestItem::Kind::Other;
            e.name = std::move(item.name);
            e.inlined = item.kind == jsondetail::ManifestItem::Kind::Inline;
            e.inlineText = item.text;
        } else {
            JsonValue item = list.at(position - 1);
            if (item.isString()) {
                named = true;
                e.name = item.asString();
            } else if (item.isObject() && item["name"].isString()) {
                named = true;
                e.name = item["name"].asString();
                e.inlined = true;
                e.inlineEntry = item;
            }
        }
        if (!named) {
            Log::Error("Manifest " + manifest.string() + ": entry " + std::to_string(position) +
                       " is neither a name nor an object with a \"name\"; it is skipped");
            continue;
        }
        // entry() splits a path at its last slash, so an entry named "a/b" could not be found: the
        // lookup would search for "b" in the sub-folder "a". The dot names are refused in paths as
        // well.
        if (e.name.empty() || e.name.find('/') != std::string::npos || e.name == "." ||
            e.name == "..") {
            Log::Error("Manifest " + manifest.string() + ": " + detail::quoteText(e.name) +
                       " is not an entry name; it is skipped");
            continue;
        }
        // Checked now, so that a wrong manifest is reported when the folder is first used and
        // LoadAll does not meet the name later. Inline entries have no file to check.
        if (!e.inlined && !listedFile(e)) {
            Log::Error("Manifest " + manifest.string() + " lists " + detail::quoteText(e.name) +
                       ", but " + f.fileOf(e).string() + " is missing; the entry is skipped");
            continue;
        }
        // Keeping the first one preserves its place in the order. This comes after the file check,
        // so a name skipped for its missing file does not count as taken.
        if (f.index.count(e.name)) {
            Log::Warning("Manifest " + manifest.string() + " lists " + detail::quoteText(e.name) +
                         " twice; the first one counts");
            continue;
        }
        // The index must copy the name before the move below empties `e`, and entries.size() is at
        // this moment the position `e` is about to get.
        f.index.emplace(e.name, f.entries.size());
        f.entries.push_back(std::move(e));
    }

    // Gathers files that were seen but not named, so that a forgotten manifest line shows up.
    // Taking 5 characters off drops ".json": "Sword.json" becomes "Sword". A file that shares its
    // name with an inline entry is not reported.
    std::string unlisted;
    for (const std::string& file : jsonFiles)
        if (!isManifest(file) &&
            !f.index.count(std::string_view(file).substr(0, file.size() - 5)))
            unlisted += (unlisted.empty() ? "" : ", ") + file;
    if (!unlisted.empty())
        Log::Warning(folderLabel(path) + ": " + unlisted +
                     " not in its manifest.json, so not listed");
    return f;
}

// Whether `path` is already in its plain form: parts joined by single slashes, none empty,
// "." or "..".
bool plainPath(std::string_view path) {
    if (path.empty()) return false;
    size_t start = 0;
    for (;;) {
        size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos
                                                               : slash - start);
        // A trailing slash ends up here too: the last part of "A/B/" is empty, so the path takes
        // the slower route through splitPath.
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

// Resolves a path to its cached entry. A plain path is used as the key directly, without building
// strings; any other is split and joined first, so that "A//B" and "A/B" share one entry.
const CachedEntry* ResourceCache::entry(std::string_view path) {
    std::vector<std::string> parts;
    std::string plainKey;
    std::string_view key = path;
    if (!plainPath(path)) {
        if (!splitPath(path, parts)) {
            Log::Warning("Resources path " + detail::quoteText(path) +
                         " has '.' or '..' parts; paths stay inside Resources/");
            return nullptr;
        }
        if (parts.empty()) return nullptr;
        // plainKey is declared outside this block because `key` views it until the function ends.
        plainKey = joinPath(parts, parts.size());
        key = plainKey;
    }
    // "A/B/Sword" gives the folder "A/B" and the name "Sword"; "Sword" alone gives the folder "".
    const size_t slash = key.rfind('/');
    const std::string_view folderPath =
        slash == std::string_view::npos ? std::string_view() : key.substr(0, slash);
    const std::string_view name =
        slash == std::string_view::npos ? key : key.substr(slash + 1);
    Folder& f = folder(folderPath);
    auto listed = f.index.find(name);
    // Quiet on purpose, since callers may probe for paths. It also comes before the insertion
    // below, so unlisted names leave nothing in entries_.
    if (listed == f.index.end()) return nullptr;
    auto found = entries_.find(key);
    if (found == entries_.end()) found = entries_.emplace(std::string(key), CachedEntry{}).first;
    CachedEntry& cached = found->second;
    switch (cached.state) {
        case CachedEntry::State::Loaded:
            return &cached;
        // The cause was logged when the entry failed, so later requests stay silent.
        case CachedEntry::State::Failed:
            return nullptr;
        // Reached when a factory, directly or through others, asks for an entry that is still
        // being made. If A loads B and B asks for A, making_ holds A, B and the message reads "A
        // -> B -> A". Only this one reference becomes null; the outer entries go on loading.
        case CachedEntry::State::Loading: {
            std::string chain;
            auto from = std::find(making_.begin(), making_.end(), key);
            for (auto it = from; it != making_.end(); ++it) chain += *it + " -> ";
            Log::Error("Resources: reference cycle " + chain + std::string(key) +
                       "; the reference that closes it is refused");
            return nullptr;
        }
        case CachedEntry::State::Unloaded:
            break;
    }
    // Passes the key stored in the map rather than `key`, which may view a caller's buffer or a
    // local string.
    make(cached, f.entries.at(listed->second), found->first, f);
    return cached.state == CachedEntry::State::Loaded ? &cached : nullptr;
}

// False means "read the JSON instead", whatever the cause, and leaves the state Unloaded; this
// method does not mark an entry Failed. True means the entry is Loaded.
bool ResourceCache::makeCompiled(CachedEntry& cached, const ManifestEntry& entry,
                                 const std::string& path, Folder& folder) {
    if (!CompiledContent::enabled()) return false;
    const fs::path& dir = Engine::current().compiledContentDir();
    if (dir.empty()) return false;
    fs::path file = CompiledContent::pathFor(dir, fs::path("Resources") / (path + ".json"));
    // Asked once per folder and remembered, so a folder without compiled content does not cost a
    // file system call for each entry.
    if (folder.compiled == Folder::Compiled::Unknown) {
        std::error_code ec;
        folder.compiled = fs::is_directory(file.parent_path(), ec) ? Folder::Compiled::Some
                                                                   : Folder::Compiled::None;
    }
    if (folder.compiled == Folder::Compiled::None) return false;
    std::optional<CompiledContent::Compiled> compiled =
        CompiledContent::read(file, folder.fileOf(entry));
    if (!compiled) return false;
    const CompiledContent::Decoder* decoder = CompiledContent::findDecoder(compiled->type);
    if (!decoder) return false;  // an empty type: the source is to be read as JSON

    // State and stack must be set before the decoder runs, because it may load other entries
    // through ctx and a cycle is recognised by them.
    cached.state = CachedEntry::State::Loading;
    making_.push_back(path);
    AssetLoadContext ctx(path, folder.dir);
    std::vector<std::shared_ptr<Object>> made;
    std::string thrown;
    // Exceptions are turned into text here, so that making_ is popped on every path out of the
    // decoder.
    try {
        made = (*decoder)(compiled->payload(), ctx);
    } catch (const std::exception& e) {
        thrown = e.what();
    } catch (...) {
        thrown = "unknown exception";
    }
    making_.pop_back();
    made.erase(std::remove(made.begin(), made.end(), nullptr), made.end());
    // Making nothing counts as a failure here, unlike in make(), because the JSON is still there
    // to be tried.
    if (!thrown.empty() || made.empty()) {
        Log::Warning("Resources: the compiled form " + file.string() + " of " +
                     detail::quoteText(path) + " cannot be read (" +
                     (thrown.empty() ? std::string("it made nothing") : thrown) +
                     "); its JSON is read instead");
        // Must be undone before returning, otherwise the entry would look as if it were part of a
        // cycle.
        cached.state = CachedEntry::State::Unloaded;
        return false;
    }
    for (const auto& o : made) {
        o->setName(entry.name);
        paths_[o.get()] = path;
    }
    cached.objects = std::move(made);
    cached.state = CachedEntry::State::Loaded;
    CompiledContent::noteLoaded();
    return true;
}

// Makes the entry's objects and leaves the state at Loaded or Failed. Everything up to finding the
// factory can fail without touching making_; after that the path has to be popped before fail() is
// called.
void ResourceCache::make(CachedEntry& cached, const ManifestEntry& entry, const std::string& path,
                         Folder& folder) {
    const fs::path file = entry.inlined ? fs::path() : folder.fileOf(entry);
    // Logs the reason with its source, which for an inline entry is the manifest and the entry's
    // name, and makes the failure final.
    auto fail = [&](const std::string& why) {
        const std::string source = entry.inlined ? (folder.dir / "manifest.json").string() +
                                                       " (entry " +
                                                       detail::quoteText(entry.name) + ")"
                                                 : file.string();
        Log::Error("Cannot load " + detail::quoteText(path) + " from " + source + ": " + why +
                   "; it is treated as missing");
        cached.state = CachedEntry::State::Failed;
    };
    // Holds the entry already if the manifest was parsed as a document; for a skimmed inline entry
    // or a file it is replaced below.
    JsonValue json = entry.inlineEntry;
    if (entry.inlined && !entry.inlineText.empty()) {
        std::string error;
        json = JsonValue::parse(entry.inlineText, &error);
        if (!error.empty()) return fail(error);
    }
    if (!entry.inlined) {
        // Tried before the source is read, so a usable compiled form saves parsing the JSON.
        // Inline entries do not get this attempt.
        if (makeCompiled(cached, entry, path, folder)) return;
        std::string text;
        if (!readFile(file, text)) return fail("cannot open " + file.string());
        std::string error;
        json = JsonValue::parse(text, &error);
        if (!error.empty()) return fail(error);
    }
    if (!json.isObject()) return fail("an entry is an object {\"type\": \"TypeName\", ...}");
    std::string type = json.getString("type");
    if (type.empty()) return fail("the entry has no \"type\"");
    auto factory = factories().find(type);
    if (factory == factories().end())
        return fail("no factory for the content type " + detail::quoteText(type));

    cached.state = CachedEntry::State::Loading;
    making_.push_back(path);
    AssetLoadContext ctx(path, folder.dir);
    std::vector<std::shared_ptr<Object>> made;
    std::string thrown;
    try {
        made = factory->second(json, ctx);
    } catch (const std::exception& e) {
        thrown = e.what();
    } catch (...) {
        thrown = "unknown exception";
    }
    making_.pop_back();
    if (!thrown.empty()) return fail("the " + type + " factory threw: " + thrown);

    // Nulls go first because the loop below, pick() and collect() dereference the pointers without
    // a check.
    made.erase(std::remove(made.begin(), made.end(), nullptr), made.end());
    for (const auto& o : made) {
        // Names and paths are set after the factory returns, so pathOf() gives "" for these
        // objects while the factory is still running.
        o->setName(entry.name);
        paths_[o.get()] = path;
    }
    cached.objects = std::move(made);
    // Also reached when the factory returned nothing, as makePrefab does after an error. The entry
    // then counts as loaded with no objects, so Load gives null and the factory is not run again.
    cached.state = CachedEntry::State::Loaded;
}

// ---------------------------------------------------------------------------
// Registries

void registerAssetType(std::string typeName, AssetFactory factory) {
    // emplace keeps an existing entry. The warning reads the name from the map because typeName
    // may have been moved from.
    auto [it, inserted] = factories().emplace(std::move(typeName), std::move(factory));
    if (!inserted)
        Log::Warning("two factories for the content type '" + it->first +
                     "'; the first one counts");
}

void registerPrefabBuilder(std::string name, PrefabBuilder builder) {
    auto [it, inserted] = prefabBuilders().emplace(std::move(name), std::move(builder));
    if (!inserted)
        Log::Warning("two prefab builders named '" + it->first + "'; the first one counts");
}

// Null when the name is unknown. Builders are not removed from the table, so the pointer stays
// valid.
const PrefabBuilder* findPrefabBuilder(std::string_view name) {
    auto it = prefabBuilders().find(name);
    return it == prefabBuilders().end() ? nullptr : &it->second;
}

// ---------------------------------------------------------------------------
// Facade

namespace Resources {

// The pointer belongs to the cache and is not for the caller to delete.
Object* Load(std::string_view path, TypeTest test) {
    const CachedEntry* e = cache().entry(path);
    return e ? pick(e->objects, test, {}) : nullptr;
}

// Makes every entry the folder lists, even those whose objects then fail the test; entries that
// cannot be made are left out. An unknown folder gives an empty list.
std::vector<Object*> LoadAll(std::string_view folderPath, TypeTest test) {
    std::vector<Object*> out;
    std::vector<std::string> parts;
    if (!splitPath(folderPath, parts)) {
        Log::Warning("Resources path " + detail::quoteText(folderPath) +
                     " has '.' or '..' parts; paths stay inside Resources/");
        return out;
    }
    ResourceCache& c = cache();
    std::string path = joinPath(parts, parts.size());
    Folder& f = c.folder(path);
    // The directory is tried first, so if a folder and an entry share a path, the folder's content
    // is returned.
    if (!f.exists) {
        // A path that names an entry gives that entry.
        if (const CachedEntry* e = parts.empty() ? nullptr : c.entry(path))
            collect(e->objects, test, out);
        return out;
    }
    // Making an entry can pull in other folders and entries, but it does not change f.entries or
    // move `f`, so the loop may go on over them.
    for (const ManifestEntry& e : f.entries)
        if (const CachedEntry* made = c.entry(path.empty() ? e.name : path + "/" + e.name))
            collect(made->objects, test, out);
    return out;
}

void UnloadUnusedAssets() { ++cache().unloadCalls; }
int unloadUnusedAssetsCalls() { return cache().unloadCalls; }

std::string pathOf(const Object* asset) {
    // Uses currentOrNull so that asking without an engine, or about a null asset, gives "" instead
    // of needing a cache.
    Engine* engine = Engine::currentOrNull();
    return engine && asset ? engine->service<ResourceCache>().pathOf(asset) : std::string();
}

}  // namespace Resources

namespace GC {
// Only counts the call; nothing is freed.
void Collect() { ++cache().collectCalls; }
int collectCalls() { return cache().collectCalls; }
}  // namespace GC

// ---------------------------------------------------------------------------
// Load context

AssetLoadContext::AssetLoadContext(std::string path, std::filesystem::path directory)
    : path_(std::move(path)), directory_(std::move(directory)) {
    // "Items/Sword" gives the name "Sword"; a path without a slash is its own name.
    size_t slash = path_.rfind('/');
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

// Goes through the same cache as Resources::Load, so both give the same instance, and a request
// for an entry still being made is caught there.
Object* AssetLoadContext::load(std::string_view path, Resources::TypeTest test,
                               std::string_view typeName) {
    const CachedEntry* e = cache().entry(path);
    return e ? pick(e->objects, test, typeName) : nullptr;
}

Object* AssetLoadContext::resolve(const JsonValue& ref, Resources::TypeTest test,
                                  const std::type_info* expected) {
    // The scope carries what reading a reference may need: this context for other assets and the
    // prefab root for "$child" paths. The root is null unless setPrefabRoot was called.
    FieldScope scope;
    scope.ctx = this;
    scope.root = prefabRoot_;
    scope.where = "reference";
    Object* out = nullptr;
    std::string why;
    // Passed along with the test as the name of the wanted type; "object" stands in when the
    // caller named none.
    std::string typeName = expected ? demangledShortName(*expected) : std::string("object");
    if (!detail::readReference(ref, test, typeName, scope, out, why)) {
        warn("reference " + why);
        return nullptr;
    }
    return out;
}

void AssetLoadContext::warn(std::string message) const {
    Log::Warning((path_.empty() ? "Content: " : "Content '" + path_ + "': ") + message);
}

void AssetLoadContext::error(std::string message) const {
    Log::Error((path_.empty() ? "Content: " : "Content '" + path_ + "': ") + message);
}

// ---------------------------------------------------------------------------
// Prefabs

namespace {

// Applies one member of "components" to the object its key names. A missing child or an unknown
// class is logged and skipped, so the remaining keys still take effect.
void applyComponentValues(GameObject& root, const std::string& key, const JsonValue& values,
                          AssetLoadContext& ctx) {
    // Splits at the last colon: "Body/Arm:Collider" is the class "Collider" on the child
    // "Body/Arm", while plain "Collider" or ":Collider" means the root.
    size_t colon = key.rfind(':');
    std::string childPath = colon == std::string::npos ? "" : key.substr(0, colon);
    std::string className = colon == std::string::npos ? key : key.substr(colon + 1);
    GameObject* target = &root;
    if (!childPath.empty()) {
        Transform* t = root.transform()->find(childPath);
        if (!t) {
            ctx.warn("components: the prefab has no child " + detail::quoteText(childPath) +
                     "; the values for " + detail::quoteText(key) + " are skipped");
            return;
        }
        target = t->gameObject();
    }
    const ClassInfo* cls = ClassInfo::find(className);
    if (!cls) {
        ctx.error("components: no component class named " + detail::quoteText(className) +
                  " (is it registered with ENGINE_REGISTER?)");
        return;
    }
    // A component the builder already added is reused, so the entry's values go over the
    // builder's; a new one is added only when the class is not there yet.
    Component* component = target->getComponent(className);
    if (!component) component = target->addComponent(*cls);
    if (!component) return;  // addComponent logged why
    applyFields(*component, values, &ctx);
}

// Makes the template tree for one entry. The builder name and the shape of "components" are
// checked before the root is created, so those errors leave nothing behind in the asset store.
std::vector<std::shared_ptr<Object>> makePrefab(const JsonValue& entry, AssetLoadContext& ctx) {
    Engine& engine = Engine::current();
    const PrefabBuilder* builder = nullptr;
    std::string builderName;
    if (entry.has("builder")) {
        builderName = entry["builder"].asString();
        builder = findPrefabBuilder(builderName);
        if (!builder) {
            ctx.error("no prefab builder named " + detail::quoteText(builderName) +
                      " (register it with PrefabBuilderRegistration)");
            return {};
        }
    }
    JsonValue components = entry["components"];
    if (!components.isNull() && !components.isObject()) {
        ctx.error("\"components\" must be an object {\"ClassName\": {...}, ...}");
        return {};
    }
    GameObject* root = engine.createObject(ctx.name(), nullptr, engine.assetStore());
    // Has to come before the builder and the component values, since "$child" references in either
    // are looked up from this root.
    ctx.setPrefabRoot(root);
    if (builder) {
        std::string thrown;
        try {
            (*builder)(*root, entry, ctx);
        } catch (const std::exception& e) {
            thrown = e.what();
        } catch (...) {
            thrown = "unknown exception";
        }
        if (!thrown.empty()) {
            ctx.error("prefab builder " + detail::quoteText(builderName) + " threw: " + thrown);
            // The root is already in the asset store, so a half-built tree must be removed by
            // hand.
            engine.destroyImmediate(root);
            return {};
        }
    }
    // Runs after the builder because the keys may name children that only the builder creates.
    for (const std::string& key : components.keys())
        applyComponentValues(*root, key, components[key], ctx);
    // Shares ownership with the cache, which then names the root after the entry and records its
    // path.
    return {root->shared_from_this()};
}

// Registers during static initialization, before the cache is asked for a prefab; factories()
// creates its map on demand for registrations like this one.
AssetTypeRegistration prefabType("Prefab", makePrefab);

}  // namespace

}  // namespace engine
