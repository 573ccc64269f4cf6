// A fight in the window under what a desktop throws at it, on the private Xvfb display: the
// window made tiny and huge, full screen switched on and off, the focus lost and regained, and
// no sound device at all. The fight goes on and every frame is drawn at the window's size.
#ifdef MMA_HAVE_WINDOW
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "app/Autoplay.h"
#include "match/RoundTimer.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/ui/Input.h"
#include "platform/ui/UI.h"
#include "platform/ui/VirtualJoystick.h"
#include "tests/window/WindowSupport.h"

namespace {

using engine::GameObject;

class BadInput : public window_tests::WindowTest {
  protected:
    // A quick fight, live: the intro skipped with its button, the clock running.
    void fightLive() {
        fixedFrameTime = 1.0f / 60.0f;
        app::PrepareAutoplayFight(7);
        loadScene(app::AutoplayFightScene());
        frame(20);
        engine::Button* skip = engine::UiQuery::findButton("SkipScript", "SkipIntro");
        ASSERT_NE(skip, nullptr);
        engine::UiQuery::clickWidget(*skip);
        for (int i = 0; i < 400 && !clockRunning(); ++i) frame();
        ASSERT_TRUE(clockRunning());
    }
    bool clockRunning() {
        GameObject* logic = GameObject::Find("GameLogic");
        auto* timer = logic ? logic->getComponent<match::RoundTimer>() : nullptr;
        return timer && timer->isActiveAndEnabled();
    }
    // Frames until the engine's screen has the window's drawable size (a resize or a full
    // screen switch reaches SDL's queue over a few frames).
    void untilScreenFollows() {
        for (int i = 0; i < 120; ++i) {
            frame();
            if (engine::Screen::width() == window->width() &&
                engine::Screen::height() == window->height())
                return;
        }
    }
    // The fight goes on at the window's size: frames and the clock advance, a frame drawn and
    // read back has that size, and the stick lies inside the screen.
    void expectFightDrawnAtWindowSize(const std::string& what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(engine::Screen::width(), window->width());
        EXPECT_EQ(engine::Screen::height(), window->height());
        const long long before = engine().frameCount();
        const float clock = logic<match::RoundTimer>().timer;
        frame(30);
        EXPECT_EQ(engine().frameCount(), before + 30);
        EXPECT_TRUE(clockRunning());
        EXPECT_NE(logic<match::RoundTimer>().timer, clock);
        window::Screenshot shot = window->capture();
        EXPECT_EQ(shot.width, window->width());
        EXPECT_EQ(shot.height, window->height());
        engine::VirtualJoystick* stick = engine::VirtualJoystick::Get("Movement");
        ASSERT_NE(stick, nullptr);
        engine::Rect area = stick->area();
        EXPECT_GE(area.xMin(), -0.5f);
        EXPECT_GE(area.yMin(), -0.5f);
        EXPECT_LE(area.xMax(), static_cast<float>(window->width()) + 0.5f);
        EXPECT_LE(area.yMax(), static_cast<float>(window->height()) + 0.5f);
    }
    template <class T>
    T& logic() {
        return *GameObject::Find("GameLogic")->getComponent<T>();
    }
    void pushWindowEvent(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        SDL_PushEvent(&e);
    }
};

TEST_F(BadInput, TinyAndHugeWindowsKeepTheFightRunningAndDrawnAtTheirSize) {
    open();
    fightLive();
    struct Size {
        int width, height;
    };
    // A sliver, a stamp, twice the display's size, and back to the usual window.
    for (Size s : {Size{1, 1}, Size{64, 36}, Size{3200, 1800}, Size{1280, 720}}) {
        window->resize(s.width, s.height);
        untilScreenFollows();
        EXPECT_EQ(window->width(), s.width);
        EXPECT_EQ(window->height(), s.height);
        expectFightDrawnAtWindowSize(std::to_string(s.width) + "x" + std::to_string(s.height));
    }
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u) << (log.lines(engine::LogLevel::Error).empty() ? "" : log.lines(engine::LogLevel::Error).front());
}

