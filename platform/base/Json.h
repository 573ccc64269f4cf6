#pragma once
// Read-only view of parsed JSON content (assets, controllers, scripts). Accessors
// never throw: a missing key or a value of another kind gives the fallback, so
// content loaders can check and log instead of crashing.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class JsonValue {
  public:
    JsonValue();  // null
    // Parses text; on a syntax error returns null and sets `error` when given.
    static JsonValue parse(std::string_view text, std::string* error = nullptr);
    static JsonValue parseFile(const std::string& path, std::string* error = nullptr);

    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    bool isString() const;
    bool isNumber() const;
    bool isInteger() const;
    bool isBool() const;

    bool has(std::string_view key) const;
    JsonValue operator[](std::string_view key) const;  // null when absent
    JsonValue at(size_t index) const;                  // null when out of range
    size_t size() const;                               // array or object size
    std::vector<std::string> keys() const;             // object keys in file order
    std::vector<JsonValue> items() const;              // array elements
    // Object members in file order; the keys view this document (valid while it lives).
    std::vector<std::pair<std::string_view, JsonValue>> members() const;

    std::string asString(std::string_view fallback = "") const;
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0.0f) const;
    double asDouble(double fallback = 0.0) const;
    bool asBool(bool fallback = false) const;

    std::string getString(std::string_view key, std::string_view fallback = "") const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    bool getBool(std::string_view key, bool fallback = false) const;

    std::string dump() const;  // compact text

    // For platform code that needs the underlying document (platform/base/JsonDetail.h).
    const void* node() const { return node_; }
    JsonValue(std::shared_ptr<const void> doc, const void* node)
        : doc_(std::move(doc)), node_(node) {}

  private:
    std::shared_ptr<const void> doc_;
    const void* node_ = nullptr;
};

}  // namespace engine
