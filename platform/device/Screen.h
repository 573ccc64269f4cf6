#pragma once
// The screen: size in pixels, density, sleep time-out and orientation. Headless runs start
// at 1920x1080 landscape; tests and the window backend set the size.
namespace engine {

enum class ScreenOrientation {
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

// Values of Screen::sleepTimeout besides a number of seconds.
namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
};

namespace Screen {
int width();
int height();
float dpi();
// The size in pixels now (window backends on resize, tests). Layouts that cache their area
// (virtual joysticks) need Relayout afterwards.
void setSize(int width, int height);
void setDpi(float dpi);
// A resolution change the game asks for; it takes effect at the end of the frame, as the
// engine's did. Non-positive sizes are ignored with a warning.
void SetResolution(int width, int height, bool fullScreen);
bool fullScreen();
void setFullScreen(bool fullScreen);
Resolution currentResolution();
// Seconds without input before the device dims, or a SleepTimeout value. Recorded only.
int sleepTimeout();
void setSleepTimeout(int value);
// Recorded only; the size does not turn.
ScreenOrientation orientation();
void setOrientation(ScreenOrientation orientation);
}  // namespace Screen

}  // namespace engine