TEST_F(BadInput, FullScreenOnAndOffMidFightRedrawsAtEachSize) {
    open();
    fightLive();
    // By the player's key, then as the game's options panel asks for it.
    window_tests::pushKey(true, SDLK_F11);
    frame();
    window_tests::pushKey(false, SDLK_F11);
    untilScreenFollows();
    EXPECT_TRUE(engine::Screen::fullScreen());
    EXPECT_GT(window->width(), 1280) << "full screen takes the 1600 x 900 display";
    expectFightDrawnAtWindowSize("full screen by F11");
    window_tests::pushKey(true, SDLK_F11);
    frame();
    window_tests::pushKey(false, SDLK_F11);
    untilScreenFollows();
    EXPECT_FALSE(engine::Screen::fullScreen());
    EXPECT_EQ(window->width(), 1280) << "back to the window's own size";
    EXPECT_EQ(window->height(), 720);
    expectFightDrawnAtWindowSize("windowed again");
    engine::Screen::SetResolution(1280, 720, true);
    untilScreenFollows();
    EXPECT_TRUE(engine::Screen::fullScreen());
    expectFightDrawnAtWindowSize("full screen by the game");
    engine::Screen::SetResolution(1280, 720, false);
    untilScreenFollows();
    EXPECT_FALSE(engine::Screen::fullScreen());
    EXPECT_EQ(window->width(), 1280);
    EXPECT_EQ(window->height(), 720);
    expectFightDrawnAtWindowSize("windowed by the game");
    // Windowed at another size by the game's request, then full screen and back by the key.
    engine::Screen::SetResolution(960, 540, false);
    untilScreenFollows();
    EXPECT_EQ(window->width(), 960);
    window_tests::pushKey(true, SDLK_F11);
    frame();
    window_tests::pushKey(false, SDLK_F11);
    untilScreenFollows();
    window_tests::pushKey(true, SDLK_F11);
    frame();
    window_tests::pushKey(false, SDLK_F11);
    untilScreenFollows();
    EXPECT_EQ(window->width(), 960);
    EXPECT_EQ(window->height(), 540);
}

// A block held when the focus goes is let go (no stuck finger, no stuck block); back in focus
// the keys act again.
TEST_F(BadInput, LosingTheFocusLetsGoOfHeldKeysAndRegainingItTheFightGoesOn) {
    open();
    fightLive();
    engine::Animator* user = GameObject::Find("Player1")->getComponent<engine::Animator>();
    window_tests::pushKey(true, SDLK_SPACE);
    window_tests::pushKey(true, SDLK_d);
    frame(20);
    ASSERT_TRUE(user->GetBool("BlockUp"));
    ASSERT_EQ(engine::Input::touchCount(), 2);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    frame(5);
    EXPECT_EQ(engine::Input::touchCount(), 0);
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Space));
    EXPECT_FALSE(user->GetBool("BlockUp"));
    EXPECT_FALSE(engine::VirtualJoystick::Get("Movement")->isHeld());
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    // The keys went up while the window was away; the player presses space again.
    window_tests::pushKey(false, SDLK_SPACE);
    window_tests::pushKey(false, SDLK_d);
    frame(2);
    window_tests::pushKey(true, SDLK_SPACE);
    frame(20);
    EXPECT_TRUE(user->GetBool("BlockUp"));
    window_tests::pushKey(false, SDLK_SPACE);
    frame(5);
    EXPECT_FALSE(user->GetBool("BlockUp"));
    expectFightDrawnAtWindowSize("focus back");
}

TEST_F(BadInput, WithoutASoundDeviceTheWindowOpensAndTheFightPlaysSilently) {
    const char* was = std::getenv("SDL_AUDIODRIVER");
    const std::string previous = was ? was : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-sound-driver", 1);
    open();
    ::setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    EXPECT_FALSE(window->hasSound());
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Window: no sound"));
    fightLive();
    expectFightDrawnAtWindowSize("silent");
}

}  // namespace

#endif
