/*
 * Holds the current language and the dictionary of texts by key, and answers lookups from them.
 * Loading fetches a text resource and hands its text to the installed helper, which gives the
 * pairs back one at a time through AddRawString, so a helper must be set before anything is
 * parsed. The string getters share one lookup, and those with arguments share one formatting step.
 * A missing key or a failed format gives marked text in place of an exception.
 */
#include "framework/LocalizationManager.h"

#include "platform/base/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/TextAsset.h"

namespace Tarnwell {

void LocalizationManager::SetLanguage(Tarnwell::Language language) {
    // Unspecified is never stored from here, so the dictionary reader gets a real language name to
    // look for.
    m_Language = language == Tarnwell::Language::Unspecified ? Tarnwell::Language::English
                                                             : language;
}

Tarnwell::Language LocalizationManager::SystemLanguage() const {
    if (!m_LocalizationHelper) {
        engine::Log::Error("You must set localization helper first.");
        return Tarnwell::Language::Unspecified;
    }
    return m_LocalizationHelper->SystemLanguage();
}

// A null helper is logged but still replaces the current one, after which parsing and
// SystemLanguage report an error. The helper gets a plain pointer back to this manager and must
// not use it once the manager is gone.
void LocalizationManager::SetLocalizationHelper(std::shared_ptr<ILocalizationHelper> helper) {
    if (!helper) engine::Log::Error("Localization helper is invalid.");
    if (auto* base = dynamic_cast<LocalizationHelperBase*>(helper.get())) base->SetManager(this);
    m_LocalizationHelper = std::move(helper);
}

void LocalizationManager::LoadDictionary(const std::string& dictionaryAssetName) {
    LoadDictionary(dictionaryAssetName, 0, std::any());
}
void LocalizationManager::LoadDictionary(const std::string& dictionaryAssetName, int priority) {
    LoadDictionary(dictionaryAssetName, priority, std::any());
}
// An int as second argument picks the priority overload, since that match beats a conversion to
// std::any. User data that is an int therefore needs the form with three arguments.
void LocalizationManager::LoadDictionary(const std::string& dictionaryAssetName,
                                         const std::any& userData) {
    LoadDictionary(dictionaryAssetName, 0, userData);
}

// The shorter overloads end here. The priority has no name because it is not used.
void LocalizationManager::LoadDictionary(const std::string& dictionaryAssetName, int,
                                         const std::any& userData) {
    auto* asset = engine::Resources::Load<engine::TextAsset>(dictionaryAssetName);
    if (!asset) {
        engine::Log::Error("没有语言配置：" + dictionaryAssetName);
        return;
    }
    // Success is logged only after a full parse; when the helper stops early, the pairs it had
    // already added stay in the dictionary.
    if (ParseDictionary(asset->text(), userData))
        engine::Log::Info("解析语言配置" + dictionaryAssetName + "成功.");
}

bool LocalizationManager::ParseDictionary(const std::any& dictionaryData) {
    return ParseDictionary(dictionaryData, std::any());
}

bool LocalizationManager::ParseDictionary(const std::any& dictionaryData,
                                          const std::any& userData) {
    if (!m_LocalizationHelper) {
        engine::Log::Error("You must set localization helper first.");
        return false;
    }
    // Text arrives as std::string; a C string is text too.
    std::any data = dictionaryData;
    // The helpers accept only std::string, so a C string is copied into one, and a null pointer
    // becomes empty text.
    if (auto* c = std::any_cast<const char*>(&dictionaryData)) data = std::string(*c ? *c : "");
    try {
        return m_LocalizationHelper->ParseDictionary(data, userData);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Can not parse dictionary with exception '") + e.what() +
                           "'.");
        return false;
    }
}

// Gives a pointer into the dictionary, to be used before that entry is removed. An empty key is
// logged and then not found, because AddRawString does not store one.
const std::string* LocalizationManager::entry(const std::string& key) const {
    if (key.empty()) engine::Log::Error("Key is invalid.");
    auto it = m_Dictionary.find(key);
    return it == m_Dictionary.end() ? nullptr : &it->second;
}

std::string LocalizationManager::GetString(const std::string& key) {
    const std::string* value = entry(key);
    return value ? *value : "<NoKey>" + key;
}

// With the text "Hi {0}" and the argument 5 the result is "Hi 5". When formatting throws, the
// caller gets the Error marker and then the key, the raw text, the arguments and the reason,
// separated by commas.
std::string LocalizationManager::formatted(const std::string& key,
                                           const std::vector<FormatArg>& args) {
    const std::string* value = entry(key);
    if (!value) return "<NoKey>" + key;
    try {
        return Utility::Text::Format(*value, args);
    } catch (const std::exception& e) {
        std::string out = "<Error>" + key + "," + *value;
        for (const FormatArg& a : args) {
            std::string text;
            // An argument may itself fail to turn into text. It then leaves an empty place between
            // commas, so the later arguments keep their positions.
            try {
                text = a.toString();
            } catch (const std::exception&) {
            }
            out += "," + text;
        }
        return out + "," + e.what();
    }
}

std::string LocalizationManager::GetString(const std::string& key, const FormatArg& arg0) {
    return formatted(key, {arg0});
}
std::string LocalizationManager::GetString(const std::string& key, const FormatArg& arg0,
                                           const FormatArg& arg1) {
    return formatted(key, {arg0, arg1});
}
std::string LocalizationManager::GetString(const std::string& key, const FormatArg& arg0,
                                           const FormatArg& arg1, const FormatArg& arg2) {
    return formatted(key, {arg0, arg1, arg2});
}
std::string LocalizationManager::GetString(const std::string& key,
                                           const std::vector<FormatArg>& args) {
    return formatted(key, args);
}

bool LocalizationManager::HasRawString(const std::string& key) const {
    // An empty key is reported, yet the answer is still a plain false.
    if (key.empty()) engine::Log::Error("Key is invalid.");
    return m_Dictionary.count(key) > 0;
}

// Same result as GetString with the key alone: neither replaces placeholders such as {0}.
std::string LocalizationManager::GetRawString(const std::string& key) {
    const std::string* value = entry(key);
    return value ? *value : "<NoKey>" + key;
}

bool LocalizationManager::AddRawString(const std::string& key, const std::string& value) {
    if (key.empty()) return false;
    // The first text wins: adding "ok" as "OK" and then as "Fine" returns false the second time
    // and keeps "OK". The readers rely on this result to notice duplicates.
    return m_Dictionary.emplace(key, value).second;
}

bool LocalizationManager::RemoveRawString(const std::string& key) {
    return m_Dictionary.erase(key) > 0;
}

// The language and the helper stay, so a new dictionary can be parsed straight afterwards.
void LocalizationManager::RemoveAllRawStrings() { m_Dictionary.clear(); }

}  // namespace Tarnwell

ENGINE_REGISTER(Tarnwell::LocalizationManager);
