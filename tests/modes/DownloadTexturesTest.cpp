// The texture download aid on the main menu (--dev only), against a loopback image server: a
// good picture lands in the Test renderer's texture and the image, a failed one (missing, no
// image, a refused scheme) is logged and changes nothing, the inside path shows a packaged
// sprite.
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "modes/DownloadTextures.h"
#include "platform/core/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/UI.h"
#include "scenes/MenuExtras.h"
#include "tests/modes/ModesFixture.h"
#include "tests/support/ImageFiles.h"

#ifdef MMA_HAVE_STAND_IN
#include "VerifyStandIn.h"
#endif

namespace modes_test {
namespace {

using engine::GameObject;
using testing_support::Rgba;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kGreen{0, 255, 0, 255};

class DownloadTexturesTest : public ModesTest {
  protected:
    void SetUp() override {
        engine::EngineConfig config;
        config.seed = 12345;
        config.dev = true;
        engine_ = std::make_unique<engine::Engine>(config);
    }
    void TearDown() override {
        unsetenv("MMA_TEST_IMAGE_URL");
        unsetenv("MMA_TEST_IMAGE_SERVER");
        ModesTest::TearDown();
    }

    // The main menu with the aid's addresses set as a developer sets them.
    void openMenu(const std::string& imageUrl, const std::string& server) {
        setenv("MMA_TEST_IMAGE_URL", imageUrl.c_str(), 1);
        setenv("MMA_TEST_IMAGE_SERVER", server.c_str(), 1);
        ensureScene("Career");
        engine().loadSceneNow("MainMenu");
        step();
    }

    static modes::DownloadTextures& aid() {
        return *GameObject::Find("Canvas/DownloadTextures")
                    ->getComponent<modes::DownloadTextures>();
    }
    static engine::Texture* rendererTexture() {
        return GameObject::Find("Test")
            ->getComponent<engine::Renderer>()
            ->material()
            ->mainTexture();
    }
    static engine::Sprite* shownSprite() {
        return dynamic_cast<engine::Sprite*>(GameObject::Find("Canvas/DownloadTextures/TestImage")
                                                 ->getComponent<engine::Image>()
                                                 ->sprite());
    }

    // Steps frames until `done` holds, at most five seconds of real time (replies arrive in
    // real time).
    bool waitFor(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    bool waitForWarning() {
        return waitFor(
            [this] { return log.contains(engine::LogLevel::Warning, "DownloadTextures:"); });
    }
};

TEST_F(DownloadTexturesTest, OnlyOnTheMenuWithDev) {
    openMenu("", "");
    EXPECT_NE(GameObject::Find("Canvas/DownloadTextures"), nullptr);
    EXPECT_NE(GameObject::Find("Test"), nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "DownloadTextures: no image address is set."));

    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{});
    openMenu("", "");
    EXPECT_EQ(GameObject::Find("Canvas/DownloadTextures"), nullptr);
    EXPECT_EQ(GameObject::Find("Test"), nullptr);
}

TEST_F(DownloadTexturesTest, InsidePathShowsAPackagedSprite) {
    openMenu("", "");
    click("Canvas/DownloadTextures/InsideBtn");
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Loading from inside"));
    auto* packaged = engine::Resources::Load<engine::Sprite>(scenes::extras::kDevPackagedSprite);
    ASSERT_NE(packaged, nullptr);
    EXPECT_EQ(shownSprite(), packaged);
    EXPECT_EQ(aid().mySprite.get(), packaged);

    // A path without a sprite is logged; the image keeps what it showed.
    aid().setPicture("MenuTextures/NoSuchSprite", false);
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Warning, "no sprite at \"MenuTextures/NoSuchSprite\""));
    EXPECT_EQ(shownSprite(), packaged);
}

#ifdef MMA_HAVE_STAND_IN

class DownloadTexturesServed : public DownloadTexturesTest {
  protected:
    void SetUp() override {
        DownloadTexturesTest::SetUp();
        server.ServeImage("good.png", testing_support::PngOf(4, 2, kRed, kBlue), "image/png");
        server.ServeImage("test.jpg", testing_support::JpegOf(8, 8, kGreen, kGreen), "image/jpeg");
        server.ServeImage("my picture.jpg", testing_support::PngOf(2, 2, kRed, kRed), "image/jpeg");
        server.ServeImage("page-test.jpg", "<html><body>Not Found</body></html>", "image/jpeg");
        ASSERT_GT(server.Start(), 0);
    }
    std::string images() const { return server.baseUrl() + "/images/"; }

    // The menu with the good picture shown.
    void openWithGoodPicture(const std::string& server) {
        openMenu(images() + "good.png", server);
        ASSERT_TRUE(waitFor([this] { return aid().downloaded() != nullptr; })) << errors();
    }

    standin::VerifyStandIn server{"unused"};
};

