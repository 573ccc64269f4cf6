#pragma once
// The scripted player of a whole `mma --autoplay` session started at the game's first
// scene: it waits through the launcher and the intro, clicks the main menu's quick fight,
// starts the fight on the selection screen, plays the fight with the fight's scripted
// player, and on the result board takes the rematch once; after the second fight's board
// the run ends. The app prints each scene change.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/CareerRoad.h"
#include "app/ChallengeRoad.h"
#include "app/GymAutoplay.h"
#include "app/TutorialRoad.h"

namespace engine {
class Engine;
}

namespace app {

class StoresRoad;

class SessionAutoplay {
  public:
    SessionAutoplay(std::ostream& out, uint32_t seed, std::string road = "quick", int fights = 2)
        : out_(out), seed_(seed), road_(std::move(road)), fights_(fights) {}
    ~SessionAutoplay();
    // The roads `--autoplay=ROAD` takes from the main menu.
    static bool knowsRoad(std::string_view road);
    static std::string roadNames();  // comma-separated, for messages
    // Before the first frame: follows the engine's scene loads.
    void attach(engine::Engine& engine);
    // After every frame of the run.
    void afterFrame(engine::Engine& engine);

  private:
    void click(const char* cls, const char* method, std::optional<std::string_view> argument);
    std::ostream& out_;
    uint32_t seed_;
    std::string road_;
    int fights_;
    int fightsDone_ = 0;
    std::string scene_;
    long long framesInScene_ = 0;
    bool clicked_ = false;
    bool playing_ = false;
    bool loaded_ = true;  // a scene (re)load happened since the last frame
    CareerRoad career_;
    ChallengeRoad challenge_;
    GymAutoplay gym_{out_};
    std::shared_ptr<StoresRoad> stores_;      // the stores road's steps
    std::unique_ptr<TutorialRoad> tutorial_;  // the tutorial road's state
};

}  // namespace app
