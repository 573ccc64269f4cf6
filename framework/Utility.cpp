/*
 * Formats text from numbered placeholders, converts between time units, and builds request URLs on
 * one shared base address. A Format call checks its pointers, gathers the arguments into an array
 * and runs formatCore, which copies literal text and asks each FormatArg for its own text. Null
 * pointers log an error and give an empty string, while a malformed format throws FormatError. The
 * URL builders read the base address at the moment of the call, so SetBaseAddress has to come
 * first.
 */
#include "framework/Utility.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/core/Engine.h"

namespace Tarnwell::Utility {

namespace Text {

namespace {

const char* const kBadFormat = "Input string was not in a correct format.";
const char* const kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the "
    "argument list.";

// One buffer per thread, so threads do not disturb each other, and its capacity is reused from
// call to call. Code that runs while formatCore is building must not call Format on the same
// thread, since that would clear the unfinished text.
std::string& buffer() {
    thread_local std::string cached = [] {
        std::string s;
        s.reserve(1024);
        return s;
    }();
    return cached;
}

// Shortest text that reads back as the same value; exponent form from 1E+15 and below 1E-05.
template <class F>
std::string shortest(F value) {
    // NaN and infinity have to leave here: their to_chars text has no exponent, and std::stoi
    // below would throw on it.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char digits[64];
    auto r = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::scientific);
    std::string sci(digits, r.ptr);
    size_t e = sci.find('e');
    // Scientific form always carries an exponent: 1234.5 gives "1.2345e+03", so the mantissa is
    // "1.2345" and the exponent 3.
    int exponent = std::stoi(sci.substr(e + 1));
    // For example 1e15 becomes "1E+15" and 0.000001 becomes "1E-06", while 1234.5 goes on to the
    // fixed form below.
    if (exponent >= 15 || exponent < -5) {
        std::string mantissa = sci.substr(0, e);
        char sign = exponent < 0 ? '-' : '+';
        int mag = exponent < 0 ? -exponent : exponent;
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", sign, mag);
        return mantissa + exp;
    }
    r = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    std::string out(digits, r.ptr);
    if (out == "-0") out = "0";
    return out;
}

// Puts a comma wherever a multiple of three integer digits is still to come; sign and decimals are
// set aside and joined again. "-1234567.50" has commas after the 1 and the 4 and becomes
// "-1,234,567.50".
std::string groupDigits(const std::string& fixed) {
    // fixed: optional '-', digits, optional '.' and decimals
    size_t start = fixed[0] == '-' ? 1 : 0;
    size_t dot = fixed.find('.');
    std::string intPart =
        fixed.substr(start, (dot == std::string::npos ? fixed.size() : dot) - start);
    std::string grouped;
    int n = static_cast<int>(intPart.size());
    for (int i = 0; i < n; ++i) {
        grouped += intPart[static_cast<size_t>(i)];
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) grouped += ',';
    }
    return fixed.substr(0, start) + grouped + (dot == std::string::npos ? "" : fixed.substr(dot));
}

std::string fixedDigits(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Holds the longest finite result: a sign, 309 integer digits, the point and at most 99
    // decimals make 410 characters. Raising the precision limit in parseFormat means enlarging
    // this too.
    char out[512];
    // Half away from zero, as the platform's formatter rounds.
    double scale = std::pow(10.0, decimals);
    // Scaling turns the tie into a plain half: 0.125 with two decimals becomes 12.5, rounds to 13
    // and ends as 0.13.
    double rounded = std::round(value * scale) / scale;
    std::snprintf(out, sizeof out, "%.*f", decimals, rounded);
    std::string s(out);
    // A value rounded away to nothing drops its sign: -0.001 with two decimals gives "-0.00" and
    // then "0.00".
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

// Splits "D2" into its letter and precision; -1 when no precision is given.
bool parseFormat(std::string_view pattern, char& letter, int& precision) {
    // Leaves letter and precision untouched. Both callers deal with an empty pattern before
    // calling, so they can ignore the result.
    if (pattern.empty()) return false;
    letter = pattern[0];
    precision = -1;
    if (pattern.size() > 1) {
        int p = 0;
        auto r = std::from_chars(pattern.data() + 1, pattern.data() + pattern.size(), p);
        // Fails when no number follows the letter, when text is left over as in "D2x", or when the
        // precision is above 99.
        if (r.ec != std::errc() || r.ptr != pattern.data() + pattern.size() || p > 99)
            throw FormatError("Format specifier was invalid.");
        precision = p;
    }
    return true;
}

std::string formatInteger(long long v, std::string_view pattern) {
    if (pattern.empty()) return std::to_string(v);
    char letter = 0;
    int precision = -1;
    parseFormat(pattern, letter, precision);
    switch (letter) {
        case 'D':
        case 'd': {
            // Negated as unsigned, because negating the smallest long long as a signed value would
            // overflow.
            std::string digits = std::to_string(v < 0 ? -static_cast<unsigned long long>(v)
                                                      : static_cast<unsigned long long>(v));
            // The precision counts digits without the sign, so -5 with "D3" gives "-005". A longer
            // number is never cut.
            if (precision > 0 && static_cast<int>(digits.size()) < precision)
                digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
            return (v < 0 ? "-" : "") + digits;
        }
        case 'X':
        case 'x': {
            char out[32];
            std::snprintf(out, sizeof out, letter == 'X' ? "%llX" : "%llx",
                          static_cast<unsigned long long>(v));
            std::string digits(out);
            // Pads as D does: 255 with "X4" gives "00FF".
            if (precision > 0 && static_cast<int>(digits.size()) < precision)
                digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
            return digits;
        }
        case 'F':
        case 'f':
            return fixedDigits(static_cast<double>(v), precision < 0 ? 2 : precision);
        case 'N':
        case 'n':
            // Two decimals when no precision is given: 1234 with "N" gives "1,234.00", and "N0"
            // gives "1,234".
            return groupDigits(fixedDigits(static_cast<double>(v), precision < 0 ? 2 : precision));
        case 'G':
        case 'g':
            return std::to_string(v);
        default:
            throw FormatError("Format specifier was invalid.");
    }
}

// F stays float or double all the way to shortest, which needs the true type: 0.1f gives "0.1",
// but widened to double it would give "0.10000000149011612".
template <class F>
std::string formatReal(F v, std::string_view pattern) {
    if (pattern.empty()) return shortest(v);
    char letter = 0;
    int precision = -1;
    parseFormat(pattern, letter, precision);
    switch (letter) {
        case 'F':
        case 'f':
            return fixedDigits(static_cast<double>(v), precision < 0 ? 2 : precision);
        case 'N':
        case 'n':
            return groupDigits(fixedDigits(static_cast<double>(v), precision < 0 ? 2 : precision));
        case 'G':
        case 'g':
        case 'R':
        case 'r':
            return shortest(v);
        default:
            throw FormatError("Format specifier was invalid.");
    }
}

// Makes one pass from left to right. For "{0,5:D2}" and the value 7, the pattern is "D2", the
// alignment 5 and the index 0; the text "07" then gets three spaces in front. Text left in the
// buffer by a throw is dropped by the clear() of the next call.
std::string formatCore(std::string_view format, const FormatArg* args, size_t count) {
    std::string& out = buffer();
    out.clear();
    size_t i = 0, n = format.size();
    while (i < n) {
        char c = format[i];
        if (c == '}') {
            // A doubled brace stands for one literal brace; a single closing brace outside a
            // placeholder is an error.
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw FormatError(kBadFormat);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // {index[,alignment][:format]}
        ++i;
        size_t close = format.find('}', i);
        if (close == std::string_view::npos) throw FormatError(kBadFormat);
        std::string_view item = format.substr(i, close - i);
        i = close + 1;
        std::string_view pattern;
        // The pattern is split off before the comma is looked for, so a comma inside the pattern
        // is not taken for an alignment.
        if (size_t colon = item.find(':'); colon != std::string_view::npos) {
            pattern = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (size_t comma = item.find(','); comma != std::string_view::npos) {
            std::string a = engine::Trim(item.substr(comma + 1));
            if (a.empty() || !engine::TryParseInt(a, alignment)) throw FormatError(kBadFormat);
            item = item.substr(0, comma);
        }
        std::string indexText = engine::Trim(item);
        // Digits only after trimming, so "{-1}" counts as a malformed format and not as an index
        // out of range.
        if (indexText.empty() || indexText.find_first_not_of("0123456789") != std::string::npos)
            throw FormatError(kBadFormat);
        int index = 0;
        if (!engine::TryParseInt(indexText, index)) throw FormatError(kBadFormat);
        if (index < 0 || static_cast<size_t>(index) >= count) throw FormatError(kBadIndex);
        std::string text = args[index].toString(pattern);
        // Width is counted in UTF-16 units, not bytes, so a two-byte UTF-8 letter takes up one
        // place of the alignment.
        int width = engine::Utf16Length(text);
        // A positive alignment pads on the left and a negative one on the right. Text as wide as
        // the field or wider gives no padding and is kept whole.
        int pad = (alignment < 0 ? -alignment : alignment) - width;
        if (pad > 0 && alignment > 0) out.append(static_cast<size_t>(pad), ' ');
        out += text;
        if (pad > 0 && alignment < 0) out.append(static_cast<size_t>(pad), ' ');
    }
    // Returns a copy, so the result stays valid when the next call reuses the buffer.
    return out;
}

}  // namespace

std::string FormatArg::toString(std::string_view pattern) const {
    // The numbers follow the order of the alternatives in value_; if that order changes, these
    // cases must change with it, or std::get throws. Only the numeric kinds look at the pattern.
    switch (value_.index()) {
        case 0:
            return {};
        case 1:
            return std::get<bool>(value_) ? "True" : "False";
        case 2:
            return formatInteger(std::get<long long>(value_), pattern);
        case 3:
            return formatReal(std::get<float>(value_), pattern);
        case 4:
            return formatReal(std::get<double>(value_), pattern);
        default:
            return std::get<std::string>(value_);
    }
}

std::string Format(const char* format, const FormatArg& arg0) {
    if (!format) {
        engine::Log::Error("Format is invalid.");
        return {};
    }
    // The array length and the count passed on must agree, as the count is the only bound on the
    // index: here "{1}" throws.
    const FormatArg args[] = {arg0};
    return formatCore(format, args, 1);
}

std::string Format(const char* format, const FormatArg& arg0, const FormatArg& arg1) {
    if (!format) {
        engine::Log::Error("Format is invalid.");
        return {};
    }
    const FormatArg args[] = {arg0, arg1};
    return formatCore(format, args, 2);
}

std::string Format(const char* format, const FormatArg& arg0, const FormatArg& arg1,
                   const FormatArg& arg2) {
    if (!format) {
        engine::Log::Error("Format is invalid.");
        return {};
    }
    const FormatArg args[] = {arg0, arg1, arg2};
    return formatCore(format, args, 3);
}

std::string Format(const char* format, const std::vector<FormatArg>* args) {
    if (!format) {
        engine::Log::Error("Format is invalid.");
        return {};
    }
    // Only a null vector is refused. An empty one works for a format without placeholders, since
    // any index then fails the range check before the data is read.
    if (!args) {
        engine::Log::Error("Args is invalid.");
        return {};
    }
    return formatCore(format, args->data(), args->size());
}

}  // namespace Text

namespace Timer {
// Whole minutes only, as the division drops the rest: 119999 gives 1.
int MillisecondToMinute(long long millisecond) { return static_cast<int>(millisecond / 60000); }
int MinuteToSecond(int minute) { return minute * 60; }
}  // namespace Timer

namespace Url {

namespace {
// Created on first use, so it is ready even when another static initialiser reaches for it early.
std::string& base() {
    static std::string address;
    return address;
}
// Once this callback has run the base address is empty, and it has to be set again before URLs are
// built.
const engine::StaticReset resetBase("Tarnwell::Utility::Url", [] { base().clear(); });
}  // namespace

// Refers to the shared string itself, so a later SetBaseAddress changes what the caller sees; copy
// it to keep the old value.
const std::string& BaseAddress() { return base(); }
void SetBaseAddress(std::string address) { base() = std::move(address); }

// Works byte by byte: a space becomes "%20", and a letter of two UTF-8 bytes, C3 and A9, becomes
// "%C3%A9".
std::string EscapeQueryValue(std::string_view value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    // Unsigned matters here: a byte from 0x80 up could be negative as plain char, and c >> 4 would
    // then index outside hex.
    for (unsigned char c : value) {
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '.' || c == '_' || c == '~';
        if (keep) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first, then low: C3 gives 12 and 3, hence "C3".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string GetAuthenticationStatusModifyUrl() {
    // The base is joined as it stands and the path brings its own slash, so a base ending in one
    // gives two in a row.
    return base() + "/polymerization-tools/antiindulge/set-auth-status";
}

std::string GetOnlineTimeTodayUrl(std::string_view identityNumber) {
    return base() + "/polymerization-tools/antiindulge/game-duration-today" +
           Text::Format("?gameid={0}&cardid={1}", kGameId, EscapeQueryValue(identityNumber));
}

std::string GetAuthenticationStatusQueryUrl(std::string_view identityNumber) {
    return base() + "/polymerization-tools/antiindulge/get-auth-status?" +
           Text::Format("gameid={0}&cardid={1}", kGameId, EscapeQueryValue(identityNumber));
}

}  // namespace Url

}  // namespace Tarnwell::Utility
