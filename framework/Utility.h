#pragma once
// Static helpers the framework's services share: composite formatting, timer conversions,
// the play-time service's addresses. The JSON facade is in UtilityJson.h.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/Enums.h"

namespace Tarnwell::Utility {

namespace Text {

// A formatting failure: a broken placeholder, an index past the arguments, an unknown
// format specifier. Its text reads as the platform's formatter words it.
class FormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One argument of a composite format: a number, a bool, a text, an enum (by its name), or
// nothing (prints empty).
class FormatArg {
  public:
    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool v) : value_(v) {}
    FormatArg(int v) : value_(static_cast<long long>(v)) {}
    FormatArg(long v) : value_(static_cast<long long>(v)) {}
    FormatArg(long long v) : value_(v) {}
    FormatArg(unsigned v) : value_(static_cast<long long>(v)) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(const char* v) {
        if (v) value_ = std::string(v);
    }
    FormatArg(std::string_view v) : value_(std::string(v)) {}
    FormatArg(const std::string& v) : value_(v) {}
    template <class E>
    requires std::is_enum_v<E> FormatArg(E v) {
        std::string name = engine::EnumNames<E>::name(v);
        if (name.empty())
            value_ = static_cast<long long>(v);
        else
            value_ = std::move(name);
    }

    // The text with an optional format specifier ("D2", "F1", "N0", "X"); throws FormatError
    // for a specifier this kind of value has no meaning for.
    std::string toString(std::string_view pattern = {}) const;

  private:
    std::variant<std::monostate, bool, long long, float, double, std::string> value_;
};

// Composite formatting: "{0}" placeholders with optional alignment and format ("{0,-5}",
// "{1:D3}"), "{{" and "}}" for braces. Throws FormatError on a broken format or an index
// past the arguments. A null format logs "Format is invalid." and gives "".
std::string Format(const char* format, const FormatArg& arg0);
std::string Format(const char* format, const FormatArg& arg0, const FormatArg& arg1);
std::string Format(const char* format, const FormatArg& arg0, const FormatArg& arg1,
                   const FormatArg& arg2);
// A null argument list logs "Args is invalid." and gives "".
std::string Format(const char* format, const std::vector<FormatArg>* args);
inline std::string Format(const std::string& format, const FormatArg& arg0) {
    return Format(format.c_str(), arg0);
}
inline std::string Format(const std::string& format, const FormatArg& arg0, const FormatArg& arg1) {
    return Format(format.c_str(), arg0, arg1);
}
inline std::string Format(const std::string& format, const FormatArg& arg0, const FormatArg& arg1,
                          const FormatArg& arg2) {
    return Format(format.c_str(), arg0, arg1, arg2);
}
inline std::string Format(const std::string& format, const std::vector<FormatArg>& args) {
    return Format(format.c_str(), &args);
}

}  // namespace Text

namespace Timer {
// Whole minutes, truncated toward zero (119999 ms is 1).
int MillisecondToMinute(long long millisecond);
int MinuteToSecond(int minute);
}  // namespace Timer

namespace Url {
// The play-time service's base address (a setting of the verification gate; empty until set).
const std::string& BaseAddress();
void SetBaseAddress(std::string address);
// The game's id at the play-time service.
inline constexpr const char* kGameId = "5";
std::string GetAuthenticationStatusModifyUrl();
// The identity number is escaped for a query ("&", "#", "%", spaces and every byte outside
// the unreserved set become %XX), so no number can add or change a parameter.
std::string GetOnlineTimeTodayUrl(std::string_view identityNumber);
std::string GetAuthenticationStatusQueryUrl(std::string_view identityNumber);
// Percent-encodes every byte except A-Z a-z 0-9 - . _ ~ (UTF-8 bytes one by one).
std::string EscapeQueryValue(std::string_view value);
}  // namespace Url

}  // namespace Tarnwell::Utility
