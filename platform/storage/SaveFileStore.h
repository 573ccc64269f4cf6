#pragma once
// Tagged save files. "Career.txt?tag=CareerStage" addresses one typed value (a tag) in one save
// file; each save file is one real file in the save folder. Reads go through an in-memory cache
// filled on a file's first access; changes are written when Flush() runs (Storage calls it at the
// end of every frame). Main thread only.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// The save library's error: a missing file or tag, a stored value of another type, or a refused
// name. Game code lets it escape; the engine catches it per callback and logs it.
class SaveFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A stored enum: its integer value, kept apart from int so dumps show what was saved.
// Loading treats enum and int as one kind (either loads as the other).
struct EnumValue {
    int value = 0;
    bool operator==(const EnumValue&) const = default;
};

using SaveValue =
    std::variant<int, float, bool, std::string, EnumValue, std::vector<int>, std::vector<float>,
                 std::vector<bool>, std::vector<std::string>, std::vector<EnumValue>>;

// "int", "float", "bool", "string", "enum", and "int[]", "float[]", ... for lists.
std::string_view SaveTypeName(const SaveValue& value);

struct SaveEntry {
    std::string name;
    SaveValue value;
    bool operator==(const SaveEntry&) const = default;
};

struct SavePath {
    std::string file;
    std::optional<std::string> tag;
};

// Splits "File?tag=Key" at the first "?tag=" (everything after it is the tag, spaces and all) or
// takes a bare file name. Throws SaveFileError for a file name that could leave the save folder
// or clash with storage's own files: empty, starting with '.', containing '/', '\\', '?', a
// control character or invalid UTF-8, longer than 200 bytes, or ending in ".damaged-<digits>".
SavePath ParseSavePath(std::string_view path);

class SaveFileStore {
  public:
    // Nothing is read or created yet; temporary files left in `folder` by a crash are removed.
    // Changes not flushed when the store is destroyed are lost (Storage flushes first).
    explicit SaveFileStore(std::filesystem::path folder);
    ~SaveFileStore();
    SaveFileStore(const SaveFileStore&) = delete;
    SaveFileStore& operator=(const SaveFileStore&) = delete;

    // T: int, float, bool, std::string, an enum (with a fixed underlying type of at most int's
    // size), or std::vector of one of these. Saving a tag again keeps its place in the file.
    template <class T>
    void Save(const std::string& path, const T& value);
    void Save(const std::string& path, const char* value) {
        if (!value) throw SaveFileError("cannot save a null string to '" + path + "'");
        Put(path, std::string(value));
    }

    // Throws SaveFileError if the file or the tag is missing or the tag holds another type.
    template <class T>
    T Load(const std::string& path);

    // "File" asks whether the file exists, "File?tag=Key" whether the tag does.
    bool Exists(const std::string& path);
    // "File?tag=Key" deletes the tag, "File" the whole file (from disk at the next flush).
    // Deleting something that doesn't exist does nothing.
    void Delete(const std::string& path);
    // Deletes every save file (from disk at the next flush). Files moved aside as damaged stay.
    void DeleteDefaultFolder();

    // Tag names of an existing file in insertion order; throws SaveFileError if it is missing.
    std::vector<std::string> Tags(const std::string& file);
    // Tags with their values, in insertion order; throws SaveFileError if the file is missing.
    std::vector<SaveEntry> Entries(const std::string& file);
    // Every existing save file (in memory or on disk), sorted by name.
    std::vector<std::string> Files();

    // The untyped core of Save and Load. Get's reference is valid until the next change.
    void Put(const std::string& path, SaveValue value);
    const SaveValue& Get(const std::string& path);

    // Writes each file changed since the last flush (atomically) and removes deleted ones.
    // Failures are logged, never thrown; a file that failed is tried again at the next flush.
    void Flush();
    bool HasPendingChanges() const;
    // False when no file has changed since the last flush (a flush then does nothing).
    bool mayHavePendingChanges() const { return anyDirty_; }

    const std::filesystem::path& folder() const;
    // Files written and removed on disk since construction (tests check what a flush touched).
    std::size_t writes() const;
    std::size_t removals() const;

  private:
    struct Impl;
    [[noreturn]] static void ThrowWrongType(const std::string& path, const SaveValue& stored,
                                            std::string_view wanted);
    std::unique_ptr<Impl> impl_;
    bool anyDirty_ = false;  // some file may be dirty: a flush looks at the files
};

