/*
 * Maps the device language onto the framework's languages and turns dictionary text into key and
 * value pairs. The default helper reads tab-separated lines; the XML helper replaces that reader
 * and inherits the rest. Neither stores strings: each pair goes through AddRawString to the
 * manager set by SetManager, and a refused pair stops the reading. A text with the same keys can
 * therefore be read again only after the manager's dictionary has been cleared.
 */
#include "framework/LocalizationHelper.h"

#include <pugixml.hpp>
#include <stdexcept>

#include "framework/LocalizationManager.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Enums.h"
#include "platform/core/TextAsset.h"
#include "platform/device/Device.h"

namespace Tarnwell {

using engine::SystemLanguage;

Language DefaultLocalizationHelper::SystemLanguage() const {
    auto language = engine::Device::systemLanguage();
    int value = static_cast<int>(language);
    // This test has to come before the comparisons, as a number outside the list would otherwise
    // fall through to English. Unknown is taken as the highest value, so a value added after it
    // would give Unspecified.
    if (value < 0 || value > static_cast<int>(SystemLanguage::Unknown))
        return Language::Unspecified;
    if (language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified)
        return Language::ChineseSimplified;
    return Language::English;
}

// The type must match exactly: a C string gives null here, which is why the manager converts it
// first. The pointer leads into the data and is good only as long as that is unchanged.
const std::string* DefaultLocalizationHelper::textOf(const std::any& data) {
    return std::any_cast<std::string>(&data);
}

bool DefaultLocalizationHelper::AddRawString(const std::string& key, const std::string& value) {
    // A missing manager looks like a refused key to the readers, so they stop at their first
    // entry.
    if (!m_LocalizationManager) return false;
    return m_LocalizationManager->AddRawString(key, value);
}

bool DefaultLocalizationHelper::ParseDictionary(const std::any& dictionaryData, const std::any&) {
    const std::string* text = textOf(dictionaryData);
    if (!text) {
        engine::Log::Warning("Can not parse dictionary data which type '" +
                             engine::demangledName(dictionaryData.type()) + "' is invalid.");
        return false;
    }
    // Blank lines and lines starting with # are skipped. A line with "ok", a tab and "OK" stores
    // "OK" under "ok"; a third column would be ignored.
    for (const std::string& raw : engine::Split(*text, '\n')) {
        std::string line = engine::Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        auto parts = engine::Split(line, '\t');
        // The size is tested first so that parts[1] is read only when it exists.
        if (parts.size() < 2 || !AddRawString(parts[0], parts[1])) {
            engine::Log::Warning("Can not add raw string with key '" + parts[0] +
                                 "' which may be invalid or duplicate.");
            return false;
        }
    }
    return true;
}

void DefaultLocalizationHelper::ReleaseDictionaryAsset(engine::Object* dictionaryAsset) {
    // Text resources stay cached with the engine; nothing else is a dictionary.
    if (dynamic_cast<engine::TextAsset*>(dictionaryAsset)) return;
    engine::Log::Error("The released resource '" +
                       std::string(dictionaryAsset ? dictionaryAsset->name() : "") +
                       "' is empty.");
}

void DefaultLocalizationHelper::LoadDictionary(std::string_view, std::string_view,
                                               engine::Object* dictionaryObject,
                                               const std::any& userData) {
    auto* text = dynamic_cast<engine::TextAsset*>(dictionaryObject);
    if (!text) {
        engine::Log::Warning("Dictionary object '" +
                             std::string(dictionaryObject ? dictionaryObject->name() : "") +
                             "' is invalid.");
        return;
    }
    // Goes through the manager and not straight to this object's reader, so the manager's
    // exception handling applies. The manager then calls the reader of its installed helper.
    if (m_LocalizationManager) m_LocalizationManager->ParseDictionary(text->text(), userData);
}

bool XmlLocalizationHelper::ParseDictionary(const std::any& dictionaryData, const std::any&) {
    const std::string* text = textOf(dictionaryData);
    if (!text) {
        engine::Log::Warning("Can not parse dictionary data which type '" +
                             engine::demangledName(dictionaryData.type()) + "' is invalid.");
        return false;
    }
    try {
        pugi::xml_document doc;
        pugi::xml_parse_result parsed =
            doc.load_buffer(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8);
        // The exceptions thrown in this block are caught at its end and become a warning and a
        // false result.
        if (!parsed)
            throw std::runtime_error(std::string(parsed.description()) + " at offset " +
                                     std::to_string(parsed.offset));
        pugi::xml_node root = doc.document_element();
        if (std::string_view(root.name()) != "Dictionaries")
            throw std::runtime_error("the first element is not 'Dictionaries'");
        // The section is chosen by the registered enum name, so renaming a language there also
        // changes which Language attribute is matched.
        std::string language =
            engine::EnumNames<Language>::name(m_LocalizationManager ? m_LocalizationManager->Language()
                                                                    : Language::Unspecified);
        for (pugi::xml_node dictionary : root.children("Dictionary")) {
            // The comparison is exact, including case. Several sections of the same language are
            // all read, and a file with none for it still succeeds with nothing added.
            if (language != dictionary.attribute("Language").value()) continue;
            for (pugi::xml_node entry : dictionary.children("String")) {
                pugi::xml_attribute key = entry.attribute("Key");
                pugi::xml_attribute value = entry.attribute("Value");
                // An empty Value is accepted, because only a missing attribute fails this test.
                if (key && !value)
                    throw std::runtime_error(std::string("the string '") + key.value() +
                                             "' has no Value");
                // The key is tested first, so an entry without one never reaches the manager; its
                // warning shows an empty key.
                if (!key || !AddRawString(key.value(), value.value())) {
                    engine::Log::Warning(std::string("Can not add raw string with key '") +
                                         key.value() + "' which may be invalid or duplicate.");
                    return false;
                }
            }
        }
        return true;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Can not parse dictionary data with exception '") +
                             e.what() + "'.");
        return false;
    }
}

}  // namespace Tarnwell
