#pragma once
// The round clock: five clock minutes per round, shown as "M:SS". Runs while enabled;
// StartScript.EnableALL switches it on, a round end, a knockout or the decision off.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Text;
}
namespace fight {
class Controller;
class AICombat;
}  // namespace fight

namespace match {

class RoundTimer : public engine::Behaviour {
  public:
    engine::Handle<engine::Text> RoundTimerText;
    engine::Handle<engine::Text> RoundsText;
    engine::Handle<engine::GameObject> GameLogicGO;
    // Clock units per game second: the scene value in round 1, 2.5 in rounds 2 and 3, 1 in
    // the last 10 units of a round.
    float SpeedTime = 1;
    float timer = 0;  // seconds left in the current clock minute
    int TimeInt = 5;  // whole clock minutes left after the current one
    int RoundsInt1 = 1;
    engine::Handle<engine::GameObject> SoundsGO;
    bool PlaySoundOnce = false;
    // The round banners; round 1's shows when the clock first starts.
    engine::Handle<engine::GameObject> Round1ImageGO;
    engine::Handle<engine::GameObject> Round2ImageGO;
    engine::Handle<engine::GameObject> Round3ImageGO;
    engine::Handle<fight::Controller> controllerscript;
    engine::Handle<fight::AICombat> aiscript;
    int oldtime = 0;

    void Start() override;
    void Update() override;
    // timer 0, TimeInt 5 (between-round reset).
    void ResetTimer();

    static void Reflect(engine::ClassBuilder<RoundTimer>& c);

  private:
    void setClockText(const std::string& text);
    void endOfRound();
};

}  // namespace match
