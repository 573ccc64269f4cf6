// The screens as a player sees and leaves them, on the private Xvfb display: the result board
// read from the drawn pixels, the fight's pause panel left through its quit, the creator left
// through its back button, and a script's keys acting as the keyboard's.
#ifdef MMA_HAVE_WINDOW
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/InputPlayback.h"
#include "platform/ui/UI.h"
#include "tests/window/WindowSupport.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using window::Pixel;
using window::Screenshot;

// Relative luminance of an sRGB pixel, and the contrast ratio of two (1 to 21).
double luminance(Pixel p) {
    auto lin = [](uint8_t v) {
        double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(p.r) + 0.7152 * lin(p.g) + 0.0722 * lin(p.b);
}

double contrast(Pixel a, Pixel b) {
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Pixels from the bottom-left, as the rectangles.
Pixel at(const Screenshot& shot, float x, float y) {
    int px = std::clamp(static_cast<int>(x), 0, shot.width - 1);
    int py = std::clamp(static_cast<int>(y), 0, shot.height - 1);
    return shot.at(px, py);
}

// The pixel of the rectangle that differs most from `background`: a text's ink.
Pixel ink(const Screenshot& shot, const Rect& r, Pixel background) {
    Pixel best = background;
    for (float y = r.yMin(); y < r.yMax(); y += 1)
        for (float x = r.xMin(); x < r.xMax(); x += 1) {
            Pixel p = at(shot, x, y);
            if (contrast(p, background) > contrast(best, background)) best = p;
        }
    return best;
}

// The colour most of the rectangle shows (per channel median): a button's fill.
Pixel fill(const Screenshot& shot, const Rect& r) {
    std::vector<int> rs, gs, bs;
    for (float y = r.yMin() + 2; y < r.yMax() - 2; y += 3)
        for (float x = r.xMin() + 2; x < r.xMax() - 2; x += 3) {
            Pixel p = at(shot, x, y);
            rs.push_back(p.r);
            gs.push_back(p.g);
            bs.push_back(p.b);
        }
    auto median = [](std::vector<int>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return static_cast<uint8_t>(v[v.size() / 2]);
    };
    return {median(rs), median(gs), median(bs)};
}

std::string str(Pixel p) {
    return std::to_string(p.r) + " " + std::to_string(p.g) + " " + std::to_string(p.b);
}

Rect screenRect(GameObject* go) {
    return go->getComponent<engine::RectTransform>()->screenRect();
}

GameObject* child(const char* root, const char* path) {
    GameObject* go = GameObject::Find(root);
    if (!go) return nullptr;
    engine::Transform* t = go->transform()->find(path);
    return t ? t->gameObject() : nullptr;
}

class Screens : public window_tests::WindowTest {
  protected:
    void fight() {
        open();
        fixedFrameTime = 1.0f / 60.0f;
        app::PrepareAutoplayFight(7);
        loadScene(app::AutoplayFightScene());
        frame(20);
    }
    // A left click at the centre of what the object's rectangle draws, as the mouse makes it.
    void click(GameObject* go) {
        ASSERT_NE(go, nullptr);
        Vector2 c = screenRect(go).center();
        window_tests::pushMouseMove(*window, c.x, c.y);
        window_tests::pushMouseButton(*window, true, c.x, c.y);
        frame();
        window_tests::pushMouseButton(*window, false, c.x, c.y);
        frame(2);
    }
    void press(int sdlKey) {
        window_tests::pushKey(true, sdlKey);
        frame();
        window_tests::pushKey(false, sdlKey);
        frame();
    }
    // Frames until the named scene is the active one (at most `limit`).
    bool reach(const std::string& scene, int limit = 900) {
        for (int i = 0; i < limit; ++i) {
            if (engine().activeScene() && engine().activeScene()->name() == scene) return true;
            frame();
        }
        return false;
    }
};

TEST_F(Screens, TheResultBoardsVerdictAndButtonsStandOutFromItsPanel) {
    fight();
    GameObject* board = child("Canvas", "WinBoard");
    ASSERT_NE(board, nullptr);
    board->setActive(true);
    frame(260);  // the statistics come in one by one (0.65 s apart), then the verdict
    GameObject* verdict = child("Canvas", "WinBoard/VictoryLooseText");
    GameObject* rematch = child("Canvas", "WinBoard/RematchBtn");
    ASSERT_TRUE(verdict && verdict->activeInHierarchy());
    ASSERT_TRUE(rematch && rematch->activeInHierarchy());
    Screenshot shot = window->capture();
    if (const char* keep = std::getenv("MMA_TEST_SCREENSHOT_DIR")) {
        std::string error;
        window::writePng(shot, std::filesystem::path(keep) / "result-board.png", error);
    }

    Rect panel = screenRect(board);
    ASSERT_GT(panel.width, 600.0f);
    // The panel itself, just inside its lower corners where nothing else is drawn.
    Pixel bg = at(shot, panel.xMin() + 12, panel.yMin() + 12);
    Pixel bg2 = at(shot, panel.xMax() - 12, panel.yMin() + 12);
    EXPECT_LT(contrast(bg, bg2), 1.2) << str(bg) << " / " << str(bg2);

    Pixel verdictInk = ink(shot, screenRect(verdict), bg);
    EXPECT_GE(contrast(verdictInk, bg), 4.5) << "verdict " << str(verdictInk) << " on " << str(bg);

    GameObject* stat = child("Canvas", "WinBoard/拳Player1");
    ASSERT_NE(stat, nullptr);
    Pixel statInk = ink(shot, screenRect(stat), bg);
    EXPECT_GE(contrast(statInk, bg), 4.5) << "statistic " << str(statInk) << " on " << str(bg);

    Rect button = screenRect(rematch);
    Pixel buttonFill = fill(shot, button);
    EXPECT_GE(contrast(buttonFill, bg), 2.0) << "button " << str(buttonFill) << " on " << str(bg);
    Pixel labelInk = ink(shot, screenRect(child("Canvas", "WinBoard/RematchBtn/Label")), buttonFill);
    EXPECT_GE(contrast(labelInk, buttonFill), 4.5)
        << "label " << str(labelInk) << " on " << str(buttonFill);
    // Large enough to read and to hit, and the button is what takes a click where it shows.
    EXPECT_GE(button.height, 50.0f);
    EXPECT_EQ(engine::UiEvents::current().widgetAt(button.center()),
              rematch->getComponent<engine::Button>());
}

TEST_F(Screens, ThePausePanelResumesAndItsQuitLeavesAQuickFightForTheSelection) {
    fight();
    GameObject* panel = child("Canvas", "Pause/PausePanel");
    GameObject* pauseBtn = child("Canvas", "Pause/PauseBtn");
    ASSERT_TRUE(panel && pauseBtn);
    EXPECT_FALSE(panel->activeSelf());

    // Escape presses the fight's own pause button, and then its resume.
    press(SDLK_ESCAPE);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(window->paused()) << "the game's panel, not the window's banner";
    press(SDLK_ESCAPE);
    EXPECT_FALSE(panel->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // The on-screen button opens it too; the resume button closes it.
    click(pauseBtn);
    ASSERT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    click(child("Canvas", "Pause/PausePanel/Plate/PauseButtons/ResumeBtn"));
    EXPECT_FALSE(panel->activeInHierarchy());
    EXPECT_TRUE(pauseBtn->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    click(pauseBtn);
    click(child("Canvas", "Pause/PausePanel/Plate/PauseButtons/QuitBtn"));
    EXPECT_TRUE(reach("CharacterScene")) << "still in " << engine().activeScene()->name();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(Screens, AScriptsEscapeActsAsTheKeyboardsAndPausesTheFight) {
    fight();
    engine().system<engine::InputPlayback>().play("press escape\nwait 3\n", "pause.txt");
    frame(3);
    EXPECT_TRUE(child("Canvas", "Pause/PausePanel")->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    engine().system<engine::InputPlayback>().play("key down escape\nkey up escape\n", "resume.txt");
    frame(3);
    EXPECT_FALSE(child("Canvas", "Pause/PausePanel")->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(Screens, TheCreatorsBackButtonReachesTheMainMenu) {
    open();
    fixedFrameTime = 1.0f / 60.0f;
    loadScene("Customization");
    frame(5);
    click(child("Canvas", "MainPage/MenuBackButton"));
    EXPECT_TRUE(reach("MainMenu")) << "still in " << engine().activeScene()->name();
}

}  // namespace

#endif
