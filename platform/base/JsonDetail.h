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

inline JsonValue wrap(nlohmann::ordered_json document) {
    auto doc = std::make_shared<const nlohmann::ordered_json>(std::move(document));
    const void* node = doc.get();
    return JsonValue(std::shared_ptr<const void>(doc), node);
}

}  // namespace engine::jsondetail
