#pragma once
// Platform-internal bridge between JsonValue and the JSON library. Include only in
// platform .cpp files.
#include <nlohmann/json.hpp>

#include "platform/base/Json.h"

namespace engine::jsondetail {

inline const nlohmann::ordered_json* get(const JsonValue& v) {
    return static_cast<const nlohmann::ordered_json*>(v.node());
}

inline JsonValue wrap(nlohmann::ordered_json document) {
    auto doc = std::make_shared<const nlohmann::ordered_json>(std::move(document));
    const void* node = doc.get();
    return JsonValue(std::shared_ptr<const void>(doc), node);
}

}  // namespace engine::jsondetail