TEST_F(DownloadTexturesServed, GoodPngLandsInTheTextureAndTheImage) {
    openMenu(images() + "good.png", "");
    // A reply comes in a later frame, never in the one that asked.
    EXPECT_EQ(aid().downloaded(), nullptr);
    ASSERT_TRUE(waitFor([this] { return aid().downloaded() != nullptr; })) << errors();

    engine::Texture* texture = rendererTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture, aid().downloaded());
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->height(), 2);
    // Half red, half blue.
    const engine::Color mean = texture->colorHint();
    EXPECT_NEAR(mean.r, 0.5f, 1e-6f);
    EXPECT_NEAR(mean.g, 0.0f, 1e-6f);
    EXPECT_NEAR(mean.b, 0.5f, 1e-6f);
    ASSERT_NE(shownSprite(), nullptr);
    EXPECT_EQ(shownSprite()->texture(), texture);
    EXPECT_EQ(aid().mySprite.get(), shownSprite());
    EXPECT_EQ(server.Count("/images/good.png"), 1);
}

TEST_F(DownloadTexturesServed, OutsidePictureIsTheServersJpegUnderItsEscapedName) {
    openWithGoodPicture(images());
    click("Canvas/DownloadTextures/OutsideBtn");
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Loading from outside"));
    ASSERT_TRUE(waitFor([this] { return aid().downloaded()->width() == 8; })) << errors();
    EXPECT_EQ(server.Count("/images/test.jpg"), 1);
    EXPECT_EQ(rendererTexture(), aid().downloaded());
    EXPECT_GT(rendererTexture()->colorHint().g, 0.95f);

    // A space travels escaped; the file's type comes from its bytes, not from its name.
    aid().setPicture("my picture", true);
    ASSERT_TRUE(waitFor([this] { return aid().downloaded()->width() == 2; })) << errors();
    EXPECT_EQ(server.Count("/images/my picture.jpg"), 1);

    // A name that would leave the server's folder is refused before anything is asked.
    const size_t asked = server.Requests().size();
    for (const char* name : {"../secret", "a//b", "./x", ""}) {
        log.clear();
        aid().setPicture(name, true);
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "on the test image server")) << name;
    }
    step(5);
    EXPECT_EQ(server.Requests().size(), asked);
}

// The server's address the outside button asks, against what the warning says.
struct FailedCase {
    const char* name;
    const char* server;  // "@" stands for the stand-in's images folder
    const char* reason;
};
void PrintTo(const FailedCase& c, std::ostream* os) { *os << c.name; }

class FailedDownload : public DownloadTexturesServed,
                       public ::testing::WithParamInterface<FailedCase> {};

TEST_P(FailedDownload, IsLoggedAndLeavesThePictureAsItWas) {
    std::string address = GetParam().server;
    if (address.front() == '@') address = images() + address.substr(1);
    openWithGoodPicture(address);
    engine::Texture* before = rendererTexture();
    engine::Sprite* shown = shownSprite();
    const engine::Color hint = before->colorHint();

    click("Canvas/DownloadTextures/OutsideBtn");
    ASSERT_TRUE(waitForWarning());
    const auto warnings = log.lines(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("DownloadTextures: no image from "), std::string::npos);
    EXPECT_NE(warnings[0].find(GetParam().reason), std::string::npos) << warnings[0];

    EXPECT_EQ(rendererTexture(), before);
    EXPECT_EQ(before->width(), 4);
    EXPECT_EQ(before->colorHint().b, hint.b);
    EXPECT_EQ(shownSprite(), shown);
    EXPECT_EQ(aid().mySprite.get(), shown);
    EXPECT_EQ(aid().downloaded(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, FailedDownload,
    ::testing::Values(FailedCase{"NotFound", "@missing-", "HTTP 404"},
                      FailedCase{"NotAnImage", "@page-", "not a PNG or JPEG image"},
                      FailedCase{"FileScheme", "file:///tmp/",
                                 "file:///tmp/test.jpg: Protocol \"file\" not supported"},
                      FailedCase{"FtpScheme", "ftp://127.0.0.1:9/",
                                 "ftp://127.0.0.1:9/test.jpg: Protocol \"ftp\" not supported"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DownloadTexturesServed, LogShowsNoCredentialsOrQueryOfTheAddress) {
    const std::string port = std::to_string(server.port());
    openMenu("http://dev:secret@127.0.0.1:" + port + "/images/missing.png?key=abc#top", "");
    ASSERT_TRUE(waitForWarning());
    const std::string line = log.lines(engine::LogLevel::Warning).at(0);
    EXPECT_NE(line.find("http://127.0.0.1:" + port + "/images/missing.png: HTTP 404"),
              std::string::npos)
        << line;
    for (const char* hidden : {"secret", "dev:", "key=abc", "top"})
        EXPECT_EQ(line.find(hidden), std::string::npos) << line;
}

#endif  // MMA_HAVE_STAND_IN

}  // namespace
}  // namespace modes_test
