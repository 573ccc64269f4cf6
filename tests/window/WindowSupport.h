#pragma once
// For the window tests: one private Xvfb display per test process, and a fixture with a fresh
// engine and an open window on it. Tests skip only when the backend is not built in or Xvfb is
// not installed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/EngineFixture.h"
#include "window/GameWindow.h"
#include "window/VirtualDisplay.h"

namespace window_tests {

// The display every window of this process opens on; null (and why) when there is none.
window::VirtualDisplay* display(std::string& why);

// Skips the test when no display can be had.
#define REQUIRE_DISPLAY()                                         \
    do {                                                          \
        std::string why_;                                         \
        if (!::window_tests::display(why_)) GTEST_SKIP() << why_; \
    } while (false)

class WindowTest : public testing_support::EngineTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Opens the window (1280 x 720 unless given) and attaches it to the engine.
    void open(int width = 1280, int height = 720);
    // Frames as mma runs them: window events and frame time, the engine's step, drawing.
    void frame(int n = 1);
    // Loads a registered scene now.
    void loadScene(const std::string& name);

    std::unique_ptr<window::GameWindow> window;
};

// Native events through SDL's queue, as the player's mouse and keyboard make them: the window
// reads them in its next beforeFrame. Positions are the engine's pixels from the bottom-left.
void pushMouseMove(const window::GameWindow& w, float x, float y);
void pushMouseButton(const window::GameWindow& w, bool down, float x, float y, int sdlButton = 1);
void pushKey(bool down, int sdlKeycode);

// Mouse and key events in the engine's pixels from the bottom-left.
window::WindowEvent mouse(window::WindowEvent::Kind kind, float x, float y, int button = 0);
window::WindowEvent key(window::WindowEvent::Kind kind, engine::KeyCode code);

}  // namespace window_tests
