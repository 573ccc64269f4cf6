/*
 * Text helpers that give the same result whatever the locale: UTF-16 lengths and substrings over
 * UTF-8, number formatting and parsing, ASCII case changes, trimming, splitting and replacing. The
 * UTF-16 functions both walk the text with next(), so lengths and offsets agree even on invalid
 * bytes. The parsers share trimView and report failure through their return value, while a bad
 * range or an empty separator or search string throws.
 */
#include "platform/base/Text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// One step through UTF-8: how many bytes the next character takes and how many UTF-16 units it
// makes. An invalid byte (bad lead, bad or missing continuation, overlong form, surrogate, past
// U+10FFFF) is a one-byte, one-unit replacement character.
struct Step {
    size_t bytes;
    int units;
    bool valid;
};

// The default range is that of an ordinary continuation byte; next() narrows it for the second
// byte after certain leads.
bool continuation(unsigned char c, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return c >= low && c <= high;
}

// Needs i < s.size(). Checks the bytes left before reading past the lead, so a sequence cut off by
// the end of the text is invalid rather than an overread.
Step next(std::string_view s, size_t i) {
    auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = at(i);
    size_t left = s.size() - i;
    if (b0 < 0x80) return {1, 1, true};
    // 0xC0 and 0xC1 could only start overlong forms, and 0x80 to 0xBF are continuations with no
    // lead, so they all fall through to the invalid step.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        if (left >= 2 && continuation(at(i + 1))) return {2, 1, true};
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        // After 0xE0 a second byte below 0xA0 would be overlong; after 0xED one above 0x9F would
        // encode a surrogate.
        unsigned char low = b0 == 0xE0 ? 0xA0 : 0x80;
        unsigned char high = b0 == 0xED ? 0x9F : 0xBF;
        if (left >= 3 && continuation(at(i + 1), low, high) && continuation(at(i + 2)))
            return {3, 1, true};
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F would
        // pass U+10FFFF.
        unsigned char low = b0 == 0xF0 ? 0x90 : 0x80;
        unsigned char high = b0 == 0xF4 ? 0x8F : 0xBF;
        if (left >= 4 && continuation(at(i + 1), low, high) && continuation(at(i + 2)) &&
            continuation(at(i + 3)))
            return {4, 2, true};
    }
    // Only one byte is consumed, so decoding resumes at the very next one: a three-byte character
    // missing its last byte counts as two units.
    return {1, 1, false};
}

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trimView(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

}  // namespace

int Utf16Length(std::string_view utf8) {
    int64_t units = 0;
    for (size_t i = 0; i < utf8.size();) {
        Step step = next(utf8, i);
        units += step.units;
        i += step.bytes;
    }
    return static_cast<int>(units);
}

// Offsets count UTF-16 units. With "a", a four-byte character and "b" (4 units), start 0 and
// length 2 gives "a" and U+FFFD, because the range ends inside the pair.
std::string Utf16Substring(std::string_view utf8, int start, int length) {
    int total = Utf16Length(utf8);
    // Widened to 64 bits so that a large start plus length cannot overflow and slip past the
    // check.
    if (start < 0 || length < 0 || static_cast<int64_t>(start) + length > total)
        throw std::out_of_range("Utf16Substring: range outside the text");
    const int64_t end = static_cast<int64_t>(start) + length;
    std::string out;
    int64_t unit = 0;
    for (size_t i = 0; i < utf8.size() && unit < end;) {
        Step step = next(utf8, i);
        bool first = unit >= start && unit < end;
        // A four-byte character fills two units; this tests its second one. When just one of the
        // two lies in the range, the character cannot be kept whole.
        bool second = step.units == 2 && unit + 1 >= start && unit + 1 < end;
        if (step.units == 2 && first != second) {
            out += kReplacement;  // half a surrogate pair
        } else if (first) {
            if (step.valid)
                out.append(utf8.substr(i, step.bytes));
            else
                out += kReplacement;
        }
        unit += step.units;
        i += step.bytes;
    }
    return out;
}

std::string Utf16Substring(std::string_view utf8, int start) {
    // A start equal to the length gives an empty string; one past it makes the length negative,
    // which throws.
    return Utf16Substring(utf8, start, Utf16Length(utf8) - start);
}

