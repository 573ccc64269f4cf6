#pragma once
// Platform-internal bridge between JsonValue and the JSON library. Include only in
// platform .cpp files.
#include <nlohmann/json.hpp>

#include "platform/base/Json.h"

namespace engine::jsondetail {

inline const nlohmann::ordered_json* get(const JsonValue& v) {
    return static_cast<const nlohmann::ordered_json*>(v.node());
}

// Reads a whole document the common way (ASCII and UTF-8 text, the usual escapes, numbers
// that fit their type) into `out`, giving exactly the document the JSON library makes of it.
// False for anything else (a syntax error, a \u escape, a number out of range, a byte order
// mark, deep nesting): the library then reads the text, with its own error messages.
bool readCommon(std::string_view text, nlohmann::ordered_json& out);

// One item of a manifest's "entries" list, found without making a document.
struct ManifestItem {
    enum class Kind { Name, Inline, Other } kind = Kind::Other;
    std::string name;       // a Name's text, or an Inline object's "name"
    std::string_view text;  // an Inline object's own text (a view of the manifest's)
};
// Reads a manifest in the common forms (as readCommon takes them) and lists the items of its
// "entries" array as the document would give them: a string is a Name, an object whose
// "name" is a string an Inline entry, anything else Other. `hasEntries` is false when the
// document is not an object or its "entries" is not an array. False for text readCommon
// would not take: the caller then reads the manifest whole.
bool skimManifest(std::string_view text, std::vector<ManifestItem>& items, bool& hasEntries);

inline JsonValue wrap(nlohmann::ordered_json document) {
    auto doc = std::make_shared<const nlohmann::ordered_json>(std::move(document));
    const void* node = doc.get();
    return JsonValue(std::shared_ptr<const void>(doc), node);
}

}  // namespace engine::jsondetail
