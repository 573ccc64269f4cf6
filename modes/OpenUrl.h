#pragma once
// A menu link: the rate-the-game link (RateBannerBool) or the social page with its one-time
// bonus (FB_GOlD_REWARD). When its scene starts, an opened rate link hides its banner and a
// paid social link hides itself. OpenURL_Func opens the button's address with the desktop and,
// 0.35 s later, pays the social bonus once per install: "Gold" + 200, "FacebookLike" 1, both
// gold read-outs refreshed, the link hidden.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sequence.h"

namespace modes {

class OpenUrl : public engine::Behaviour {
  public:
    bool FB_GOlD_REWARD = false;
    bool RateBannerBool = false;
    engine::Handle<engine::GameObject> RateBannerGO;
    engine::Handle<engine::GameObject> GoldGO;
    engine::Handle<engine::GameObject> GoldGO2;

    void Start() override;
    void OpenURL_Func(std::string url_string);

    static void Reflect(engine::ClassBuilder<OpenUrl>& c);

  private:
    engine::Sequence payBonus();
};

}  // namespace modes
