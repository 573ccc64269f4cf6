#pragma once
// The scripted player of a whole `mma --autoplay` session started at the game's first
// scene: it waits through the launcher and the intro, clicks the main menu's quick fight,
// starts the fight on the selection screen, plays the fight with the fight's scripted
// player, and on the result board takes the rematch once; after the second fight's board
// the run ends. It prints each scene change.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace app {

class SessionAutoplay {
  public:
    SessionAutoplay(std::ostream& out, uint32_t seed, int fights = 2)
        : out_(out), seed_(seed), fights_(fights) {}
    // Before the first frame: follows the engine's scene loads.
    void attach(engine::Engine& engine);
    // After every frame of the run.
    void afterFrame(engine::Engine& engine);

  private:
    void click(const char* cls, const char* method, std::optional<std::string_view> argument);
    std::ostream& out_;
    uint32_t seed_;
    int fights_;
    int fightsDone_ = 0;
    std::string scene_;
    long long framesInScene_ = 0;
    bool clicked_ = false;
    bool playing_ = false;
    bool loaded_ = true;  // a scene (re)load happened since the last frame
};

}  // namespace app
