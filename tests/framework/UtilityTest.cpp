// The framework's helpers: the JSON facade and its failure texts, composite formatting, the
// timer conversions, the play-time service's addresses, asset paths and enum conversions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/AssetUtility.h"
#include "framework/EnumUtility.h"
#include "framework/Language.h"
#include "framework/Utility.h"
#include "framework/UtilityJson.h"
#include "tests/framework/FrameworkFixture.h"

namespace framework_test {

// Calls the framework's static helpers directly and compares exact return values, failure texts
// and log entries. JSON tests call loadRoot() first, because that puts the JSON helper in place;
// formatting, timer and address tests run without it. Helpers that throw are checked by message,
// while helpers that log and fall back are checked through the fixture's record of log lines. The
// value-parameterised suites take their rows from the table under each test, and the row's name
// becomes part of the test's name.
struct Fighter {
    std::string Name;
    int Age = 0;
    // The macro generates the JSON conversions for both directions. Its reader looks up each
    // listed key and throws when one is absent, so Age's default of 0 does not stand in for a
    // missing "Age".
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Fighter, Name, Age)
};

namespace {

using Tarnwell::GameFrameworkException;
using Tarnwell::Language;
using Tarnwell::Utility::Text::Format;
using Tarnwell::Utility::Text::FormatArg;
using engine::LogLevel;
namespace Json = Tarnwell::Utility::Json;

class UtilityTest : public FrameworkTest {};

// Turns a thrown GameFrameworkException into its message, so that a test can compare text. An
// exception of another type passes through and fails the test. The text returned when nothing is
// thrown equals none of the expected messages, so a call that wrongly succeeds shows up as a
// mismatch.
std::string failureOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const GameFrameworkException& e) {
        return e.what();
    }
    return "(no failure)";
}

// --- JSON -----------------------------------------------------------------------------------

TEST_F(UtilityTest, JsonNeedsItsHelperAndRoundTripsARecordOnceTheBaseServiceInstallsIt) {
    // Both calls must stay above loadRoot(): once it has run, the same ToJson call returns text
    // instead of failing.
    EXPECT_EQ(failureOf([] { Json::ToJson(Fighter{"Bo", 22}); }), "JSON helper is invalid.");
    EXPECT_EQ(failureOf([] { Json::ToObject<Fighter>("{}"); }), "JSON helper is invalid.");
    loadRoot();
    std::string text = Json::ToJson(Fighter{"Bo", 22});
    // Keys come out in sorted order, so Age precedes Name although the macro lists Name first.
    EXPECT_EQ(text, R"({"Age":22,"Name":"Bo"})");
    Fighter back = Json::ToObject<Fighter>(text);
    EXPECT_EQ(back.Name, "Bo");
    EXPECT_EQ(back.Age, 22);
    // The byte overloads are checked with a character that takes three bytes in UTF-8, so a
    // conversion that handled only ASCII would not bring the name back.
    std::vector<std::uint8_t> bytes = Json::ToJsonData(Fighter{"李", 3});
    EXPECT_EQ(Json::ToObject<Fighter>(bytes).Name, "李");
}

TEST_F(UtilityTest, TheByTypeReadIsNotSupportedAndSaysSo) {
    loadRoot();
    // The quoted part names the unsupported overload and is no parser message: the call fails
    // whatever the JSON holds.
    EXPECT_EQ(failureOf([] { Json::ToObject(&typeid(Fighter), "{}"); }),
              "Can not convert to object with exception 'ToObject(Type objectType, string json)'.");
    // A null type has its own, unwrapped text, so it is checked ahead of the unsupported read.
    EXPECT_EQ(failureOf([] { Json::ToObject(nullptr, "{}"); }), "Object type is invalid.");
}

// The name is used as a test-name suffix and has to be unique within the table and made of
// letters, digits or underscores. The text is an owning string because two rows build theirs at
// run time.
struct BadJson {
    const char* name;
    std::string text;
};

class UtilityBadJson : public FrameworkTest, public ::testing::WithParamInterface<BadJson> {};

TEST_P(UtilityBadJson, FailsWithTheFacadesWrappedText) {
    loadRoot();
    std::string failure = failureOf([&] { Json::ToObject<Fighter>(GetParam().text); });
    // rfind with position 0 can match only at the start, which makes this a prefix test. The
    // parser's own wording between the quotes is left open, so a change there does not break the
    // test.
    EXPECT_EQ(failure.rfind("Can not convert to object with exception '", 0), 0u) << failure;
    // Needs at least two characters, since a shorter text would make the subtraction wrap and
    // substr throw. The "(no failure)" fallback is long enough too.
    EXPECT_EQ(failure.substr(failure.size() - 2), "'.");
    step();  // the game runs on
}

