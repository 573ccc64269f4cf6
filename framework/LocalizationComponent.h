#pragma once
// The localisation service (GameEntry::Localization): picks the language at start (the host
// SDK's, else the player's stored choice or the system's), loads the "Default" dictionary of
// that language and serves its strings. Its start also starts the advert service.
#include <any>
#include <string>
#include <vector>

#include "framework/ComponentBase.h"
#include "framework/Language.h"
#include "framework/LocalizationManager.h"

namespace engine {
class Sprite;
}

namespace Tarnwell {

class BaseComponent;

class LocalizationComponent : public ComponentBase {
  public:
    using Base = ComponentBase;
    using FormatArg = Utility::Text::FormatArg;
    static void Reflect(engine::ClassBuilder<LocalizationComponent>& b);

    static constexpr int DefaultPriority = 0;
    // The stored int that keeps the player's choice.
    static constexpr const char* kLanguageKey = "App_Language5";
    // The dictionary every start loads.
    static constexpr const char* kDefaultDictionary = "Default";

    // Editor-set: read and write the player's choice under "App_Language5".
    bool m_SaveLanguage = false;

    Tarnwell::Language Language() const;
    void SetLanguage(Tarnwell::Language language);
    Tarnwell::Language SystemLanguage() const;
    int DictionaryCount() const;
    bool SaveLanguage() const { return m_SaveLanguage; }
    // Whether the app may change the language (decided at start).
    bool AllowSetLanguage() const { return m_AllowSetLanguage; }
    void SetAllowSetLanguage(bool allow) { m_AllowSetLanguage = allow; }

    // An empty name logs "Dictionary name is invalid."; the priority and the user data change
    // nothing.
    void LoadDictionary(const std::string& dictionaryName, const std::string& dictionaryAssetName,
                        int priority = DefaultPriority, const std::any& userData = {});
    bool ParseDictionary(const std::any& dictionaryData, const std::any& userData = {});
    std::string GetString(const std::string& key);
    std::string GetString(const std::string& key, const FormatArg& arg0);
    std::string GetString(const std::string& key, const FormatArg& arg0, const FormatArg& arg1);
    std::string GetString(const std::string& key, const FormatArg& arg0, const FormatArg& arg1,
                          const FormatArg& arg2);
    std::string GetString(const std::string& key, const std::vector<FormatArg>& args);
    bool HasRawString(const std::string& key) const;
    std::string GetRawString(const std::string& key);
    bool RemoveRawString(const std::string& key);
    void RemoveAllRawStrings();
    // The sprite "UiSprite/<language>/<assetName>", or null.
    engine::Sprite* GetUiSprite(const std::string& assetName);
    // Sets and (with m_SaveLanguage) stores the language, reloads the dictionary and loads
    // the game's first scene (build index 1) again.
    void ChangeLanguage(Tarnwell::Language language);
    // Called by buttons with the language's number.
    void ChangeLanguageTo(int language);

    LocalizationManager* Manager() const { return m_LocalizationManager.get(); }

    void Awake() override;
    void Start() override;

  private:
    void StartAdService();
    Tarnwell::Language AppLanguage();
    void SetLanguagePlayerSelected();
    void SetLanguageSystem(BaseComponent& baseComponent);

    engine::Handle<LocalizationManager> m_LocalizationManager;
    bool m_AllowSetLanguage = false;
};

namespace LocalizationExtension {
// Loads the dictionary at AssetUtility::GetDictionaryAsset(name); an empty name logs the
// warning "Dictionary name is invalid.".
void LoadDictionary(LocalizationComponent& localizationComponent, const std::string& dictionaryName,
                    bool fromBytes, const std::any& userData);
}  // namespace LocalizationExtension

}  // namespace Tarnwell
