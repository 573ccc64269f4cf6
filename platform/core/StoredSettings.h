#pragma once
// Static facade over the current engine's stored settings (SettingsStore). A missing
// key reads as the default; each key holds one type.
#include <string>

#include "platform/core/Engine.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/Storage.h"

namespace engine::StoredSettings {

inline SettingsStore& store() { return Engine::current().storage().settings(); }
inline int GetInt(const std::string& key, int def = 0) { return store().GetInt(key, def); }
inline float GetFloat(const std::string& key, float def = 0.0f) {
    return store().GetFloat(key, def);
}
inline std::string GetString(const std::string& key, const std::string& def = "") {
    return store().GetString(key, def);
}
inline void SetInt(const std::string& key, int value) { store().SetInt(key, value); }
inline void SetFloat(const std::string& key, float value) { store().SetFloat(key, value); }
inline void SetString(const std::string& key, const std::string& value) {
    store().SetString(key, value);
}
inline bool HasKey(const std::string& key) { return store().HasKey(key); }
inline void DeleteKey(const std::string& key) { store().DeleteKey(key); }
inline void DeleteAll() { store().DeleteAll(); }
inline void Save() { store().Save(); }

}  // namespace engine::StoredSettings
