#pragma once
// Stored settings: the install's persistent key-value store (the engine's player preferences).
// Each key holds one int, float or string. Keys and strings are UTF-8 (any text; invalid bytes
// are stored as U+FFFD with a warning). Changes are written when Flush() runs (Storage calls it at
// the end of every frame) or at once by Save(). Main thread only.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using SettingValue = std::variant<int, float, std::string>;

// "int", "float" or "string".
std::string_view SettingTypeName(const SettingValue& value);

class SettingsStore {
  public:
    struct Entry {
        std::string key;
        SettingValue value;
        bool operator==(const Entry&) const = default;
    };

    // Reads `file` now. A missing file is an empty store; a damaged one is logged, moved aside to
    // "<file>.damaged-<n>" and read as empty. A temporary file left by a crash is removed.
    explicit SettingsStore(std::filesystem::path file);

    // A missing key, or a key holding another type, gives `def`.
    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    // Setting a key that holds another type replaces it.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes pending changes now instead of at the end of the frame.
    void Save() { Flush(); }
    // Writes the file (atomically) if anything changed since the last write. Failures are logged,
    // never thrown, and tried again at the next flush.
    void Flush();
    bool HasPendingChanges() const { return dirty_; }

    // Every setting, sorted by key.
    std::vector<Entry> entries() const;
    const std::filesystem::path& file() const { return file_; }
    // Times the file was written since construction (tests check what a flush touched).
    std::size_t writes() const { return writes_; }

  private:
    void Set(const std::string& key, SettingValue value);
    const SettingValue* Find(const std::string& key) const;
    void Load();

    std::filesystem::path file_;
    std::map<std::string, SettingValue, std::less<>> values_;
    bool dirty_ = false;
    bool blocked_ = false;  // a damaged file that could not be moved aside is still in place
    bool failing_ = false;  // the last write failed (logged once)
    std::size_t writes_ = 0;
};

}  // namespace engine
