/*
 * Declares the settings interface and the manager that implements it over a replaceable helper. A
 * caller installs the helper first, then loads, reads and writes by name, and saves. The manager
 * keeps only a plain pointer to the helper plus an engine handle, through which it notices that a
 * scene helper has been destroyed. Typed template accessors sit beside the virtual ones and go
 * through the same name check and the same helper access.
 */
#pragma once
// Forwards every settings operation to its helper. A named operation with an empty name logs
// "Setting name is invalid.", a by-type object read without a type logs "Object type is
// invalid."; the call goes on to the helper all the same.
#include <any>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/ISettingHelper.h"
#include "platform/core/Object.h"

namespace Tarnwell {

// The typed GetObject and SetObject forms are absent here because a member template cannot be
// virtual. Code that holds only this interface uses the type_info and JSON forms.
class ISettingManager {
  public:
    // Virtual so that deleting a manager through this interface also runs the implementing class's
    // destructor.
    virtual ~ISettingManager() = default;
    virtual int Count() const = 0;
    // Has to come before the other operations, which throw in SettingManager while no helper is
    // installed. The caller keeps ownership and must keep the helper alive while it is in use.
    virtual void SetSettingHelper(ISettingHelper* settingHelper) = 0;
    virtual bool Load() = 0;
    virtual bool Save() = 0;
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
    virtual std::any GetObject(const std::type_info* objectType, const std::string& name) = 0;
    // StoredSettingHelper hands defaultObj back unconverted when the name is absent, so it should
    // hold the type that objectType names, or the caller's any_cast fails.
    virtual std::any GetObject(const std::type_info* objectType, const std::string& name,
                               std::any defaultObj) = 0;
    virtual void SetObject(const std::string& name, const nlohmann::json& obj) = 0;
};

// Does not own its helper. Destruction is noticed only for helpers that are engine objects;
// another kind of helper must outlive the manager's last call to it.
class SettingManager : public ISettingManager {
  public:
    int Count() const override;
    // Null logs "Setting helper is invalid." and is kept anyway.
    void SetSettingHelper(ISettingHelper* settingHelper) override;
    bool Load() override;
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

    // The template bodies stay in the header because they are instantiated for each T where they
    // are used.
    template <class T>
    T GetObject(const std::string& name) {
        checkName(name);
        return helper().template GetObject<T>(name);
    }
    // defaultObj is taken by value and moved on, so a caller can hand over a temporary without a
    // copy being made here.
    template <class T>
    T GetObject(const std::string& name, T defaultObj) {
        checkName(name);
        return helper().template GetObject<T>(name, std::move(defaultObj));
    }
    // When the argument is already an nlohmann::json and T is not spelled out, overload resolution
    // prefers the plain SetObject above, because a non-template wins an equal match.
    template <class T>
    void SetObject(const std::string& name, const T& obj) {
        checkName(name);
        helper().template SetObject<T>(name, obj);
    }

  private:
    // Static because the checks use their argument alone, which lets them run before a helper
    // exists.
    static void checkName(const std::string& name);
    static void checkType(const std::type_info* type);
    // The helper; throws GameFrameworkException when none is installed (or it was destroyed).
    ISettingHelper& helper() const;
    // Null until SetSettingHelper runs. Use it through helper(), not directly, or the destroyed
    // check is skipped.
    ISettingHelper* m_SettingHelper = nullptr;
    // Assigned together with m_SettingHelper; the two must describe the same helper, or helper()
    // would test the wrong object.
    engine::Handle<engine::Object> helperObject_;  // set when the helper is a scene component
};

}  // namespace Tarnwell
