/*
 * Checks the arguments and then passes each operation to the installed helper. The argument checks
 * log and return, while helper() is the one step that stops a call, by throwing. No setting value
 * is held here: storage, defaults and JSON conversion are left to the helper.
 */
#include "framework/SettingManager.h"

#include "framework/GameFrameworkException.h"
#include "platform/base/Log.h"

namespace Tarnwell {

// Runs before helper() in the named operations, so with no helper installed an empty name is
// logged first and the exception follows.
void SettingManager::checkName(const std::string& name) {
    if (name.empty()) engine::Log::Error("Setting name is invalid.");
}

void SettingManager::checkType(const std::type_info* type) {
    if (!type) engine::Log::Error("Object type is invalid.");
}

ISettingHelper& SettingManager::helper() const {
    // A raw pointer that is set while get() gives null marks a scene object that has been
    // destroyed. A helper that is no engine object leaves the handle null, so gone stays false and
    // only the plain pointer is tested.
    bool gone = helperObject_.raw() && !helperObject_.get();
    if (!m_SettingHelper || gone) throw GameFrameworkException("Setting helper is invalid.");
    return *m_SettingHelper;
}

// May be called again to swap helpers; the previous one is neither saved nor deleted, since the
// manager does not own it.
void SettingManager::SetSettingHelper(ISettingHelper* settingHelper) {
    if (!settingHelper) engine::Log::Error("Setting helper is invalid.");
    m_SettingHelper = settingHelper;
    // Casts across from the interface to the engine object. The result is null for a helper that
    // is not one, which switches the destroyed check off for it. The cast needs a live object, so
    // it is done at installation and not on each call.
    helperObject_ = dynamic_cast<engine::Object*>(settingHelper);
}

int SettingManager::Count() const { return helper().Count(); }
// False comes from the helper only; a missing helper throws instead, so SettingComponent::Start
// logs the first case and not the second.
bool SettingManager::Load() { return helper().Load(); }
bool SettingManager::Save() { return helper().Save(); }
std::optional<std::vector<std::string>> SettingManager::GetAllSettingNames() {
    return helper().GetAllSettingNames();
}
// The pointer is passed on unchecked; StoredSettingHelper throws when it is null.
void SettingManager::GetAllSettingNames(std::vector<std::string>* results) {
    helper().GetAllSettingNames(results);
}
bool SettingManager::HasSetting(const std::string& name) {
    checkName(name);
    return helper().HasSetting(name);
}
bool SettingManager::RemoveSetting(const std::string& name) {
    checkName(name);
    return helper().RemoveSetting(name);
}
void SettingManager::RemoveAllSettings() { helper().RemoveAllSettings(); }
bool SettingManager::GetBool(const std::string& name) {
    checkName(name);
    return helper().GetBool(name);
}
bool SettingManager::GetBool(const std::string& name, bool defaultValue) {
    checkName(name);
    return helper().GetBool(name, defaultValue);
}
void SettingManager::SetBool(const std::string& name, bool value) {
    checkName(name);
    helper().SetBool(name, value);
}
int SettingManager::GetInt(const std::string& name) {
    checkName(name);
    return helper().GetInt(name);
}
int SettingManager::GetInt(const std::string& name, int defaultValue) {
    checkName(name);
    return helper().GetInt(name, defaultValue);
}
void SettingManager::SetInt(const std::string& name, int value) {
    checkName(name);
    helper().SetInt(name, value);
}
float SettingManager::GetFloat(const std::string& name) {
    checkName(name);
    return helper().GetFloat(name);
}
float SettingManager::GetFloat(const std::string& name, float defaultValue) {
    checkName(name);
    return helper().GetFloat(name, defaultValue);
}
void SettingManager::SetFloat(const std::string& name, float value) {
    checkName(name);
    helper().SetFloat(name, value);
}
std::string SettingManager::GetString(const std::string& name) {
    checkName(name);
    return helper().GetString(name);
}
std::string SettingManager::GetString(const std::string& name, const std::string& defaultValue) {
    checkName(name);
    return helper().GetString(name, defaultValue);
}
void SettingManager::SetString(const std::string& name, const std::string& value) {
    checkName(name);
    helper().SetString(name, value);
}
// Both checks run, so a null type together with an empty name logs two errors before the helper is
// asked.
std::any SettingManager::GetObject(const std::type_info* objectType, const std::string& name) {
    checkType(objectType);
    checkName(name);
    return helper().GetObject(objectType, name);
}
std::any SettingManager::GetObject(const std::type_info* objectType, const std::string& name,
                                   std::any defaultObj) {
    checkType(objectType);
    checkName(name);
    // defaultObj is this call's own copy, so it is moved on and must not be read afterwards.
    return helper().GetObject(objectType, name, std::move(defaultObj));
}
void SettingManager::SetObject(const std::string& name, const nlohmann::json& obj) {
    checkName(name);
    helper().SetObject(name, obj);
}

}  // namespace Tarnwell