// The on-disk form of a list of named values, shared by save files and the settings file:
// {"version": 1, "entries": [{"name": ..., "type": ..., "value": ...}, ...]} in list order.
// Non-finite floats are stored as "NaN", "Infinity", "-Infinity".
namespace save_format {
std::string Encode(const std::vector<SaveEntry>& entries);
// Throws SaveFileError saying what is wrong: not JSON, wrong shape, a value that doesn't match
// its type, a duplicate name.
std::vector<SaveEntry> Decode(std::string_view text);

bool IsValidUtf8(std::string_view text);
// Replaces each ill-formed sequence with U+FFFD.
std::string ReplaceInvalidUtf8(std::string_view text);
}  // namespace save_format

namespace save_detail {
template <class>
inline constexpr bool kUnsupported = false;
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
inline constexpr bool kPlain = std::is_same_v<T, int> || std::is_same_v<T, float> ||
                               std::is_same_v<T, bool> || std::is_same_v<T, std::string>;

template <class E>
constexpr void CheckEnum() {
    static_assert(sizeof(std::underlying_type_t<E>) <= sizeof(int),
                  "save files store enums as int");
}
}  // namespace save_detail

template <class T>
void SaveFileStore::Save(const std::string& path, const T& value) {
    using namespace save_detail;
    if constexpr (kPlain<T>) {
        Put(path, value);
    } else if constexpr (std::is_enum_v<T>) {
        CheckEnum<T>();
        Put(path, EnumValue{static_cast<int>(value)});
    } else if constexpr (IsVector<T>::value) {
        using E = typename T::value_type;
        if constexpr (kPlain<E>) {
            Put(path, std::vector<E>(value.begin(), value.end()));
        } else if constexpr (std::is_enum_v<E>) {
            CheckEnum<E>();
            std::vector<EnumValue> out;
            out.reserve(value.size());
            for (E e : value) out.push_back(EnumValue{static_cast<int>(e)});
            Put(path, std::move(out));
        } else {
            static_assert(kUnsupported<T>,
                          "save files hold int, float, bool, string, enums "
                          "and vectors of those");
        }
    } else {
        static_assert(kUnsupported<T>,
                      "save files hold int, float, bool, string, enums and vectors of those");
    }
}

template <class T>
T SaveFileStore::Load(const std::string& path) {
    using namespace save_detail;
    const SaveValue& stored = Get(path);
    if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        if constexpr (std::is_enum_v<T>) CheckEnum<T>();
        if (const int* v = std::get_if<int>(&stored)) return static_cast<T>(*v);
        if (const EnumValue* e = std::get_if<EnumValue>(&stored)) return static_cast<T>(e->value);
        ThrowWrongType(path, stored, std::is_enum_v<T> ? "enum" : "int");
    } else if constexpr (kPlain<T>) {
        if (const T* v = std::get_if<T>(&stored)) return *v;
        ThrowWrongType(path, stored,
                       std::is_same_v<T, float>  ? "float"
                       : std::is_same_v<T, bool> ? "bool"
                                                 : "string");
    } else if constexpr (IsVector<T>::value) {
        using E = typename T::value_type;
        if constexpr (std::is_same_v<E, int> || std::is_enum_v<E>) {
            if constexpr (std::is_enum_v<E>) CheckEnum<E>();
            T out;
            if (const auto* ints = std::get_if<std::vector<int>>(&stored)) {
                out.reserve(ints->size());
                for (int v : *ints) out.push_back(static_cast<E>(v));
                return out;
            }
            if (const auto* enums = std::get_if<std::vector<EnumValue>>(&stored)) {
                out.reserve(enums->size());
                for (EnumValue v : *enums) out.push_back(static_cast<E>(v.value));
                return out;
            }
            ThrowWrongType(path, stored, std::is_enum_v<E> ? "enum[]" : "int[]");
        } else if constexpr (kPlain<E>) {
            if (const auto* v = std::get_if<std::vector<E>>(&stored))
                return T(v->begin(), v->end());
            ThrowWrongType(path, stored,
                           std::is_same_v<E, float>  ? "float[]"
                           : std::is_same_v<E, bool> ? "bool[]"
                                                     : "string[]");
        } else {
            static_assert(kUnsupported<T>,
                          "save files hold int, float, bool, string, enums "
                          "and vectors of those");
        }
    } else {
        static_assert(kUnsupported<T>,
                      "save files hold int, float, bool, string, enums and vectors of those");
    }
}

}  // namespace engine
