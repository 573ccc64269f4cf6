#pragma once
// The settings helper over the engine's stored settings: a setting name is the stored key, so
// framework settings and the game's own stored settings are one store.
#include "framework/SettingHelperBase.h"

namespace Tarnwell {

class StoredSettingHelper : public SettingHelperBase {
  public:
    int Count() const override { return -1; }  // no count available
    bool Load() override { return true; }
    // Writes the stored settings to disk now (atomically).
    bool Save() override;
    std::optional<std::vector<std::string>> GetAllSettingNames() override;
    void GetAllSettingNames(std::vector<std::string>* results) override;
    bool HasSetting(const std::string& name) override;
    bool RemoveSetting(const std::string& name) override;
    void RemoveAllSettings() override;
    bool GetBool(const std::string& name) override;
    bool GetBool(const std::string& name, bool defaultValue) override;
    void SetBool(const std::string& name, bool value) override;
    int GetInt(const std::string& name) override;
    int GetInt(const std::string& name, int defaultValue) override;
    void SetInt(const std::string& name, int value) override;
    float GetFloat(const std::string& name) override;
    float GetFloat(const std::string& name, float defaultValue) override;
    void SetFloat(const std::string& name, float value) override;
    std::string GetString(const std::string& name) override;
    std::string GetString(const std::string& name, const std::string& defaultValue) override;
    void SetString(const std::string& name, const std::string& value) override;
    std::any GetObject(const std::type_info* objectType, const std::string& name) override;
    std::any GetObject(const std::type_info* objectType, const std::string& name,
                       std::any defaultObj) override;
    void SetObject(const std::string& name, const nlohmann::json& obj) override;
    using ISettingHelper::GetObject;
    using ISettingHelper::SetObject;
};

}  // namespace Tarnwell
