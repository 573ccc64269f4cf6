#pragma once
// The scripted player's `challenge` road: from the main menu to the challenge class choice,
// the lightweight ladder, the fighter pick (the fighter shown first), the ladder, the next
// stage's face-off and fight, and back to the ladder after each fight, printing the ladder as
// shown each time it arrives there. It fights the next stage again after a loss, at most
// kMostFights times, and ends the run once a stage is won.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace app {

class ChallengeRoad {
  public:
    using Click = std::function<void(const char* cls, const char* method,
                                     std::optional<std::string_view> argument)>;
    static constexpr int kMostFights = 3;

    // One frame on a menu screen of the road; false for a scene the road does not handle
    // here (the fight). `clicked` is the screen's one click; `quit` is set when the run ends.
    bool onScreen(const std::string& scene, long long framesInScene, int fightsDone, bool& clicked,
                  bool& quit, const Click& click, std::ostream& out);
    // The ladder line: the ladder's mode, fighter and stages as the screen shows them.
    static std::string ladderLine();

  private:
    int stageAtStart_ = -1;
};

}  // namespace app
