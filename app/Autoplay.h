#pragma once
// The scripted player of `mma --autoplay`: plays the user's side of a fight through the
// input queue as a person would (stick steps, swipes, taps, two-finger blocks, the special
// buttons when they are usable, the tap bar while it is shown, the ground buttons on the
// ground) and prints one line per round and one for the result. Same seed, same output.
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Random.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
namespace fight {
class AICombat;
}
namespace match {
class Ending;
class RoundTimer;
class StartScript;
class WinBoard;
}  // namespace match

namespace app {

// Writes a quick-fight hand-over (game mode, both fighters from the roster, picked with the
// seed) unless one is stored already; true when it wrote one. Call before the fight scene
// loads.
bool PrepareAutoplayFight(uint32_t seed);

// The name the registry knows the fight scene by (keeps its builder in the program).
const char* AutoplayFightScene();

class Autoplay : public engine::Behaviour {
  public:
    Autoplay() : rng_(1) {}
    Autoplay(const Autoplay& other) : Behaviour(other), rng_(1) {}

    // Where the summary lines go and the seed of the player's choices; before the first frame.
    void configure(std::ostream* out, uint32_t seed);
    // Whether the run ends with the fight (a fight-only run) or goes on (a whole session).
    void setQuitWhenDone(bool quit) { quitWhenDone_ = quit; }
    void Update() override;
    bool finished() const { return finished_; }
    bool playerWon() const { return won_; }
    // An input script takes over: the fingers lift and the player plays no more.
    void handOver();

  private:
    // The fight's buttons the player presses, found once (they may be hidden then).
    struct Buttons {
        bool found = false;
        engine::Handle<engine::Button> tap;                          // the tap bar's button
        std::vector<engine::Handle<engine::Button>> specials;        // special buttons 1 to 3
        std::vector<engine::Handle<engine::Button>> groundPunch;     // top and bottom groups
        std::vector<engine::Handle<engine::Button>> groundSpecials;  // top and bottom specials
        engine::Handle<fight::AICombat> computer;  // its ground flag marks a ground phase
    };
    struct Counts {
        int thrown = 0;
        int landed = 0;
    };
    // One queued input step, played on a later frame (a thumb moving or lifting, or a wait).
    struct Step {
        enum Kind { Wait, Move, Lift, LiftBlock } kind = Wait;
        int finger = 0;
        float x = 0, y = 0;
    };
    // Objects looked up by name, kept while they stay (found again once destroyed, switched
    // off or renamed), and the components read from them every frame.
    struct Found {
        engine::Handle<engine::GameObject> gameLogic, canvas;
        engine::Handle<match::StartScript> start;
        engine::Handle<match::RoundTimer> timer;
        engine::Handle<match::Ending> ending;
        engine::Handle<match::WinBoard> winBoard;
    };
    void playIntro();
    void playRound();
    void report();
    void queueAction();
    void findButtons();
    void releaseFingers();
    bool playTapBar();
    bool playGround();
    bool pressSpecial();
    std::string clockText(const match::RoundTimer* timer) const;
    engine::GameObject* findCached(engine::Handle<engine::GameObject>& slot, std::string_view name);
    template <class T>
    T* componentOf(engine::GameObject* go, engine::Handle<T>& slot);
    void queue(Step step);
    Counts counts(bool computer) const;
    void printRound(int round, const char* how);
    void countGrappling();

    std::ostream* out_ = nullptr;
    engine::RandomGenerator rng_;
    std::vector<Step> steps_;  // one input step per frame, from nextStep_ on
    size_t nextStep_ = 0;
    Found found_;
    // Scratch for the buttons shown this frame.
    std::vector<engine::Button*> shownPunch_, shownSpecials_;
    int waitFrames_ = 0;
    float skipAt_ = 7.0f;
    bool skipped_ = false;
    bool wasBetween_ = false;
    int roundsReported_ = 0;
    Counts reported1_, reported2_;
    int points1_ = 0, points2_ = 0;
    bool endingSeen_ = false;
    float boardTime_ = -1;
    std::string lastClock_ = "5:00";
    std::string endClock_;
    bool finished_ = false;
    bool won_ = false;
    bool quitWhenDone_ = true;
    Buttons buttons_;
    // The tap bar: shown last frame, this contest's taps per second, the next tap's time.
    bool tapping_ = false;
    float tapRate_ = 0;
    double nextTap_ = 0;
    // On the ground: the next press's time.
    bool grounded_ = false;
    double nextGroundPress_ = 0;
    // Tap contests and ground phases so far (the tap bar shown, the computer on the ground),
    // and at the last round line.
    int contests_ = 0, groundPhases_ = 0;
    int contestsReported_ = 0, groundReported_ = 0;
    bool barWas_ = false, groundWas_ = false;
};

}  // namespace app
