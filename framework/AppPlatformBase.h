/*
 * Adds no behaviour of its own: it redeclares operations inherited from IPlatform as pure virtual,
 * so the class stays abstract and a concrete bridge has to define each one listed here before it
 * can be created.
 */
#pragma once
// The base of the host bridges: every operation of IPlatform, left to the bridge.
#include "framework/IPlatform.h"

namespace Tarnwell {

class AppPlatformBase : public IPlatform {
  public:
    // The override on these lines ties them to IPlatform: if a signature there changes, this class
    // stops compiling.
    bool IsFreeApp() override = 0;
    bool AllowNimbraQuit() override = 0;
    int GetAppType() override = 0;
    bool ShowBannerAd(const Args& args) override = 0;
    bool ShowFullScreenAd(const Args& args) override = 0;
    bool ShowInterstitialAd(const Args& args) override = 0;
    bool ShowAutoNative(const Args& args) override = 0;
    bool ShowInterstitialVideoAd(const Args& args) override = 0;
    bool ShowRewardedVideoAd(const Args& args) override = 0;
    bool MoreWonderful(const Args& args) override = 0;
    bool ContactCustomerService(const Args& args) override = 0;
    bool PrivacyPolicy(const Args& args) override = 0;
    Language GetAppLanguage(const Args& args) override = 0;
    bool Quit(const Args& args) override = 0;
    bool CleanPackageData(const Args& args) override = 0;
};

}  // namespace Tarnwell
