#pragma once
// The language in force and its dictionary (key to text). Added by the localisation service
// to its own object; not registered with GameEntry and not ticked.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/ComponentBase.h"
#include "framework/Language.h"
#include "framework/LocalizationHelper.h"
#include "framework/Utility.h"

namespace Tarnwell {

class ILocalizationManager {
  public:
    using FormatArg = Utility::Text::FormatArg;
    virtual ~ILocalizationManager() = default;
    virtual Tarnwell::Language Language() const = 0;
    virtual void SetLanguage(Tarnwell::Language language) = 0;
    virtual Tarnwell::Language SystemLanguage() const = 0;
    virtual int DictionaryCount() const = 0;
    virtual void SetLocalizationHelper(std::shared_ptr<ILocalizationHelper> helper) = 0;
    virtual void LoadDictionary(const std::string& dictionaryAssetName) = 0;
    virtual void LoadDictionary(const std::string& dictionaryAssetName, int priority) = 0;
    virtual void LoadDictionary(const std::string& dictionaryAssetName,
                                const std::any& userData) = 0;
    virtual void LoadDictionary(const std::string& dictionaryAssetName, int priority,
                                const std::any& userData) = 0;
    virtual bool ParseDictionary(const std::any& dictionaryData) = 0;
    virtual bool ParseDictionary(const std::any& dictionaryData, const std::any& userData) = 0;
    virtual std::string GetString(const std::string& key) = 0;
    virtual std::string GetString(const std::string& key, const FormatArg& arg0) = 0;
    virtual std::string GetString(const std::string& key, const FormatArg& arg0,
                                  const FormatArg& arg1) = 0;
    virtual std::string GetString(const std::string& key, const FormatArg& arg0,
                                  const FormatArg& arg1, const FormatArg& arg2) = 0;
    virtual std::string GetString(const std::string& key, const std::vector<FormatArg>& args) = 0;
    virtual bool HasRawString(const std::string& key) const = 0;
    virtual std::string GetRawString(const std::string& key) = 0;
    virtual bool AddRawString(const std::string& key, const std::string& value) = 0;
    virtual bool RemoveRawString(const std::string& key) = 0;
    virtual void RemoveAllRawStrings() = 0;
};

class LocalizationManager : public ComponentBase, public ILocalizationManager {
  public:
    using Base = ComponentBase;

    Tarnwell::Language Language() const override { return m_Language; }
    // Unspecified stands for English.
    void SetLanguage(Tarnwell::Language language) override;
    // The helper's; without one logs "You must set localization helper first.".
    Tarnwell::Language SystemLanguage() const override;
    int DictionaryCount() const override { return static_cast<int>(m_Dictionary.size()); }
    // Null logs "Localization helper is invalid." and is kept anyway.
    void SetLocalizationHelper(std::shared_ptr<ILocalizationHelper> helper) override;
    // Loads the text resource of that name and parses it; the priority and the user data
    // change nothing. A missing resource logs "没有语言配置：{0}".
    void LoadDictionary(const std::string& dictionaryAssetName) override;
    void LoadDictionary(const std::string& dictionaryAssetName, int priority) override;
    void LoadDictionary(const std::string& dictionaryAssetName, const std::any& userData) override;
    void LoadDictionary(const std::string& dictionaryAssetName, int priority,
                        const std::any& userData) override;
    bool ParseDictionary(const std::any& dictionaryData) override;
    bool ParseDictionary(const std::any& dictionaryData, const std::any& userData) override;
    // The entry, or "<NoKey>" and the key.
    std::string GetString(const std::string& key) override;
    // The entry as a composite format; a formatting failure gives "<Error>" with the key, the
    // entry, each argument and the failure's text, comma-separated.
    std::string GetString(const std::string& key, const FormatArg& arg0) override;
    std::string GetString(const std::string& key, const FormatArg& arg0,
                          const FormatArg& arg1) override;
    std::string GetString(const std::string& key, const FormatArg& arg0, const FormatArg& arg1,
                          const FormatArg& arg2) override;
    std::string GetString(const std::string& key, const std::vector<FormatArg>& args) override;
    bool HasRawString(const std::string& key) const override;
    std::string GetRawString(const std::string& key) override;
    // False for a key already present (or empty).
    bool AddRawString(const std::string& key, const std::string& value) override;
    bool RemoveRawString(const std::string& key) override;
    void RemoveAllRawStrings() override;

  private:
    const std::string* entry(const std::string& key) const;
    std::string formatted(const std::string& key, const std::vector<FormatArg>& args);

    std::unordered_map<std::string, std::string> m_Dictionary;
    std::shared_ptr<ILocalizationHelper> m_LocalizationHelper;
    Tarnwell::Language m_Language = Tarnwell::Language::Unspecified;
};

}  // namespace Tarnwell
