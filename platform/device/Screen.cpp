/*
 * Keeps the simulated screen's size, density, orientation and sleep setting in an engine system. A
 * resolution request is held back and applied when the frame ends, while the plain setters act at
 * once. The public functions are thin wrappers that fetch the system from the current engine, and
 * both ways of changing the size refuse sides that are not positive.
 */
#include "platform/device/Screen.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/base/Log.h"

namespace engine {

namespace {

class ScreenSystem : public EngineSystem {
  public:
    // Applying the request here lets code running earlier in the frame go on seeing the old size
    // after SetResolution.
    void endFrame() override {
        if (!pending_) return;
        pending_ = false;
        width = pendingWidth_;
        height = pendingHeight_;
        fullScreen = pendingFullScreen_;
    }
    // There is room for one request, so a second one in the same frame replaces the first:
    // 1280x720 and then 800x600 ends as 800x600. Sizes are not checked here; the caller must have
    // done so.
    void request(int w, int h, bool full) {
        pending_ = true;
        pendingWidth_ = w;
        pendingHeight_ = h;
        pendingFullScreen_ = full;
    }

    int width = 1920;
    int height = 1080;
    float dpi = 160.0f;
    bool fullScreen = true;
    int sleepTimeout = SleepTimeout::SystemSetting;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;

  private:
    bool pending_ = false;
    int pendingWidth_ = 0, pendingHeight_ = 0;
    bool pendingFullScreen_ = true;
};

EngineSystemRegistration<ScreenSystem> registration(-1200);

ScreenSystem& screen() { return Engine::current().system<ScreenSystem>(); }

}  // namespace

namespace Screen {
int width() { return screen().width; }
int height() { return screen().height; }
float dpi() { return screen().dpi; }
// Takes effect at once and leaves the full-screen flag alone. It does not cancel a waiting
// SetResolution, which still overwrites this size at the end of the frame.
void setSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Screen size " + std::to_string(width) + "x" + std::to_string(height) +
                     " ignored: both sides must be positive");
        return;
    }
    screen().width = width;
    screen().height = height;
}
void setDpi(float dpi) { screen().dpi = dpi; }
void SetResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Screen.SetResolution(" + std::to_string(width) + ", " +
                     std::to_string(height) + ") ignored: both sides must be positive");
        return;
    }
    screen().request(width, height, fullScreen);
}
bool fullScreen() { return screen().fullScreen; }
// Acts at once, but a resolution request still waiting brings its own flag and replaces this one
// at the end of the frame.
void setFullScreen(bool fullScreen) { screen().fullScreen = fullScreen; }
Resolution currentResolution() { return {screen().width, screen().height, 60}; }
int sleepTimeout() { return screen().sleepTimeout; }
void setSleepTimeout(int value) { screen().sleepTimeout = value; }
ScreenOrientation orientation() { return screen().orientation; }
void setOrientation(ScreenOrientation orientation) { screen().orientation = orientation; }
}  // namespace Screen

}  // namespace engine
