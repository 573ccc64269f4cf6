/*
 * Chooses the running language and passes string requests to a LocalizationManager that it adds to
 * its own game object. Awake creates the manager; Start then gives it the XML helper, starts the
 * advert service, settles the language and loads the default dictionary. That order matters:
 * choosing the language may need the helper and the advert service, and the dictionary reader
 * needs the language. ChangeLanguage later sets a new language, loads the dictionary again and
 * reloads the scene. Without a manager, queries give neutral answers.
 */
#include "framework/LocalizationComponent.h"

#include "framework/AssetUtility.h"
#include "framework/BaseComponent.h"
#include "framework/EnumUtility.h"
#include "framework/GameEntry.h"
#include "framework/IAppLanguageSource.h"
#include "framework/SettingComponent.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/render/Texture.h"

namespace Tarnwell {

using Utility::Text::Format;

void LocalizationComponent::Reflect(engine::ClassBuilder<LocalizationComponent>& b) {
    b.field("m_SaveLanguage", &LocalizationComponent::m_SaveLanguage);
    // The name ChangeLanguage is bound to the int form, so a call by name passes a number: 1 gives
    // ChineseSimplified, 2 gives English.
    b.method("ChangeLanguage", &LocalizationComponent::ChangeLanguageTo);
}

// Unspecified stands here for a missing manager, as before Awake; the manager's own setter turns
// Unspecified into English.
Language LocalizationComponent::Language() const {
    LocalizationManager* m = m_LocalizationManager.get();
    return m ? m->Language() : Tarnwell::Language::Unspecified;
}

// Changes only the value the manager holds. Strings already loaded stay in the old language until
// the dictionary is cleared and loaded again, as ChangeLanguage does.
void LocalizationComponent::SetLanguage(Tarnwell::Language language) {
    if (LocalizationManager* m = m_LocalizationManager.get()) m->SetLanguage(language);
}

Language LocalizationComponent::SystemLanguage() const {
    LocalizationManager* m = m_LocalizationManager.get();
    return m ? m->SystemLanguage() : Tarnwell::Language::Unspecified;
}

int LocalizationComponent::DictionaryCount() const {
    LocalizationManager* m = m_LocalizationManager.get();
    return m ? m->DictionaryCount() : 0;
}

void LocalizationComponent::LoadDictionary(const std::string& dictionaryName,
                                           const std::string& dictionaryAssetName, int priority,
                                           const std::any& userData) {
    // Only the dictionary name is tested here. The asset name alone decides what is loaded, and
    // the manager logs an asset that is not found.
    if (dictionaryName.empty()) {
        engine::Log::Error("Dictionary name is invalid.");
        return;
    }
    if (LocalizationManager* m = m_LocalizationManager.get())
        m->LoadDictionary(dictionaryAssetName, priority, userData);
}

bool LocalizationComponent::ParseDictionary(const std::any& dictionaryData,
                                            const std::any& userData) {
    LocalizationManager* m = m_LocalizationManager.get();
    return m && m->ParseDictionary(dictionaryData, userData);
}

// Without a manager the string getters answer as the manager does for an unknown key: the NoKey
// marker followed by the key, so a caller still has text to show.
std::string LocalizationComponent::GetString(const std::string& key) {
    LocalizationManager* m = m_LocalizationManager.get();
    return m ? m->GetString(key) : "<NoKey>" + key;
}
std::string LocalizationComponent::GetString(const std::string& key, const FormatArg& arg0) {
    LocalizationManager* m = m_LocalizationManager.get();
    return m ? m->GetString(key, arg0) : "<NoKey>" + key;
}
std::string LocalizationComponent::GetString(const std::string& key, const FormatArg& arg0,
                                             const FormatArg& arg1) {
    LocalizationManager* m = m_LocalizationManager.get();
    return m ? m->GetString(key, arg0, arg1) : "<NoKey>" + key;
}
std::string LocalizationComponent::GetString(const std::string& key, const FormatArg& arg0,
                                             const FormatArg& arg1, const FormatArg& arg2) {
    LocalizationManager* m = m_LocalizationManager.get();
    return m ? m->GetString(key, arg0, arg1, arg2) : "<NoKey>" + key;
}
std::string LocalizationComponent::GetString(const std::string& key,
                                             const std::vector<FormatArg>& args) {
    LocalizationManager* m = m_LocalizationManager.get();
    return m ? m->GetString(key, args) : "<NoKey>" + key;
}
bool LocalizationComponent::HasRawString(const std::string& key) const {
    LocalizationManager* m = m_LocalizationManager.get();
    return m && m->HasRawString(key);
}
std::string LocalizationComponent::GetRawString(const std::string& key) {
    LocalizationManager* m = m_LocalizationManager.get();
    return m ? m->GetRawString(key) : "<NoKey>" + key;
}
bool LocalizationComponent::RemoveRawString(const std::string& key) {
    LocalizationManager* m = m_LocalizationManager.get();
    return m && m->RemoveRawString(key);
}
void LocalizationComponent::RemoveAllRawStrings() {
    if (LocalizationManager* m = m_LocalizationManager.get()) m->RemoveAllRawStrings();
}

engine::Sprite* LocalizationComponent::GetUiSprite(const std::string& assetName) {
    return engine::Resources::Load<engine::Sprite>(AssetUtility::GetUiSpriteAsset(assetName));
}

void LocalizationComponent::Awake() {
    // Start and the string getters work through this handle, so the manager has to be added before
    // them.
    m_LocalizationManager = gameObject()->addComponent<LocalizationManager>();
    if (!m_LocalizationManager) engine::Log::Error("Localization manager is invalid.");
}

void LocalizationComponent::StartAdService() {
    ComponentBase* ad = GameEntry::AdService();
    if (!ad) {
        engine::Log::Info("GameEntry.Ad is not there: the advert service is not started.");
        return;
    }
    // Init is called by name through the engine, so no advert service type is needed here.
    engine::Engine::current().callMethod(*ad, "Init", {});
}

Language LocalizationComponent::AppLanguage() {
    // The cast gives null both for a missing service and for one without this interface. Either
    // way the answer is Unspecified, which Start reads as no opinion.
    if (auto* source = dynamic_cast<IAppLanguageSource*>(GameEntry::AdService()))
        return source->GetAppLanguage();
    return Tarnwell::Language::Unspecified;
}

void LocalizationComponent::Start() {
    // Without the base component the whole start is dropped: no helper, no advert service and no
    // dictionary.
    BaseComponent* base = GameEntry::GetGfComponent<BaseComponent>();
    if (!base) {
        engine::Log::Error("Base component is invalid.");
        return;
    }
    LocalizationManager* manager = m_LocalizationManager.get();
    if (!manager) return;
    // Comes before any language or dictionary work, because the manager's SystemLanguage and
    // ParseDictionary log an error and give up while no helper is set.
    manager->SetLocalizationHelper(std::make_shared<XmlLocalizationHelper>());

    engine::Log::Info(Format("!Editor模式，初始化AD模块：{0}", Tarnwell::Language::Unspecified));
    StartAdService();
    Tarnwell::Language app = AppLanguage();
    engine::Log::Info(Format("!Editor模式，设置语言为：{0}", app));
    // A language named by the host SDK wins over the stored choice and the system's. The flag only
    // informs callers through AllowSetLanguage; SetLanguage and ChangeLanguage do not test it.
    if (app == Tarnwell::Language::ChineseSimplified || app == Tarnwell::Language::English) {
        m_AllowSetLanguage = false;
        engine::Log::Info(Format("设置语言设置权限为:{0}", m_AllowSetLanguage));
        manager->SetLanguage(app);
    } else {
        m_AllowSetLanguage = true;
        engine::Log::Info(Format("设置语言设置权限为:{0}", m_AllowSetLanguage));
        if (m_SaveLanguage)
            SetLanguagePlayerSelected();
        else
            SetLanguageSystem(*base);
    }
    engine::Log::Info(Format("当前设置的语言是：{0}", manager->Language()));
    // Comes last, because the XML reader takes only the sections of the language the manager holds
    // at this moment.
    LocalizationExtension::LoadDictionary(*this, kDefaultDictionary, false, {});
}

// A stored 2 gives English. With nothing stored, or no setting component, the number is 0, which
// is Unspecified, so the system language is used: a device set to Chinese then gives
// ChineseSimplified. The log shows the number beside the final language, so 0 next to English
// tells of this fallback.
void LocalizationComponent::SetLanguagePlayerSelected() {
    SettingComponent* setting = GameEntry::Setting();
    int stored = setting ? setting->GetInt(kLanguageKey, 0) : 0;
    Tarnwell::Language language = EnumUtility::IntConvertToEnum<Tarnwell::Language>(stored);
    if (language == Tarnwell::Language::Unspecified) language = SystemLanguage();
    SetLanguage(language);
    engine::Log::Info(
        Format("根据玩家选择配置语言,语言序号：{0}，语言种类：{1}", stored, language));
}

void LocalizationComponent::SetLanguageSystem(BaseComponent& baseComponent) {
    // An editor language other than Unspecified goes before the device's language; no stored
    // choice is read on this path.
    Tarnwell::Language language = baseComponent.EditorLanguage();
    if (language == Tarnwell::Language::Unspecified) language = SystemLanguage();
    SetLanguage(language);
    engine::Log::Info("系统默认配置语言");
}

void LocalizationComponent::ChangeLanguage(Tarnwell::Language language) {
    // The component is only tested for, not used: without it the change is refused before anything
    // has been touched.
    if (!GameEntry::GetGfComponent<BaseComponent>()) {
        engine::Log::Error("Base component is invalid.");
        return;
    }
    SetLanguage(language);
    // SetLanguagePlayerSelected reads this number back at a later start.
    if (m_SaveLanguage)
        if (SettingComponent* setting = GameEntry::Setting())
            setting->SetInt(kLanguageKey, EnumUtility::EnumConvertToInt(language));
    engine::Log::Info(Format("当前设置的语言是：{0}", Language()));
    // The old entries have to go before the load, since the dictionary refuses a key it already
    // holds and the first shared key would end the reading. The language is set earlier because
    // the reader selects sections by it.
    RemoveAllRawStrings();
    LocalizationExtension::LoadDictionary(*this, kDefaultDictionary, false, {});
    // Reloading comes last so that objects of the new scene find the new strings.
    engine::SceneManager::LoadScene(1);
}

void LocalizationComponent::ChangeLanguageTo(int language) {
    // A number outside the list is Unspecified, which stands for English.
    ChangeLanguage(EnumUtility::IntConvertToEnum<Tarnwell::Language>(language));
}

namespace LocalizationExtension {
// Start and ChangeLanguage both load through here. The short name becomes an asset path, and
// fromBytes plays a part only in building that path.
void LoadDictionary(LocalizationComponent& localizationComponent,
                    const std::string& dictionaryName, bool fromBytes, const std::any& userData) {
    if (dictionaryName.empty()) {
        engine::Log::Warning("Dictionary name is invalid.");
        return;
    }
    localizationComponent.LoadDictionary(
        dictionaryName, AssetUtility::GetDictionaryAsset(dictionaryName, fromBytes),
        LocalizationComponent::DefaultPriority, userData);
}
}  // namespace LocalizationExtension

}  // namespace Tarnwell

ENGINE_REGISTER(Tarnwell::LocalizationComponent);
