/*
 * Checks the text helpers of the engine namespace: UTF-16 lengths and cuts over UTF-8 strings,
 * number formatting, ASCII case, trimming, splitting, replacing and parsing. Tests are mostly
 * tables of inputs with expected results, run through one loop each, so a new case is usually one
 * more row. They share only two constant strings and can run in any order. The length function
 * also serves as a check on the substring function, so a fault in counting can show up in both
 * tests.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Text.h"

using namespace engine;

namespace {
// U+FFFD in UTF-8: three bytes, but one UTF-16 unit. It can therefore stand in for half a
// surrogate pair or one bad byte without changing a length.
const std::string kFffd = "\xEF\xBF\xBD";
const std::string kSmile = "\xF0\x9F\x98\x80";  // U+1F600, a surrogate pair in UTF-16
}  // namespace

TEST(Text, Utf16LengthCountsCodeUnits) {
    struct Case {
        std::string text;
        int units;
    };
    // Each byte that belongs to no valid sequence counts as one unit, so a three-byte encoded
    // surrogate gives 3. The last row adds 1 for the Chinese character, 2 for the pair, 1 for the
    // bad byte and 1 for "z", giving 5.
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xE4\xBD\xA0\xE5\xA5\xBD", 2},  // 你好
        {"\xC3\xA9", 1},                  // é
        {kSmile, 2},
        {"a" + kSmile + "b", 4},
        {"\xEF\xBF\xBF", 1},      // U+FFFF, last of the basic plane
        {"\xF4\x8F\xBF\xBF", 2},  // U+10FFFF
        {"\xFF", 1},              // invalid lead
        {"\x80\x80", 2},          // stray continuations
        {"\xE4\xBD", 2},          // truncated
        {"\xE4\xBD"
         "a",
         3},                      // truncated, then ASCII
        {"\xC0\xAF", 2},          // overlong
        {"\xED\xA0\x80", 3},      // an encoded surrogate
        {"\xF4\x90\x80\x80", 4},  // beyond U+10FFFF
        {"\xE4\xBD\xA0" + kSmile + "\xFF" + "z", 5},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;
}

TEST(Text, Utf16SubstringCutsByUnits) {
    const std::string nihao = "\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C";  // 你好世界
    const std::string mixed = "a" + kSmile + "b";
    struct Case {
        std::string text;
        int start, length;
        std::string expected;
    };
    // In `mixed`, unit 0 is "a", units 1 and 2 are the halves of the pair, and unit 3 is "b".
    // Start 0 with length 2 thus takes "a" and the first half, which comes out as U+FFFD.
    const Case cases[] = {
        {"hello", 1, 3, "ell"},
        {"hello", 5, 0, ""},
        {nihao, 1, 2, "\xE5\xA5\xBD\xE4\xB8\x96"},
        {mixed, 1, 2, kSmile},
        {mixed, 0, 4, mixed},
        // Cuts through the pair keep the half inside as U+FFFD.
        {mixed, 0, 2, "a" + kFffd},
        {mixed, 2, 2, kFffd + "b"},
        {mixed, 1, 1, kFffd},
        {mixed, 2, 1, kFffd},
        {"a\xFF"
         "b",
         1, 2, kFffd + "b"},  // invalid input bytes come out replaced
    };
    for (const Case& c : cases) {
        std::string sub = Utf16Substring(c.text, c.start, c.length);
        EXPECT_EQ(sub, c.expected) << c.start << "+" << c.length;
        EXPECT_EQ(Utf16Length(sub), c.length);
    }
    // Without a length the cut runs to the end of the text; starting exactly at the end is allowed
    // and gives an empty string.
    EXPECT_EQ(Utf16Substring(nihao, 2), "\xE4\xB8\x96\xE7\x95\x8C");
    EXPECT_EQ(Utf16Substring(mixed, 4), "");

    // Every cut of a text with pairs stays the asked length and valid UTF-8.
    const std::string pairs = kSmile + "x" + kSmile + kSmile;
    // The units are 2 + 1 + 2 + 2 = 7, so the loops below try all 36 pairs of start and length,
    // including empty cuts at the very end.
    const int total = Utf16Length(pairs);
    for (int start = 0; start <= total; ++start)
        for (int length = 0; start + length <= total; ++length) {
            std::string sub = Utf16Substring(pairs, start, length);
            EXPECT_EQ(Utf16Length(sub), length);
            // Surrogates encoded as UTF-8 begin with byte 0xED, which neither this text nor U+FFFD
            // contains.
            EXPECT_EQ(sub.find("\xED"), std::string::npos);  // no encoded lone surrogates
        }

    EXPECT_THROW(Utf16Substring("abc", -1, 1), std::out_of_range);
    EXPECT_THROW(Utf16Substring("abc", 1, -1), std::out_of_range);
    EXPECT_THROW(Utf16Substring("abc", 2, 2), std::out_of_range);
    EXPECT_THROW(Utf16Substring(mixed, 5), std::out_of_range);
    // The sum of start and length does not fit an int here, so a range check that adds them as
    // ints would overflow.
    EXPECT_THROW(Utf16Substring("abc", INT_MAX, INT_MAX), std::out_of_range);
}

TEST(Text, FormatNumberRoundsHalfAwayFromZeroOnTheShortestDecimal) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    // Rounding works on the shortest decimal that reads back as the same float, not on its binary
    // value. Some rows catch the shortcut of adding 0.5 in float arithmetic: 0.49999997f would
    // reach 1, and 8388609.0f would become 8388610. Missing decimals are filled with zeros, and a
    // negative count acts as 0.
    const Case cases[] = {
        {2.5f, 0, "3"},
        {-2.5f, 0, "-3"},
        {3.5f, 0, "4"},
        {2.4f, 0, "2"},
        {0.05f, 1, "0.1"},  // 0.05f is 0.0500000007 in binary; shortest form "0.05"
        {0.45f, 1, "0.5"},  // 0.45f is 0.449999988 in binary; shortest form "0.45"
        {1.005f, 2, "1.01"},
        {0.15f, 1, "0.2"},
        {0.0f, 0, "0"},
        {-0.0f, 2, "0.00"},
        {-0.4f, 0, "0"},  // rounds to zero: no minus sign
        {-0.04f, 1, "0.0"},
        {-0.05f, 1, "-0.1"},
        {9.99f, 1, "10.0"},
        {99.5f, 0, "100"},
        {999.96f, 1, "1000.0"},
        {123.456f, 2, "123.46"},
        {1234.5f, 0, "1235"},
        {1.5f, 3, "1.500"},
        {0.1f, 10, "0.1000000000"},
        {0.000001f, 2, "0.00"},
        {0.49999997f, 0, "0"},
        {0.99999994f, 0, "1"},
        {-0.5f, 0, "-1"},
        {12.0f, 0, "12"},
        {4194303.75f, 0, "4194304"},  // shortest form "4194303.8"
        {8388607.5f, 0, "8388608"},
        {8388609.0f, 0, "8388609"},
        {16777216.0f, 0, "16777216"},
        {1e20f, 0, "100000000000000000000"},
        {-7.25f, 1, "-7.3"},
        {3.0f, -1, "3"},
        {NAN, 1, "NaN"},
        {INFINITY, 0, "Infinity"},
        {-INFINITY, 2, "-Infinity"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.decimals), c.text) << c.value << " @" << c.decimals;
}

TEST(Text, GroupThousands) {
    struct Case {
        long long value;
        char separator;
        const char* text;
    };
    // The sign is not a digit of any group, so -999 gets no separator. LLONG_MIN has no positive
    // counterpart in long long, so negating it before grouping would overflow.
    const Case cases[] = {
        {0, '.', "0"},
        {999, '.', "999"},
        {1000, '.', "1.000"},
        {1234567, '.', "1.234.567"},
        {-1234567, '.', "-1.234.567"},
        {-999, ',', "-999"},
        {100000, ',', "100,000"},
        {LLONG_MAX, ',', "9,223,372,036,854,775,807"},
        {LLONG_MIN, '.', "-9.223.372.036.854.775.808"},
    };
    for (const Case& c : cases) EXPECT_EQ(GroupThousands(c.value, c.separator), c.text);
}

TEST(Text, CaseTrimAndAffixes) {
    EXPECT_EQ(ToLower("AbC \xC3\x84 \xE4\xBD\xA0"), "abc \xC3\x84 \xE4\xBD\xA0");  // ASCII only
    EXPECT_EQ(ToUpper("abc-xyz 1"), "ABC-XYZ 1");
    EXPECT_EQ(Trim("  a b \t\r\n"), "a b");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim(""), "");
    // The character ends in byte 0xA0, a no-break space in Latin-1; trimming it as a space would
    // break the character.
    EXPECT_EQ(Trim("\xE4\xBD\xA0 "), "\xE4\xBD\xA0");
    EXPECT_TRUE(StartsWith("Fighter_01", "Fighter"));
    EXPECT_TRUE(StartsWith("abc", ""));
    EXPECT_FALSE(StartsWith("ab", "abc"));
    EXPECT_TRUE(EndsWith("save.txt", ".txt"));
    // The suffix is longer than the text, which must give false rather than a position before the
    // start.
    EXPECT_FALSE(EndsWith("txt", "save.txt"));
    EXPECT_TRUE(EndsWith("", ""));
}

TEST(Text, SplitKeepsEmptyPieces) {
    using Parts = std::vector<std::string>;
    EXPECT_EQ(Split("a,,b", ','), (Parts{"a", "", "b"}));
    // The number of pieces is one more than the number of separators, so empty text still gives
    // one empty piece.
    EXPECT_EQ(Split("", ','), (Parts{""}));
    EXPECT_EQ(Split(",a,", ','), (Parts{"", "a", ""}));
    EXPECT_EQ(Split("abc", ','), (Parts{"abc"}));
    EXPECT_EQ(Split("a::b::c", "::"), (Parts{"a", "b", "c"}));
    // Matching goes left to right without overlap: the first two colons separate, and the third
    // stays with "b".
    EXPECT_EQ(Split("a:::b", "::"), (Parts{"a", ":b"}));
    EXPECT_THROW(Split("abc", ""), std::invalid_argument);
}

TEST(Text, ReplaceEveryOccurrence) {
    EXPECT_EQ(Replace("aaa", "a", "b"), "bbb");
    // Matches do not overlap: four letters hold two matches, not three.
    EXPECT_EQ(Replace("aaaa", "aa", "x"), "xx");
    EXPECT_EQ(Replace("aa", "a", "aa"), "aaaa");  // no rescanning of replacements
    EXPECT_EQ(Replace("hello", "z", "y"), "hello");
    EXPECT_EQ(Replace("{0} won {1}", "{1}", "3"), "{0} won 3");
    EXPECT_EQ(Replace("abc", "b", ""), "ac");
    EXPECT_THROW(Replace("abc", "", "x"), std::invalid_argument);
}

TEST(Text, ParseIntegers) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Surrounding spaces and one sign are accepted, but the whole remaining text must be decimal
    // digits and fit an int.
    const Case cases[] = {
        {"42", true, 42},
        {" -7 ", true, -7},
        {"+5", true, 5},
        {"007", true, 7},
        {"2147483647", true, INT_MAX},
        {"-2147483648", true, INT_MIN},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"12a", false, 0},
        {"1 2", false, 0},
        {"0x10", false, 0},
        {"1.5", false, 0},
        {"--1", false, 0},
    };
    for (const Case& c : cases) {
        // Starting from 123 shows that a failed parse really writes 0 instead of leaving the
        // variable untouched.
        int value = 123;
        EXPECT_EQ(TryParseInt(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;  // 0 on failure
    }
    EXPECT_EQ(ParseInt("abc", -1), -1);
    EXPECT_EQ(ParseInt(" 15", -1), 15);
}

TEST(Text, ParseFloats) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    // Too small and too large differ: 1e-50 succeeds as 0, while 1e39, above the largest float,
    // fails even though a spelled-out infinity is accepted.
    const Case cases[] = {
        {"1.5", true, 1.5f},     {" -2.25 ", true, -2.25f}, {"+3", true, 3.0f},
        {"1e3", true, 1000.0f},  {".5", true, 0.5f},        {"5.", true, 5.0f},
        {"0.1", true, 0.1f},     {"1e-50", true, 0.0f},     {"-Infinity", true, -INFINITY},
        {"inf", true, INFINITY}, {"1e39", false, 0.0f},     {"abc", false, 0.0f},
        {"1.5x", false, 0.0f},   {"", false, 0.0f},         {"+-1", false, 0.0f},
        {"--1", false, 0.0f},    {"1,5", false, 0.0f},      {"0x1p3", false, 0.0f},
    };
    for (const Case& c : cases) {
        float value = 123.0f;
        EXPECT_EQ(TryParseFloat(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    // NaN compares unequal to itself, so it cannot be a row in the table above.
    float nan = 0.0f;
    EXPECT_TRUE(TryParseFloat("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));
}
