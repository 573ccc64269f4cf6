#pragma once
// The scripted player's road `gym`: from the main menu to the training screen (one attribute
// upgrade, one training collected), back to the menu and on to the moves screen (a stand-up
// and a ground move upgraded, a coach hired), then to the club (one permanent boost), printing
// one line per step. The funds come from the screens' development aids (run it with --dev).
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

class GymAutoplay {
  public:
    explicit GymAutoplay(std::ostream& out) : out_(out) {}
    // After every frame; `sceneFrames` counts the frames since the scene loaded (1 = first).
    void afterFrame(engine::Engine& engine, const std::string& scene, long long sceneFrames);

  private:
    // One action of a screen; false means "not yet", and it is tried again next frame.
    using Step = std::function<bool()>;
    std::vector<Step> stepsFor(const std::string& scene, engine::Engine& engine);
    bool click(const char* cls, const char* method, const char* argument);
    std::ostream& out_;
    int visits_ = 0;  // main-menu visits so far
    size_t step_ = 0;
    long long waitUntil_ = 0;
    long long pause_ = 30;  // frames after the current step
    std::string scene_;
    std::vector<Step> steps_;
};

}  // namespace app
