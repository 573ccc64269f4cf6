#pragma once
// The frame-rate read-out (a development aid): the Text on its own object shows the mean
// frames per second of each half-second interval, "60.00 FPS", changing at most once a
// second; its colour follows every interval: red below 10, yellow below 30, else green.
// It counts unscaled time, so it reads true while the game is paused or slowed.
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace engine {
class Text;
}

namespace modes {

class HUDFPS : public engine::Behaviour {
  public:
    float updateInterval = 0.5f;  // seconds
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    engine::Handle<engine::Text> TextCopmponent;
    bool TestB = false;  // the number may be refreshed

    void Start() override;
    void Update() override;

    static void Reflect(engine::ClassBuilder<HUDFPS>& c);

  private:
    engine::Sequence allowRefresh();
};

}  // namespace modes
