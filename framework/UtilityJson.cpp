/*
 * Routes JSON conversion through one installed helper and supplies the default helper built on the
 * JSON library. A facade call looks the helper up, fails when none is set, and turns foreign
 * exceptions into GameFrameworkException, passing the original along. SetJsonHelper must therefore
 * run before the first conversion. The default helper measures nesting before it parses.
 */
#include "framework/UtilityJson.h"

#include "platform/core/Engine.h"

namespace Tarnwell::Utility::Json {

namespace {
std::shared_ptr<IJsonHelper>& helper() {
    static std::shared_ptr<IJsonHelper> installed;
    return installed;
}
// The callback drops the installed helper; once it has run, conversions throw "JSON helper is
// invalid." until SetJsonHelper is called again.
const engine::StaticReset reset("Tarnwell::Utility::Json", [] { helper().reset(); });

// Rethrows the exception being handled to read its text. With none active the bare throw would end
// the program, so the wrap functions below share that precondition.
std::string currentMessage() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

void SetJsonHelper(std::shared_ptr<IJsonHelper> jsonHelper) { helper() = std::move(jsonHelper); }
IJsonHelper* JsonHelper() { return helper().get(); }

namespace detail {
void noHelper() { throw GameFrameworkException("JSON helper is invalid."); }
void wrapToJson() {
    throw GameFrameworkException("Can not convert to JSON with exception '" + currentMessage() +
                                     "'.",
                                 std::current_exception());
}
void wrapToObject() {
    throw GameFrameworkException("Can not convert to object with exception '" +
                                     currentMessage() + "'.",
                                 std::current_exception());
}
}  // namespace detail

std::any ToObject(const std::type_info* objectType, std::string_view json) {
    IJsonHelper* h = JsonHelper();
    if (!h) detail::noHelper();
    if (!objectType) throw GameFrameworkException("Object type is invalid.");
    try {
        return h->ToObject(*objectType, json);
    } catch (const GameFrameworkException&) {
        // Already worded for callers, so it passes unchanged; the next catch would put one message
        // inside another.
        throw;
    } catch (...) {
        detail::wrapToObject();
    }
}

std::any ToObject(const std::type_info* objectType, const std::vector<std::uint8_t>& jsonData) {
    return ToObject(objectType, std::string_view(reinterpret_cast<const char*>(jsonData.data()),
                                                 jsonData.size()));
}

}  // namespace Tarnwell::Utility::Json

namespace Tarnwell {

namespace {
// Deepest nesting of arrays and objects, strings skipped; stops counting past `limit`.
int nestingDepth(std::string_view text, int limit) {
    // For [{"a":"[["}] depth goes to 1, then 2, and the brackets inside the string are skipped, so
    // the result is 2. Stray closers can take depth below zero; the parser rejects such text
    // afterwards.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}
}  // namespace

std::string DefaultJsonHelper::ToJson(const nlohmann::json& obj) { return obj.dump(); }

nlohmann::json DefaultJsonHelper::ToObject(std::string_view json) {
    // Text 64 levels deep passes and 65 throws, before the parser builds any tree. The facade
    // wraps this error like a parse error.
    if (nestingDepth(json, kMaxDepth) > kMaxDepth)
        throw std::runtime_error("JSON nested deeper than " + std::to_string(kMaxDepth) +
                                 " levels");
    return nlohmann::json::parse(json);
}

std::any DefaultJsonHelper::ToObject(const std::type_info&, std::string_view) {
    throw NotSupportedError("ToObject(Type objectType, string json)");
}

}  // namespace Tarnwell
