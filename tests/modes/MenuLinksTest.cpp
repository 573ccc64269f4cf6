// The main menu's links (rate banner, social bonus, support mail) as the player meets them,
// the mail's escaping, the frame-rate read-out and the small show/hide helpers.
#include <string>

#include "modes/E_Mail.h"
#include "modes/HUDFPS.h"
#include "modes/ShowGameObject.h"
#include "platform/core/StoredSettings.h"
#include "platform/device/OpenURL.h"
#include "platform/ui/UI.h"
#include "tests/modes/ModesFixture.h"

namespace modes_test {
namespace {

namespace Settings = engine::StoredSettings;
using engine::GameObject;

// Clicks the main menu's links and compares what was handed to the URL opener with what was stored
// and what stays visible. Stored flags outlive a scene load while the menu's objects are rebuilt,
// so a second openMenu() plays the part of the player's next visit. The escaping is checked as a
// plain function without an engine. The frame-rate tests replace the fixture's engine, because
// frame time and the dev switch are part of its configuration.
class MenuLinksTest : public ModesTest {
  protected:
    void openMenu() {
        ensureScene("Career");
        engine().loadSceneNow("MainMenu");
        step();
    }
    // Reads the label the player sees, not the stored number. The menu has to be loaded, since the
    // result of Find() is used unchecked.
    static std::string gold() {
        return GameObject::Find("Canvas/Currencies/Gold")->getComponent<engine::Text>()->text();
    }
};

// The bonus is 200 on top of 1000, shown as "1.200". The stored "FacebookLike" flag is what keeps
// the button away on later visits, and so the bonus from being paid twice.
TEST_F(MenuLinksTest, SocialLinkPaysTwoHundredGoldOnceAndThenStaysHidden) {
    Settings::SetInt("Gold", 1000);
    openMenu();
    click("Canvas/SocialBtn");
    // The address is handed to the desktop at once; the bonus comes 0.35 s later.
    ASSERT_EQ(engine::UrlOpener::openedUrls().size(), 1u);
    // rfind() with position 0 can match at the very start only, which makes it a "starts with"
    // test.
    EXPECT_EQ(engine::UrlOpener::openedUrls()[0].rfind("https://", 0), 0u);
    EXPECT_EQ(Settings::GetInt("Gold"), 1000);
    // Just past the 0.35 s after which the bonus is paid.
    runSeconds(0.4);
    EXPECT_EQ(Settings::GetInt("Gold"), 1200);
    EXPECT_EQ(Settings::GetInt("FacebookLike"), 1);
    EXPECT_EQ(gold(), "1.200");
    // Find() skips switched-off objects, so null means hidden or gone; the test accepts both.
    EXPECT_EQ(GameObject::Find("Canvas/SocialBtn"), nullptr);

    openMenu();
    EXPECT_EQ(GameObject::Find("Canvas/SocialBtn"), nullptr);
    EXPECT_EQ(Settings::GetInt("Gold"), 1200);
}

TEST_F(MenuLinksTest, RateLinkHidesItsBannerFromTheNextVisitOn) {
    openMenu();
    click("Canvas/RateBanner/RateBtn");
    EXPECT_EQ(Settings::GetInt("RateIt"), 1);
    // Waits as long as the social bonus would take, so a payment made by mistake would have
    // arrived.
    runSeconds(0.4);
    // No bonus for rating, and the banner stays for this visit.
    EXPECT_EQ(Settings::GetInt("Gold"), 0);
    EXPECT_NE(GameObject::Find("Canvas/RateBanner"), nullptr);
    openMenu();
    EXPECT_EQ(GameObject::Find("Canvas/RateBanner"), nullptr);
    // The social link is still offered.
    EXPECT_NE(GameObject::Find("Canvas/SocialBtn"), nullptr);
}

TEST_F(MenuLinksTest, BannerCloseButtonHidesItForThisVisit) {
    openMenu();
    click("Canvas/RateBanner/CloseBtn");
    EXPECT_EQ(GameObject::Find("Canvas/RateBanner"), nullptr);
    // Closing stores nothing: "RateIt" belongs to the rate link, and this way out must not count
    // as having rated.
    EXPECT_EQ(Settings::GetInt("RateIt"), 0);
}

TEST_F(MenuLinksTest, SupportMailGoesOutEscaped) {
    openMenu();
    click("Canvas/SupportBtn");
    ASSERT_EQ(engine::UrlOpener::openedUrls().size(), 1u);
    const std::string url = engine::UrlOpener::openedUrls()[0];
    EXPECT_EQ(url.rfind("mailto:support@tarnwell.example?subject=Support%3A%20MMA&body=", 0), 0u)
        << url;
    // Form-style encoding writes a space as '+', which mail programs show as a plus sign. Spaces
    // have to go out as %20.
    EXPECT_EQ(url.find('+'), std::string::npos) << url;
    EXPECT_EQ(url.find(' '), std::string::npos) << url;
}

struct EscapeCase {
    const char* name;
    const char* text;
    const char* escaped;
};

// No engine behind it: the escaping is a static function from text to text.
class MailEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(MailEscape, SpacesAsPercentTwentyAndEveryOtherSignEscaped) {
    EXPECT_EQ(modes::E_Mail::MyEscapeURL(GetParam().text), GetParam().escaped);
}

// Non-ASCII text is escaped byte by byte in UTF-8: each of the two characters has three bytes,
// which gives six %XX groups. Letters, digits and the signs - _ . ~ pass through unchanged, and
// empty text stays empty.
INSTANTIATE_TEST_SUITE_P(Texts, MailEscape,
                         ::testing::Values(EscapeCase{"Space", "Support: MMA", "Support%3A%20MMA"},
                                           EscapeCase{"Plus", "1+1", "1%2B1"},
                                           EscapeCase{"Ampersand", "a&b=c", "a%26b%3Dc"},
                                           EscapeCase{"NonAscii", "你好", "%E4%BD%A0%E5%A5%BD"},
                                           EscapeCase{"Unreserved", "A-z_0.9~", "A-z_0.9~"},
                                           EscapeCase{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Frames per second against the colour: red below 10, yellow below 30, else green.
struct RateCase {
    const char* name;
    // Seconds per frame, the inverse of the expected rate.
    float frameTime;
    const char* text;
    engine::Color colour;
};

class FrameRate : public testing_support::EngineTest,
                  public ::testing::WithParamInterface<RateCase> {};

TEST_P(FrameRate, ReadOutShowsTheRateInItsColour) {
    // The old engine goes first, so that two never exist side by side; assigning over it would
    // build the new one before the old one ends.
    engine_.reset();
    engine::EngineConfig config;
    config.frameTime = GetParam().frameTime;
    engine_ = std::make_unique<engine::Engine>(config);
    load([] {
        GameObject* go = GameObject::Create("FPS");
        go->addComponent<engine::Text>();
        go->addComponent<modes::HUDFPS>();
    });
    // Past the first half-second interval, while the game stands still.
    engine::Time::setTimeScale(0);
    // The division is cut to whole frames and the 2 makes up for the loss. At 9 frames per second
    // 0.6 s is 5.4 frames, cut to 5, so 7 are stepped, about 0.78 s.
    step(static_cast<int>(0.6f / GetParam().frameTime) + 2);
    auto* text = GameObject::Find("FPS")->getComponent<engine::Text>();
    EXPECT_EQ(text->text(), GetParam().text);
    EXPECT_EQ(text->color(), GetParam().colour);
}

// One rate inside each colour band: 9 is below 10, 25 lies between 10 and 30, 60 is above both
// limits.
INSTANTIATE_TEST_SUITE_P(
    Rates, FrameRate,
    ::testing::Values(RateCase{"Nine", 1.0f / 9, "9.00 FPS", engine::Color(1, 0, 0, 1)},
                      RateCase{"TwentyFive", 1.0f / 25, "25.00 FPS",
                               engine::Color(1, 0.9215686f, 0.0156863f, 1)},
                      RateCase{"Sixty", 1.0f / 60, "60.00 FPS", engine::Color(0, 1, 0, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuLinksTest, FrameRateReadOutOnlyWithDev) {
    openMenu();
    EXPECT_EQ(GameObject::Find("Canvas/FPS"), nullptr);
    engine_.reset();
    engine::EngineConfig dev;
    dev.dev = true;
    engine_ = std::make_unique<engine::Engine>(dev);
    openMenu();
    EXPECT_NE(GameObject::Find("Canvas/FPS"), nullptr);
}

// B stands in both lists and starts switched off. It can end up visible only if hiding comes first
// and showing second; in the other order it would be hidden again.
TEST_F(MenuLinksTest, ShowHidesTheFirstListThenShowsTheSecond) {
    load([] {
        GameObject* a = GameObject::Create("A");
        GameObject* b = GameObject::Create("B");
        b->setActive(false);
        auto* show = GameObject::Create("Switch")->addComponent<modes::ShowGameObject>();
        show->HideGameObjectsGO = {a, b};
        show->ShowGameObjectGO = {b};
    });
    GameObject::Find("Switch")->sendMessage("Show");
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_NE(GameObject::Find("B"), nullptr);
}

}  // namespace
}  // namespace modes_test