// Rows cover broken syntax, valid JSON of the wrong shape or type, and depth. The row with 100000
// brackets has to end in an ordinary failure rather than exhaust the stack. The row with 65 is one
// level past the 64 that NestingUpToTheLimitStillReads accepts.
INSTANTIATE_TEST_SUITE_P(
    Cases, UtilityBadJson,
    ::testing::Values(BadJson{"Truncated", R"({"Name":"Bo","Age":)"},
                      BadJson{"Empty", ""},
                      BadJson{"WrongShape", "[1,2,3]"},
                      BadJson{"WrongType", R"({"Name":5,"Age":"old"})"},
                      BadJson{"MissingField", R"({"Name":"Bo"})"},
                      BadJson{"DeeplyNested", std::string(100000, '[') + std::string(100000, ']')},
                      BadJson{"NestedPastTheLimit", std::string(65, '[') + std::string(65, ']')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UtilityTest, NestingUpToTheLimitStillReads) {
    loadRoot();
    // 63 arrays around one object make 64 levels, the deepest text expected to read.
    std::string deep = std::string(63, '[') + R"({"Name":"Bo","Age":1})" + std::string(63, ']');
    // Goes to the helper itself because the outermost value is an array, which could not convert
    // to a Fighter. Only the reading is under test here.
    EXPECT_NO_THROW(Json::JsonHelper()->ToObject(deep));
    // Brackets inside strings do not count.
    EXPECT_EQ(Json::ToObject<Fighter>(R"({"Name":")" + std::string(200, '[') + R"(","Age":2})").Age,
              2);
}

// --- formatting -----------------------------------------------------------------------------

struct FormatCase {
    const char* name;
    const char* format;
    // A list of FormatArg lets one row mix numbers, text, booleans, enums and null.
    std::vector<FormatArg> args;
    std::string expected;
};

class UtilityFormat : public FrameworkTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(UtilityFormat, FormatsAsTheCompositeRulesSay) {
    const FormatCase& c = GetParam();
    // Passes the address of the list, which selects the overload taking all arguments at once
    // rather than one argument per parameter.
    EXPECT_EQ(Format(c.format, &c.args), c.expected);
}

// Alignment gives a minimum width: 42 in {0,5} gets three spaces in front, and a negative width
// puts them behind. Width counts characters, so the three-byte 张 in {0,3} gets two spaces. D3 pads
// the digits without counting the sign, so -7 gives -007. F0 turns 2.5 into 3, where rounding to
// even would give 2. In {{{0}}} the outer pairs are literal braces around the placeholder {0}.
INSTANTIATE_TEST_SUITE_P(
    Cases, UtilityFormat,
    ::testing::Values(
        FormatCase{"Int", "{0}", {5}, "5"},
        FormatCase{"Reordered", "{1}-{0}-{1}", {"a", "b"}, "b-a-b"},
        FormatCase{"RightAligned", "[{0,5}]", {42}, "[   42]"},
        FormatCase{"LeftAligned", "[{0,-5}]", {42}, "[42   ]"},
        FormatCase{"AlignedCjkCountsCharacters", "[{0,3}]", {"张"}, "[  张]"},
        FormatCase{"ZeroPadded", "{0:D3}", {7}, "007"},
        FormatCase{"NegativePadded", "{0:D3}", {-7}, "-007"},
        FormatCase{"Hex", "{0:X}", {255}, "FF"},
        FormatCase{"FixedFloat", "{0:F2}", {1.5f}, "1.50"},
        FormatCase{"FixedRoundsHalfAway", "{0:F0}", {2.5}, "3"},
        FormatCase{"Grouped", "{0:N0}", {1234567}, "1,234,567"},
        FormatCase{"GroupedDecimals", "{0:N2}", {-1234.5}, "-1,234.50"},
        FormatCase{"ShortestFloat", "{0}", {0.1f}, "0.1"},
        FormatCase{"WholeFloat", "{0}", {1.0f}, "1"},
        FormatCase{"LargeDouble", "{0}", {1e20}, "1E+20"},
        FormatCase{"Bool", "{0}/{1}", {true, false}, "True/False"},
        FormatCase{"EnumByName", "{0}", {Language::English}, "English"},
        FormatCase{"NullPrintsEmpty", "<{0}>", {nullptr}, "<>"},
        FormatCase{"EscapedBraces", "{{{0}}}", {"x"}, "{x}"},
        FormatCase{"TextIgnoresSpecifier", "{0:D5}", {"abc"}, "abc"},
        FormatCase{"NoPlaceholders", "plain", {}, "plain"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each row holds a format that must be rejected when it is given one argument, with the exact text
// of the FormatError.
struct BrokenFormat {
    const char* name;
    const char* format;
    std::string failure;
};

class UtilityBrokenFormat : public FrameworkTest,
                            public ::testing::WithParamInterface<BrokenFormat> {};

TEST_P(UtilityBrokenFormat, Throws) {
    try {
        // With a single argument only index 0 is valid, so {1} is the first index out of range.
        Format(GetParam().format, 1);
        // Reached only if Format returns normally.
        FAIL() << "no failure";
    } catch (const Tarnwell::Utility::Text::FormatError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().failure);
    }
}

const std::string kIndexFailure =
    "Index (zero based) must be greater than or equal to zero and less than the size of the "
    "argument list.";
const std::string kFormatFailure = "Input string was not in a correct format.";

// A negative index counts as malformed rather than out of range: {-1} expects the format text, not
// the index text. An unknown specifier letter has a third text of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, UtilityBrokenFormat,
    ::testing::Values(BrokenFormat{"IndexPastTheArguments", "{1}", kIndexFailure},
                      BrokenFormat{"Unclosed", "{0", kFormatFailure},
                      BrokenFormat{"LoneClosing", "a}b", kFormatFailure},
                      BrokenFormat{"NotANumber", "{x}", kFormatFailure},
                      BrokenFormat{"NegativeIndex", "{-1}", kFormatFailure},
                      BrokenFormat{"BadAlignment", "{0,x}", kFormatFailure},
                      BrokenFormat{"UnknownSpecifier", "{0:Q}", "Format specifier was invalid."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UtilityTest, NullFormatOrArgumentsAreLogged) {
    // Bad arguments here give an empty string and an error in the log, unlike the malformed
    // formats above, which throw.
    EXPECT_EQ(Format(static_cast<const char*>(nullptr), 1), "");
    EXPECT_TRUE(logged(LogLevel::Error, "Format is invalid."));
    // The cast makes this a null list. A bare nullptr could be taken as one null argument, which
    // is valid and prints as nothing.
    EXPECT_EQ(Format("{0}", static_cast<const std::vector<FormatArg>*>(nullptr)), "");
    EXPECT_TRUE(logged(LogLevel::Error, "Args is invalid."));
}

// --- timer and addresses ---------------------------------------------------------------------

TEST_F(UtilityTest, MillisecondsTruncateTowardZero) {
    namespace Timer = Tarnwell::Utility::Timer;
    // The negative rows tell truncation from flooring: -59999 gives 0 where flooring gives -1, and
    // -60001 gives -1 where flooring gives -2.
    const std::pair<long long, int> cases[] = {
        {0, 0}, {59999, 0}, {60000, 1}, {119999, 1}, {120000, 2}, {-59999, 0}, {-60001, -1}};
    for (auto [ms, minutes] : cases) EXPECT_EQ(Timer::MillisecondToMinute(ms), minutes) << ms;
    EXPECT_EQ(Timer::MinuteToSecond(3), 180);
    EXPECT_EQ(Timer::MinuteToSecond(-1), -60);
}

// Pairs a raw identity number with the percent-encoded form that must appear after cardid=.
struct HostileNumber {
    const char* name;
    std::string number;
    std::string escaped;
};

class UtilityUrl : public FrameworkTest, public ::testing::WithParamInterface<HostileNumber> {};

TEST_P(UtilityUrl, TheIdentityNumberCannotChangeTheQuery) {
    namespace Url = Tarnwell::Utility::Url;
    // The base has no trailing slash, because the paths appended to it begin with one.
    Url::SetBaseAddress("https://play.example");
    const std::string& e = GetParam().escaped;
    EXPECT_EQ(Url::GetOnlineTimeTodayUrl(GetParam().number),
              "https://play.example/polymerization-tools/antiindulge/game-duration-today"
              "?gameid=5&cardid=" + e);
    EXPECT_EQ(Url::GetAuthenticationStatusQueryUrl(GetParam().number),
              "https://play.example/polymerization-tools/antiindulge/get-auth-status"
              "?gameid=5&cardid=" + e);
}

// With & as %26 and = as %3D, the second row stays one cardid value and gameid remains 5. The
// percent sign is encoded as well, so 100% becomes 100%25. Text outside ASCII is encoded byte by
// byte in UTF-8, three groups for each character here. Dots stay as they are, and an empty number
// leaves cardid= with nothing after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, UtilityUrl,
    ::testing::Values(HostileNumber{"Plain", "11010519491231002X", "11010519491231002X"},
                      HostileNumber{"Ampersand", "1&gameid=6", "1%26gameid%3D6"},
                      HostileNumber{"Hash", "1#frag", "1%23frag"},
                      HostileNumber{"Space", "1 2", "1%202"},
                      HostileNumber{"Percent", "100%", "100%25"},
                      HostileNumber{"NonAscii", "张三", "%E5%BC%A0%E4%B8%89"},
                      HostileNumber{"SlashAndQuestion", "../x?y", "..%2Fx%3Fy"},
                      HostileNumber{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UtilityTest, TheStatusAddressFollowsTheBaseAddress) {
    namespace Url = Tarnwell::Utility::Url;
    // Holds only if no address from an earlier test is still set when this one begins.
    EXPECT_EQ(Url::BaseAddress(), "");
    Url::SetBaseAddress("http://127.0.0.1:8080");
    EXPECT_EQ(Url::GetAuthenticationStatusModifyUrl(),
              "http://127.0.0.1:8080/polymerization-tools/antiindulge/set-auth-status");
}

// --- asset paths and enums --------------------------------------------------------------------

TEST_F(UtilityTest, AssetPathsFillTheirTemplates) {
    namespace A = Tarnwell::AssetUtility;
    // Without a localisation service the language is Unspecified.
    EXPECT_EQ(A::GetDictionaryAsset("Default"), "Localization/Unspecified/Dictionaries/Default");
    // From here on a localisation service exists, and the language folder changes from Unspecified
    // to ChineseSimplified.
    loadRoot();
    EXPECT_EQ(A::GetDictionaryAsset("Default", true),
              "Localization/ChineseSimplified/Dictionaries/Default");
    EXPECT_EQ(A::GetUiSpriteAsset("Title"), "UiSprite/ChineseSimplified/Title");
    // The flag picks the extension, .bytes for true and .txt for false. Dictionary and sprite
    // paths carry a language folder and no extension, while the paths from here down start at
    // Assets/GameMain and have one.
    EXPECT_EQ(A::GetConfigAsset("Main", true), "Assets/GameMain/Configs/Main.bytes");
    EXPECT_EQ(A::GetDataTableAsset("Hero", false), "Assets/GameMain/DataTables/Hero.txt");
    EXPECT_EQ(A::GetFontAsset("Round"), "Assets/GameMain/Fonts/Round.ttf");
    EXPECT_EQ(A::GetSceneAsset("Menu"), "Assets/GameMain/Scenes/Menu.scene");
    EXPECT_EQ(A::GetMusicAsset("Theme"), "Assets/GameMain/Music/Theme.mp3");
    EXPECT_EQ(A::GetSoundAsset("Hit"), "Assets/GameMain/Sounds/Hit.wav");
    EXPECT_EQ(A::GetEntityAsset("Cage"), "Assets/GameMain/Entities/Cage.prefab");
    EXPECT_EQ(A::GetUIFormAsset("Menu"), "Assets/GameMain/UI/UIForms/Menu.prefab");
    EXPECT_EQ(A::GetUISoundAsset("Click"), "Assets/GameMain/UI/UISounds/Click.wav");
}

TEST_F(UtilityTest, EnumConversionsFallBackToTheDefaultAndLogFailedNames) {
    namespace E = Tarnwell::EnumUtility;
    EXPECT_EQ(E::IntConvertToEnum<Language>(2), Language::English);
    // Numbers that match no enumerator, above or below the range, give the default.
    EXPECT_EQ(E::IntConvertToEnum<Language>(7), Language::Unspecified);
    EXPECT_EQ(E::IntConvertToEnum<Language>(-1), Language::Unspecified);
    EXPECT_EQ(E::EnumConvertToInt(Language::ChineseSimplified), 1);
    EXPECT_EQ(E::EnumConvertToString(Language::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(E::StringConvertToEnum<Language>("English"), Language::English);
    // Text made of digits is read as the enumerator's number, not as a name.
    EXPECT_EQ(E::StringConvertToEnum<Language>("2"), Language::English);
    // Must stay ahead of the next conversion, which logs an error. It shows that the numeric
    // fallbacks above were silent.
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
    // Names are case-sensitive: "English" was found above, "english" is not.
    EXPECT_EQ(E::StringConvertToEnum<Language>("english"), Language::Unspecified);
    EXPECT_TRUE(logged(LogLevel::Error, "转换枚举english失败:Requested value 'english' was not found."));
    EXPECT_EQ(E::StringConvertToEnum<Language>(""), Language::Unspecified);
}

}  // namespace
}  // namespace framework_test
