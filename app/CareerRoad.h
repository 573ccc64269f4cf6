#pragma once
// The `--autoplay=career` road's menu steps: from the main menu into the career screen, the
// stage board's line, any earned reward box opened and collected, the current stage started,
// the face-off's fight button; and after each fight the result board's way back to the board
// (or the rematch after a loss). The fight itself is the session's scripted player.
#include <iosfwd>
#include <string>

namespace app {

class CareerRoad {
  public:
    // One frame on a menu scene; `clicked` is the session's once-per-scene click flag.
    // Returns true when the road is over (the session then ends the run).
    bool menuStep(const std::string& scene, long long framesInScene, bool& clicked,
                  bool fightsLeft, std::ostream& out);
    // The fight's board is up: back to the career when won, the rematch after a loss while
    // fights are left. Returns true when the road is over.
    bool afterFight(bool won, bool fightsLeft, bool& clicked);
    void sceneChanged() { boardShown_ = false; boxOpened_ = false; }

  private:
    void printBoard(std::ostream& out) const;
    bool boardShown_ = false;
    bool boxOpened_ = false;
};

}  // namespace app