// Rounds on the shortest decimal digits, not the binary value. For 9.96 with 1 place: mantissa
// "996", whole "9", fraction "96"; the dropped 6 rounds "99" up to "100", which splits into "10"
// and "0", giving "10.0".
std::string FormatNumber(float value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0.0f ? "Infinity" : "-Infinity";
    if (decimals < 0) decimals = 0;
    const auto places = static_cast<size_t>(decimals);

    // Whole numbers below 2^23 (a meter's text, every frame): every integer and every half
    // there is a float, so the shortest decimal has the value's whole part and reaches its
    // half exactly when the value does.
    if (places == 0 && std::fabs(value) < 8388608.0f) {
        const float magnitude = std::fabs(value);
        const float whole = std::floor(magnitude);
        auto n = static_cast<long>(whole);
        if (magnitude - whole >= 0.5f) ++n;
        char digits[16];
        char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        std::string out;
        // No sign when the result rounds to zero: -0.4 gives "0", while -2.5 gives "-3".
        if (value < 0 && n != 0) out += '-';
        out.append(digits, end);
        return out;
    }

    // The shortest decimal digits that read back as this float, with their exponent. (The
    // fixed format would print every binary digit of large values: 1e20f as 100000002004...)
    char buffer[64];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (ec != std::errc()) return "NaN";  // cannot happen: the buffer fits every float
    std::string_view shortest(buffer, static_cast<size_t>(end - buffer));

    bool negative = shortest.front() == '-';
    if (negative) shortest.remove_prefix(1);
    size_t e = shortest.find('e');
    std::string mantissa;
    for (char c : shortest.substr(0, e))
        if (c != '.') mantissa += c;
    int exponent = 0;
    // from_chars accepts a minus but no plus, so a '+' in the exponent is stepped over.
    std::from_chars(shortest.data() + e + 1 + (shortest[e + 1] == '+' ? 1 : 0),
                    shortest.data() + shortest.size(), exponent);

    // Place the decimal point: `pointAt` digits of the mantissa lie before it.
    const int pointAt = exponent + 1;
    const int digitCount = static_cast<int>(mantissa.size());
    std::string whole;
    std::string fraction;
    if (pointAt <= 0) {
        whole = "0";
        // Zeros fill the gap after the point: 0.05 is 5e-02, so pointAt is -1 and the fraction
        // becomes "05".
        fraction = std::string(static_cast<size_t>(-pointAt), '0') + mantissa;
    } else if (pointAt >= digitCount) {
        // The digits end before the point, so zeros pad the whole part: 2.5e7 has mantissa "25"
        // and pointAt 8, giving "25000000".
        whole = mantissa + std::string(static_cast<size_t>(pointAt - digitCount), '0');
    } else {
        whole = mantissa.substr(0, static_cast<size_t>(pointAt));
        fraction = mantissa.substr(static_cast<size_t>(pointAt));
    }

    bool roundUp = false;
    if (fraction.size() > places) {
        roundUp = fraction[places] >= '5';  // half away from zero: only the first dropped digit
        fraction.resize(places);
    } else {
        fraction.append(places - fraction.size(), '0');
    }

    // Joined without the point so that a carry can run from the fraction into the whole part.
    std::string digits = whole + fraction;
    if (roundUp) {
        size_t k = digits.size();
        while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
        // Every digit was 9, so the number grows by one digit. The split below counts places from
        // the right and stays correct.
        if (k == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[k - 1];
    }
    std::string integerPart = digits.substr(0, digits.size() - places);
    std::string fractionPart = digits.substr(digits.size() - places);
    size_t firstNonZero = integerPart.find_first_not_of('0');
    integerPart = firstNonZero == std::string::npos ? "0" : integerPart.substr(firstNonZero);

    // Tested after rounding, so -0.04 with 1 place prints "0.0" without a sign.
    bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string out = negative && !zero ? "-" : "";
    out += integerPart;
    if (places > 0) {
        out += '.';
        out += fractionPart;
    }
    return out;
}

std::string GroupThousands(long long value, char separator) {
    // Work on the magnitude as unsigned so the most negative value needs no special case.
    unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in wherever the digits still to come are a multiple of three: 1234567
        // breaks before the 2 and the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::string ToLower(std::string_view text) {
    std::string out(text);
    // Only ASCII letters change; bytes of multibyte UTF-8 characters lie outside A to Z and pass
    // through untouched.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string Trim(std::string_view text) { return std::string(trimView(text)); }

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

// Empty parts are kept, so n separators give n + 1 parts: "a,,b" gives three, and empty text gives
// one empty part.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    if (separator.empty()) throw std::invalid_argument("Split: empty separator");
    std::vector<std::string> parts;
    size_t begin = 0;
    while (true) {
        size_t at = text.find(separator, begin);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(begin));
            return parts;
        }
        parts.emplace_back(text.substr(begin, at - begin));
        begin = at + separator.size();
    }
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test must come first, since the subtraction would wrap for a suffix longer than the
    // text.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) throw std::invalid_argument("Replace: empty search string");
    std::string out;
    size_t begin = 0;
    while (true) {
        size_t at = text.find(from, begin);
        if (at == std::string_view::npos) break;
        out.append(text.substr(begin, at - begin));
        out.append(to);
        // Continues after the match in the source, so inserted text is never searched again:
        // replacing "aa" with "b" in "aaa" gives "ba".
        begin = at + from.size();
    }
    out.append(text.substr(begin));
    return out;
}

bool TryParseInt(std::string_view text, int& result) {
    // Set first, so every failure leaves 0.
    result = 0;
    std::string_view s = trimView(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    // The negative range reaches one further, so "-2147483648" parses and "2147483648" fails.
    const int64_t limit = negative ? 2147483648LL : 2147483647LL;
    int64_t magnitude = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + (c - '0');
        // Checking after each digit keeps the magnitude small enough that the next multiplication
        // cannot overflow 64 bits, however long the text.
        if (magnitude > limit) return false;
    }
    result = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

int ParseInt(std::string_view text, int fallback) {
    int value = 0;
    return TryParseInt(text, value) ? value : fallback;
}

bool TryParseFloat(std::string_view text, float& result) {
    result = 0.0f;
    std::string_view s = trimView(text);
    // from_chars takes no leading plus, so it is removed here.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') return false;  // "+-1"
    }
    if (s.empty()) return false;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    float value = 0.0f;
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    // The whole trimmed text must be a number: "1.5x" stops at the x and fails.
    if (end != last) return false;
    if (ec == std::errc::result_out_of_range) {
        // Too small for a float reads as zero (or a denormal); too large fails, and so does
        // anything beyond double range either way.
        double wide = 0.0;
        auto [wideEnd, wideEc] = std::from_chars(first, last, wide, std::chars_format::general);
        // Out of range means too large or too small, and the double tells which: 1e39 fails, 1e-50
        // becomes 0.
        if (wideEc != std::errc() || wideEnd != last || std::fabs(wide) >= 1.0) return false;
        value = static_cast<float>(wide);
    } else if (ec != std::errc()) {
        return false;
    }
    result = value;
    return true;
}

}  // namespace engine
