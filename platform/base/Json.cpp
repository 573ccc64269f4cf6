#include "platform/base/Json.h"

#include <fstream>
#include <sstream>

#include "platform/base/JsonDetail.h"

namespace engine {

using jsondetail::get;
using nlohmann::ordered_json;

JsonValue::JsonValue() = default;

JsonValue JsonValue::parse(std::string_view text, std::string* error) {
    try {
        return jsondetail::wrap(ordered_json::parse(text.begin(), text.end()));
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return {};
    }
}

JsonValue JsonValue::parseFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return {};
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return parse(buffer.str(), error);
}

bool JsonValue::isNull() const { return !node_ || get(*this)->is_null(); }
bool JsonValue::isObject() const { return node_ && get(*this)->is_object(); }
bool JsonValue::isArray() const { return node_ && get(*this)->is_array(); }
bool JsonValue::isString() const { return node_ && get(*this)->is_string(); }
bool JsonValue::isNumber() const { return node_ && get(*this)->is_number(); }
bool JsonValue::isInteger() const { return node_ && get(*this)->is_number_integer(); }
bool JsonValue::isBool() const { return node_ && get(*this)->is_boolean(); }

bool JsonValue::has(std::string_view key) const { return isObject() && get(*this)->contains(key); }

JsonValue JsonValue::operator[](std::string_view key) const {
    if (!isObject()) return {};
    auto it = get(*this)->find(key);
    if (it == get(*this)->end()) return {};
    return JsonValue(doc_, &*it);
}

JsonValue JsonValue::at(size_t index) const {
    if (!isArray() || index >= get(*this)->size()) return {};
    return JsonValue(doc_, &(*get(*this))[index]);
}

size_t JsonValue::size() const {
    if (isArray() || isObject()) return get(*this)->size();
    return 0;
}

std::vector<std::string> JsonValue::keys() const {
    std::vector<std::string> out;
    if (!isObject()) return out;
    for (auto it = get(*this)->begin(); it != get(*this)->end(); ++it) out.push_back(it.key());
    return out;
}

std::vector<std::pair<std::string_view, JsonValue>> JsonValue::members() const {
    std::vector<std::pair<std::string_view, JsonValue>> out;
    if (!isObject()) return out;
    out.reserve(get(*this)->size());
    for (auto it = get(*this)->begin(); it != get(*this)->end(); ++it)
        out.emplace_back(std::string_view(it.key()), JsonValue(doc_, &*it));
    return out;
}

std::vector<JsonValue> JsonValue::items() const {
    std::vector<JsonValue> out;
    if (!isArray()) return out;
    for (const auto& item : *get(*this)) out.push_back(JsonValue(doc_, &item));
    return out;
}

std::string JsonValue::asString(std::string_view fallback) const {
    return isString() ? get(*this)->get<std::string>() : std::string(fallback);
}
int JsonValue::asInt(int fallback) const {
    if (!isNumber()) return fallback;
    if (get(*this)->is_number_float()) return static_cast<int>(get(*this)->get<double>());
    return get(*this)->get<int>();
}
float JsonValue::asFloat(float fallback) const {
    return isNumber() ? get(*this)->get<float>() : fallback;
}
double JsonValue::asDouble(double fallback) const {
    return isNumber() ? get(*this)->get<double>() : fallback;
}
bool JsonValue::asBool(bool fallback) const {
    return isBool() ? get(*this)->get<bool>() : fallback;
}

std::string JsonValue::getString(std::string_view key, std::string_view fallback) const {
    return (*this)[key].asString(fallback);
}
int JsonValue::getInt(std::string_view key, int fallback) const {
    return (*this)[key].asInt(fallback);
}
float JsonValue::getFloat(std::string_view key, float fallback) const {
    return (*this)[key].asFloat(fallback);
}
bool JsonValue::getBool(std::string_view key, bool fallback) const {
    return (*this)[key].asBool(fallback);
}

std::string JsonValue::dump() const { return node_ ? get(*this)->dump() : "null"; }

}  // namespace engine
