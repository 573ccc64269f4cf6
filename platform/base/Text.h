#pragma once
// Text helpers. Strings are UTF-8; lengths and positions the game counts are UTF-16 code units,
// as the engine's strings were. An invalid UTF-8 byte stands for one replacement character
// (U+FFFD), one unit long.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Characters of the basic plane count 1, supplementary ones (emoji, rare CJK) 2.
int Utf16Length(std::string_view utf8);
// `length` UTF-16 units from `start`, as UTF-8. Throws std::out_of_range when start or length is
// negative or start + length exceeds Utf16Length. A cut through a surrogate pair keeps the half
// inside the range as U+FFFD, so the result is always valid UTF-8 and always `length` units
// long. Invalid input bytes come out as U+FFFD.
std::string Utf16Substring(std::string_view utf8, int start, int length);
// From `start` to the end.
std::string Utf16Substring(std::string_view utf8, int start);

// Fixed-point with `decimals` digits (0 for "0", 1 for "0.0", ...; negative counts as 0).
// Rounds half away from zero on the value's shortest round-trip decimal form, so 0.05f with one
// decimal is "0.1" and 2.5 with none is "3". A result that rounds to zero never carries a
// minus sign. NaN and infinities print "NaN", "Infinity", "-Infinity".
std::string FormatNumber(float value, int decimals);
// Digits in groups of three: GroupThousands(1234567, '.') == "1.234.567".
std::string GroupThousands(long long value, char separator);

// ASCII letters only; other bytes pass through.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// Strips ASCII whitespace (space, \t, \n, \v, \f, \r) from both ends.
std::string Trim(std::string_view text);
// Every piece, empty ones included: Split("a,,b", ',') == {"a", "", "b"}; "" gives {""}.
std::vector<std::string> Split(std::string_view text, char separator);
// As above with a separator string; throws std::invalid_argument for an empty separator.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
// Replaces every occurrence, left to right; throws std::invalid_argument for an empty `from`.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// Decimal integers: optional surrounding ASCII whitespace, an optional sign, at least one digit,
// within the int range. On failure TryParse* set the output to 0 and return false.
bool TryParseInt(std::string_view text, int& result);
int ParseInt(std::string_view text, int fallback);
// Decimal or exponent notation (also "inf", "infinity", "nan", any case), with optional
// surrounding whitespace and sign; no thousands separators. Out of float range fails.
bool TryParseFloat(std::string_view text, float& result);

}  // namespace engine
