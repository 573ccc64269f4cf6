/*
 * Maps settings onto the engine's key-value store, using its int, float and string entries; bools
 * travel as 0 or 1 and objects as JSON strings. Setters change the store, and Save is the separate
 * step that writes it out. Names cannot be listed, so both listing methods warn and yield nothing.
 */
#include "framework/StoredSettingHelper.h"

#include "framework/GameFrameworkException.h"
#include "platform/base/Log.h"
#include "platform/core/StoredSettings.h"

namespace Tarnwell {

namespace S = engine::StoredSettings;

bool StoredSettingHelper::Save() {
    S::Save();
    return true;
}

std::optional<std::vector<std::string>> StoredSettingHelper::GetAllSettingNames() {
    engine::Log::Warning("GetAllSettingNames is not supported.");
    return std::nullopt;
}

void StoredSettingHelper::GetAllSettingNames(std::vector<std::string>* results) {
    // Tested before clear(), which would otherwise dereference null. The clearing keeps a reused
    // vector from passing off old names as the answer.
    if (!results) throw GameFrameworkException("Results is invalid.");
    results->clear();
    engine::Log::Warning("GetAllSettingNames is not supported.");
}

bool StoredSettingHelper::HasSetting(const std::string& name) { return S::HasKey(name); }

bool StoredSettingHelper::RemoveSetting(const std::string& name) {
    // Tested before deleting because the result tells whether the name existed; after DeleteKey
    // that can no longer be found out.
    if (!S::HasKey(name)) return false;
    S::DeleteKey(name);
    return true;
}

// Nothing marks which keys came through this helper, so keys that the game stored directly go as
// well.
void StoredSettingHelper::RemoveAllSettings() { S::DeleteAll(); }

// Any non-zero int counts as true, so an entry stored as 2 through SetInt reads as true here.
bool StoredSettingHelper::GetBool(const std::string& name) { return S::GetInt(name) != 0; }
bool StoredSettingHelper::GetBool(const std::string& name, bool defaultValue) {
    // The default takes the same 0 or 1 coding as a stored value, so one comparison decodes both.
    return S::GetInt(name, defaultValue ? 1 : 0) != 0;
}
void StoredSettingHelper::SetBool(const std::string& name, bool value) {
    S::SetInt(name, value ? 1 : 0);
}
int StoredSettingHelper::GetInt(const std::string& name) { return S::GetInt(name); }
int StoredSettingHelper::GetInt(const std::string& name, int defaultValue) {
    return S::GetInt(name, defaultValue);
}
void StoredSettingHelper::SetInt(const std::string& name, int value) { S::SetInt(name, value); }
float StoredSettingHelper::GetFloat(const std::string& name) { return S::GetFloat(name); }
float StoredSettingHelper::GetFloat(const std::string& name, float defaultValue) {
    return S::GetFloat(name, defaultValue);
}
void StoredSettingHelper::SetFloat(const std::string& name, float value) {
    S::SetFloat(name, value);
}
std::string StoredSettingHelper::GetString(const std::string& name) { return S::GetString(name); }
std::string StoredSettingHelper::GetString(const std::string& name,
                                           const std::string& defaultValue) {
    return S::GetString(name, defaultValue);
}
void StoredSettingHelper::SetString(const std::string& name, const std::string& value) {
    S::SetString(name, value);
}

// Has no presence test: whatever text the store gives for the name goes to the parser. For a name
// that may be absent, use the form with a default.
std::any StoredSettingHelper::GetObject(const std::type_info* objectType,
                                        const std::string& name) {
    return Utility::Json::ToObject(objectType, S::GetString(name));
}

std::any StoredSettingHelper::GetObject(const std::type_info* objectType, const std::string& name,
                                        std::any defaultObj) {
    // The default is a finished object, not text, so it cannot serve as the fallback of
    // S::GetString; presence is tested instead. It covers an absent key only, and a present one is
    // parsed whatever its text.
    if (!S::HasKey(name)) return defaultObj;
    return Utility::Json::ToObject(objectType, S::GetString(name));
}

void StoredSettingHelper::SetObject(const std::string& name, const nlohmann::json& obj) {
    // Kept as an ordinary string entry, so GetString on the same name returns the JSON text.
    S::SetString(name, Utility::Json::ToJson(obj));
}

}  // namespace Tarnwell

ENGINE_REGISTER(Tarnwell::StoredSettingHelper);
