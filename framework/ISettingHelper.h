#pragma once
// What a settings helper offers: typed values under a setting name. The typed object forms
// (GetObject<T>, SetObject<T>) read and write the value's JSON text through the JSON facade.
#include <any>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/UtilityJson.h"

namespace Tarnwell {

class ISettingHelper {
  public:
    virtual ~ISettingHelper() = default;
    virtual int Count() const = 0;
    virtual bool Load() = 0;
    virtual bool Save() = 0;
    // Null (nullopt) when the helper cannot list names.
    virtual std::optional<std::vector<std::string>> GetAllSettingNames() = 0;
    virtual void GetAllSettingNames(std::vector<std::string>* results) = 0;
    virtual bool HasSetting(const std::string& name) = 0;
    virtual bool RemoveSetting(const std::string& name) = 0;
    virtual void RemoveAllSettings() = 0;
    virtual bool GetBool(const std::string& name) = 0;
    virtual bool GetBool(const std::string& name, bool defaultValue) = 0;
    virtual void SetBool(const std::string& name, bool value) = 0;
    virtual int GetInt(const std::string& name) = 0;
    virtual int GetInt(const std::string& name, int defaultValue) = 0;
    virtual void SetInt(const std::string& name, int value) = 0;
    virtual float GetFloat(const std::string& name) = 0;
    virtual float GetFloat(const std::string& name, float defaultValue) = 0;
    virtual void SetFloat(const std::string& name, float value) = 0;
    virtual std::string GetString(const std::string& name) = 0;
    virtual std::string GetString(const std::string& name, const std::string& defaultValue) = 0;
    virtual void SetString(const std::string& name, const std::string& value) = 0;
    // Objects of a type known only at run time (through the JSON facade's by-type read).
    virtual std::any GetObject(const std::type_info* objectType, const std::string& name) = 0;
    virtual std::any GetObject(const std::type_info* objectType, const std::string& name,
                               std::any defaultObj) = 0;
    // Stores the JSON text of a value tree.
    virtual void SetObject(const std::string& name, const nlohmann::json& obj) = 0;

    template <class T>
    T GetObject(const std::string& name) {
        return Utility::Json::ToObject<T>(GetString(name));
    }
    // A missing setting gives `defaultObj` without reading JSON.
    template <class T>
    T GetObject(const std::string& name, T defaultObj) {
        if (!HasSetting(name)) return defaultObj;
        return Utility::Json::ToObject<T>(GetString(name));
    }
    template <class T>
    void SetObject(const std::string& name, const T& obj) {
        SetString(name, Utility::Json::ToJson(obj));
    }
};

}  // namespace Tarnwell
