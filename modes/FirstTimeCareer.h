#pragma once
// The career screen's one-time notices, after the board's load: the welcome on the first
// visit, the rating prompt at 5, 15, 25, 40, 50, 101 and 125 stages won (once each, for all
// fighters together), and the champion shorts at 100 ("Shorts Royal") and 130 ("Shorts KING")
// stages won, once per fighter.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace modes {

class FirstTimeCareer : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> WelcomeBorderGO;
    engine::Handle<engine::GameObject> FirstTimeChampion_100_GO;
    engine::Handle<engine::GameObject> FirstTImeChampion_130_GO;
    engine::Handle<engine::GameObject> RateBannerGO;

    void Start() override;

    static void Reflect(engine::ClassBuilder<FirstTimeCareer>& c);

  private:
    int RateItInt = 0;
};

}  // namespace modes
