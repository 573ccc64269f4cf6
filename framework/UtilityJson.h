#pragma once
// The framework's JSON facade over a replaceable helper. Objects map to JSON through the
// JSON library's to_json / from_json for their type (NLOHMANN_DEFINE_TYPE_* for plain records).
// Every failure comes out as GameFrameworkException with the facade's own text.
#include <any>
#include <cstdint>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/GameFrameworkException.h"

namespace Tarnwell::Utility::Json {

class IJsonHelper {
  public:
    virtual ~IJsonHelper() = default;
    // A value tree as JSON text.
    virtual std::string ToJson(const nlohmann::json& obj) = 0;
    // JSON text as a value tree, which ToObject<T> maps onto a T.
    virtual nlohmann::json ToObject(std::string_view json) = 0;
    // JSON text as an object of a type known only at run time.
    virtual std::any ToObject(const std::type_info& objectType, std::string_view json) = 0;
};

void SetJsonHelper(std::shared_ptr<IJsonHelper> jsonHelper);
IJsonHelper* JsonHelper();

namespace detail {
[[noreturn]] void noHelper();
[[noreturn]] void wrapToJson();    // from inside a catch block
[[noreturn]] void wrapToObject();  // from inside a catch block
}  // namespace detail

template <class T>
std::string ToJson(const T& obj) {
    IJsonHelper* helper = JsonHelper();
    if (!helper) detail::noHelper();
    try {
        nlohmann::json tree = obj;
        return helper->ToJson(tree);
    } catch (const GameFrameworkException&) {
        throw;
    } catch (...) {
        detail::wrapToJson();
    }
}

template <class T>
std::vector<std::uint8_t> ToJsonData(const T& obj) {
    std::string text = ToJson(obj);
    return {text.begin(), text.end()};
}

template <class T>
T ToObject(std::string_view json) {
    IJsonHelper* helper = JsonHelper();
    if (!helper) detail::noHelper();
    try {
        return helper->ToObject(json).template get<T>();
    } catch (const GameFrameworkException&) {
        throw;
    } catch (...) {
        detail::wrapToObject();
    }
}

template <class T>
T ToObject(const std::vector<std::uint8_t>& jsonData) {
    return ToObject<T>(std::string_view(reinterpret_cast<const char*>(jsonData.data()),
                                        jsonData.size()));
}

// A null type throws "Object type is invalid.".
std::any ToObject(const std::type_info* objectType, std::string_view json);
std::any ToObject(const std::type_info* objectType, const std::vector<std::uint8_t>& jsonData);

}  // namespace Tarnwell::Utility::Json

namespace Tarnwell {

// The helper BaseComponent installs: writes and reads value trees with the JSON library.
// Reading refuses text nested deeper than kMaxDepth levels; the by-type read is not
// supported and throws.
class DefaultJsonHelper : public Utility::Json::IJsonHelper {
  public:
    static constexpr int kMaxDepth = 64;
    std::string ToJson(const nlohmann::json& obj) override;
    nlohmann::json ToObject(std::string_view json) override;
    std::any ToObject(const std::type_info& objectType, std::string_view json) override;
};

// What the platform raises for an operation a class does not offer.
class NotSupportedError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

}  // namespace Tarnwell
