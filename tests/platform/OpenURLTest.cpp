// The desktop's address opener: which addresses it hands over, that tests and headless runs
// only record them, and the escaping of texts for addresses.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/UrlEscape.h"
#include "platform/device/OpenURL.h"
#include "tests/support/EngineFixture.h"

namespace {

// Checks which addresses the opener accepts and how texts are escaped for use in them. Each row of
// the table runs as a test of its own, which compares the return value, the recorded list and the
// log with the row's flag.
struct AddressCase {
    const char* name;
    const char* url;
    bool opened;
};

class OpenAddress : public testing_support::EngineTest,
                    public ::testing::WithParamInterface<AddressCase> {};

TEST_P(OpenAddress, OnlyEscapedWebAndMailAddressesAreHandedOver) {
    // Must hold before the next call: with launching off, an accepted address is recorded and no
    // browser or mail program starts.
    EXPECT_FALSE(engine::UrlOpener::launching());
    EXPECT_EQ(engine::Application::OpenURL(GetParam().url), GetParam().opened);
    // The count relies on the list being empty when a row starts.
    EXPECT_EQ(engine::UrlOpener::openedUrls().size(), GetParam().opened ? 1u : 0u);
    if (!GetParam().opened) {
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Opening an address refused"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenAddress,
    ::testing::Values(AddressCase{"Https", "https://tarnwell.example/mma/rate", true},
                      AddressCase{"Http", "http://tarnwell.example/", true},
                      AddressCase{"UpperCaseScheme", "HTTPS://tarnwell.example/", true},
                      AddressCase{"Mail", "mailto:a@b.example?subject=Hi%20there", true},
                      AddressCase{"File", "file:///etc/passwd", false},
                      AddressCase{"Script", "javascript:alert(1)", false},
                      AddressCase{"NoScheme", "tarnwell.example", false},
                      AddressCase{"SchemeOnly", "https://", false},
                      AddressCase{"Space", "https://a.example/x y", false},
                      AddressCase{"NewLine", "https://a.example/\n--help", false},
                      AddressCase{"OptionLike", "--help", false}, AddressCase{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UrlEscape, KeepsUnreservedSendsSpacesAsPlusAndEscapesTheRest) {
    EXPECT_EQ(engine::EscapeURL("Support: MMA"), "Support%3A+MMA");
    // A plus stands for a space in the result, so a real plus has to be escaped.
    EXPECT_EQ(engine::EscapeURL("a+b&c"), "a%2Bb%26c");
    // Escaping works on bytes: this letter is two bytes in UTF-8 and gives two escapes.
    EXPECT_EQ(engine::EscapeURL("é"), "%C3%A9");
    EXPECT_EQ(engine::EscapeURL("Az09-_.~"), "Az09-_.~");
}

}  // namespace
