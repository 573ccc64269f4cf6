#pragma once
// The advert service's door to the host SDK. Every operation takes an argument array of any
// values and, unless its comment says otherwise, returns true when the call reached the SDK.
// Operations are listed in slot order.
#include <vector>

#include "framework/Language.h"
#include "platform/core/ClassInfo.h"

namespace Tarnwell {

using Args = std::vector<engine::MethodArg>;

class IPlatform {
  public:
    virtual ~IPlatform() = default;
    // True when GetAppType is not -1 and the cached app type is 0.
    virtual bool IsFreeApp() = 0;
    // Whether the app may quit by itself (the SDK answers 0).
    virtual bool AllowNimbraQuit() = 0;
    virtual int GetAppType() = 0;
    virtual bool ShowRewardedVideoAd(const Args& args) = 0;
    virtual bool ShowBannerAd(const Args& args) = 0;
    virtual bool CleanPackageData(const Args& args) = 0;
    virtual bool ShowInterstitialAd(const Args& args) = 0;
    virtual bool ShowAutoNative(const Args& args) = 0;
    virtual bool ShowInterstitialVideoAd(const Args& args) = 0;
    virtual bool ShowFullScreenAd(const Args& args) = 0;
    virtual bool MoreWonderful(const Args& args) = 0;
    virtual bool ContactCustomerService(const Args& args) = 0;
    virtual bool PrivacyPolicy(const Args& args) = 0;
    // The SDK's language: ChineseSimplified or English, Unspecified for anything else.
    virtual Language GetAppLanguage(const Args& args) = 0;
    virtual bool Quit(const Args& args) = 0;
};

}  // namespace Tarnwell
