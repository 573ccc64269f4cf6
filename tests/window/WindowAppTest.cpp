// `mma` with the window backend linked in: a window when a display is present (its frame saved
// through MMA_SCREENSHOT shows the scene), headless with a one-line notice when none is, and
// headless without a word when --headless asks for it.
#ifdef MMA_HAVE_WINDOW
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

#include "app/App.h"
#include "tests/support/TempDir.h"
#include "tests/window/WindowSupport.h"
#include "window/Screenshot.h"

namespace {

// Sets an environment variable for the scope, then puts the old value back.
class EnvVar {
  public:
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(WindowApp, OpensAWindowWithADisplayAndFallsBackToHeadlessWithoutOne) {
    REQUIRE_DISPLAY();
    std::string display = std::getenv("DISPLAY");
    struct Case {
        const char* what;
        bool displayPresent;
        bool headlessOption;
        bool window;
        const char* notice;
    };
    const Case cases[] = {
        {"display", true, false, true, ""},
        {"--headless", true, true, false, ""},
        {"no display", false, false, false, "mma: no display found; running headless\n"},
    };
    for (const Case& c : cases) {
        testing_support::TempDir dir;
        std::filesystem::path shot = dir.path() / "frame.png";
        EnvVar showOn("DISPLAY", c.displayPresent ? std::optional(display) : std::nullopt);
        EnvVar noWayland("WAYLAND_DISPLAY", std::nullopt);
        EnvVar save("MMA_SCREENSHOT", shot.string() + "@8");
        std::vector<std::string> args = {"--scene", "WindowDemo", "--frames",
                                         "10",      "--data-dir", (dir.path() / "data").string()};
        if (c.headlessOption) args.insert(args.begin(), "--headless");
        std::ostringstream out, err;
        EXPECT_EQ(app::run(args, out, err), 0) << c.what << ": " << err.str();
        EXPECT_EQ(err.str().find("running headless") != std::string::npos, *c.notice != 0)
            << c.what;
        if (*c.notice) {
            EXPECT_NE(err.str().find(c.notice), std::string::npos) << err.str();
        }
        ASSERT_EQ(std::filesystem::exists(shot), c.window) << c.what;
        if (!c.window) continue;
        window::Screenshot frame;
        std::string error;
        ASSERT_TRUE(window::readPng(shot, frame, error)) << error;
        EXPECT_EQ(frame.width, 1280);
        EXPECT_EQ(frame.height, 720);
        // Red's bar at the top left, drawn as the canvas lays it out.
        window::Pixel bar = frame.at(270, 667);
        EXPECT_GT(bar.r, 200) << c.what;
        EXPECT_LT(bar.g, 60) << c.what;
    }
}

}  // namespace

#endif
