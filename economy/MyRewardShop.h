#pragma once
// The reward shop: a rewarded video ("1001") pays 10000 gold and 10000 silver and switches
// adverts off ("NoCommercial" = 1); each reward pays again. Also the privacy-policy and
// customer-service buttons of the publisher's SDK.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Text;
}

namespace economy {

class MyRewardShop : public engine::Behaviour {
  public:
    static constexpr const char* kRewardCode = "1001";
    static constexpr int kReward = 10000;

    engine::Handle<engine::GameObject> ThankYouBorderGO;  // optional notice
    engine::Handle<engine::Text> DebugLogText;
    engine::Handle<engine::Text> GlobalTextGO;     // the gold balance
    engine::Handle<engine::Text> GlobalTextCoins;  // the silver balance

    void OnClickAddGold();
    void OnClickYinsi();
    void OnClickKefu();
    // The handler of "1001".
    void VideoGet10000Gold();
    void AddGoldHandler();
    void AddSilverHand();

    static void Reflect(engine::ClassBuilder<MyRewardShop>& c);
};

}  // namespace economy
