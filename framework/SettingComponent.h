/*
 * Gives game code one object to read and write settings through: the accessors hand their
 * arguments to the owned manager, which checks them and calls the installed helper. Awake has to
 * run before an accessor is used, because the manager made with the object has no helper yet and
 * throws GameFrameworkException. Setters go straight through to the helper, and Save is a separate
 * step.
 */
#pragma once
// The framework's named settings (GameEntry::Setting): bool, int, float, string and objects as
// JSON text, kept in the engine's stored settings under the setting's name.
#include <memory>

#include "framework/ComponentBase.h"
#include "framework/SettingManager.h"

namespace Tarnwell {

class SettingComponent : public ComponentBase {
  public:
    using Base = ComponentBase;

    // Creates the manager and its helper object "Setting Helper" under this object.
    void Awake() override;
    // Loads the settings; a failure logs "Load settings failure.".
    void Start() override;

    // StoredSettingHelper answers -1, so a negative result means the count is unknown, not that
    // the store is empty.
    int Count() const { return m_SettingManager->Count(); }
    bool Save() { return m_SettingManager->Save(); }
    // An empty optional means the helper cannot list names; that differs from an optional holding
    // an empty vector.
    std::optional<std::vector<std::string>> GetAllSettingNames() {
        return m_SettingManager->GetAllSettingNames();
    }
    void GetAllSettingNames(std::vector<std::string>* results) {
        m_SettingManager->GetAllSettingNames(results);
    }
    bool HasSetting(const std::string& name) { return m_SettingManager->HasSetting(name); }
    // Drops the bool the manager returns, so a caller that must know whether the name existed asks
    // HasSetting first.
    void RemoveSetting(const std::string& name) { m_SettingManager->RemoveSetting(name); }
    void RemoveAllSettings() { m_SettingManager->RemoveAllSettings(); }
    bool GetBool(const std::string& name) { return m_SettingManager->GetBool(name); }
    bool GetBool(const std::string& name, bool defaultValue) {
        return m_SettingManager->GetBool(name, defaultValue);
    }
    void SetBool(const std::string& name, bool value) { m_SettingManager->SetBool(name, value); }
    int GetInt(const std::string& name) { return m_SettingManager->GetInt(name); }
    int GetInt(const std::string& name, int defaultValue) {
        return m_SettingManager->GetInt(name, defaultValue);
    }
    void SetInt(const std::string& name, int value) { m_SettingManager->SetInt(name, value); }
    float GetFloat(const std::string& name) { return m_SettingManager->GetFloat(name); }
    float GetFloat(const std::string& name, float defaultValue) {
        return m_SettingManager->GetFloat(name, defaultValue);
    }
    void SetFloat(const std::string& name, float value) { m_SettingManager->SetFloat(name, value); }
    std::string GetString(const std::string& name) { return m_SettingManager->GetString(name); }
    std::string GetString(const std::string& name, const std::string& defaultValue) {
        return m_SettingManager->GetString(name, defaultValue);
    }
    void SetString(const std::string& name, const std::string& value) {
        m_SettingManager->SetString(name, value);
    }
    std::any GetObject(const std::type_info* objectType, const std::string& name) {
        return m_SettingManager->GetObject(objectType, name);
    }
    std::any GetObject(const std::type_info* objectType, const std::string& name,
                       std::any defaultObj) {
        return m_SettingManager->GetObject(objectType, name, std::move(defaultObj));
    }
    void SetObject(const std::string& name, const nlohmann::json& obj) {
        m_SettingManager->SetObject(name, obj);
    }
    // T is fixed at compile time, so the manager checks only the name here; the null type check
    // belongs to the type_info forms.
    template <class T>
    T GetObject(const std::string& name) {
        return m_SettingManager->GetObject<T>(name);
    }
    template <class T>
    T GetObject(const std::string& name, T defaultObj) {
        return m_SettingManager->GetObject<T>(name, std::move(defaultObj));
    }
    template <class T>
    void SetObject(const std::string& name, const T& obj) {
        m_SettingManager->SetObject<T>(name, obj);
    }

  private:
    // Made with the object so that the pointer is set before Awake too. Awake replaces this
    // instance with the one that receives the helper.
    std::unique_ptr<SettingManager> m_SettingManager = std::make_unique<SettingManager>();
};

}  // namespace Tarnwell
