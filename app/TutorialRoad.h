#pragma once
// The road `--autoplay=tutorial`: on the main menu the scripted player opens the tutorial
// with selection 0, then in the tutorial scene reacts to each panel as a person would (reads
// it, presses its button), performs each lesson's actions through the controls (stick steps,
// swipes, the special and ground buttons, the tap bar, blocks), collects the reward and leaves
// through the end panel. It prints each lesson as it completes. Same seed, same output.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Random.h"

namespace engine {
class Engine;
}

namespace app {

// The player inside the tutorial scene.
class TutorialPlayer : public engine::Behaviour {
  public:
    TutorialPlayer() : rng_(1) {}
    TutorialPlayer(const TutorialPlayer& other) : Behaviour(other), rng_(1) {}
    void configure(std::ostream* out, uint32_t seed);
    void Update() override;

  private:
    bool pressPanel();
    void playLesson(int lesson);
    void stickPush(float dx, float dy, int hold);
    void swipe(float dx, float dy);
    void block(int hold);
    bool tapBar();
    bool press(const char* object);
    std::ostream* out_ = nullptr;
    engine::RandomGenerator rng_;
    int wait_ = 0;
    int lastLesson_ = 0;
    int look_ = 0;
    int step_ = 0;
    int moves_ = 0;
    bool underneath_ = false;  // the bottom lesson's takedown has put the player below
    float pushX_ = 0, pushY_ = 0, centreX_ = 0, centreY_ = 0;
    long long frames_ = 0;
    int silver_ = 0;
    long long lessonFrames_ = 0;
};

// One frame of the road outside and inside the tutorial; true once the road is over.
class TutorialRoad {
  public:
    TutorialRoad(std::ostream& out, uint32_t seed) : out_(out), seed_(seed) {}
    bool afterFrame(engine::Engine& engine, const std::string& scene, long long framesInScene);

  private:
    std::ostream& out_;
    uint32_t seed_;
    bool entered_ = false;
    bool opened_ = false;
    bool clicked_ = false;
    std::string scene_;
};

}  // namespace app
