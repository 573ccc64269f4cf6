#pragma once
// Localisation helpers: the system language rule and the dictionary readers.
//  - DefaultLocalizationHelper: the device's language mapped onto Language; hands text
//    resources to the manager;
//  - XmlLocalizationHelper: reads "Dictionaries" XML (see docs/framework.md).
#include <any>
#include <string>
#include <string_view>

#include "framework/Language.h"

namespace engine {
class Object;
}

namespace Tarnwell {

class ILocalizationManager;

class ILocalizationHelper {
  public:
    virtual ~ILocalizationHelper() = default;
    virtual Language SystemLanguage() const = 0;
    virtual bool ParseDictionary(const std::any& dictionaryData, const std::any& userData) = 0;
    virtual void ReleaseDictionaryAsset(engine::Object* dictionaryAsset) = 0;
    virtual void LoadDictionary(std::string_view dictionaryName,
                                std::string_view dictionaryAssetName,
                                engine::Object* dictionaryObject, const std::any& userData) = 0;
};

class LocalizationHelperBase : public ILocalizationHelper {
  public:
    // The manager whose dictionary this helper fills (set when the manager installs it).
    void SetManager(ILocalizationManager* manager) { m_LocalizationManager = manager; }

  protected:
    ILocalizationManager* m_LocalizationManager = nullptr;
};

class DefaultLocalizationHelper : public LocalizationHelperBase {
  public:
    // Chinese and simplified Chinese: ChineseSimplified; any other language of the device's
    // list (traditional Chinese and Unknown included): English; past the list: Unspecified.
    Language SystemLanguage() const override;
    // Reads tab-separated lines "key<TAB>value"; the XML helper replaces it.
    bool ParseDictionary(const std::any& dictionaryData, const std::any& userData) override;
    void ReleaseDictionaryAsset(engine::Object* dictionaryAsset) override;
    void LoadDictionary(std::string_view dictionaryName, std::string_view dictionaryAssetName,
                        engine::Object* dictionaryObject, const std::any& userData) override;

  protected:
    bool AddRawString(const std::string& key, const std::string& value);
    // The text held by dictionary data (a string), or null for anything else.
    static const std::string* textOf(const std::any& data);
};

class XmlLocalizationHelper : public DefaultLocalizationHelper {
  public:
    // Stops at the first entry that cannot be added; entries before it stay.
    bool ParseDictionary(const std::any& dictionaryData, const std::any& userData) override;
};

}  // namespace Tarnwell
