#pragma once
// The bridge to the publisher's SDK in the Android host activity: each operation calls the
// activity's method of that name (Constant::AdMethodName), looking the activity up anew for
// every call. A failed call never raises: it logs a warning naming the method and its
// arguments and returns false, 0 or nothing.
#include <optional>
#include <string>
#include <string_view>

#include "framework/AppPlatformBase.h"

namespace Tarnwell {

class PlatformAndroid : public AppPlatformBase {
  public:
    // Real seconds after the start during which GetAppType still asks the SDK.
    static constexpr float kAppTypeSeconds = 30.0f;

    int m_AppType = 0;

    bool IsFreeApp() override;
    bool AllowNimbraQuit() override;
    int GetAppType() override;
    bool ShowBannerAd(const Args& args) override;
    bool ShowFullScreenAd(const Args& args) override;
    bool ShowInterstitialAd(const Args& args) override;
    bool ShowAutoNative(const Args& args) override;
    bool ShowInterstitialVideoAd(const Args& args) override;
    bool ShowRewardedVideoAd(const Args& args) override;
    bool MoreWonderful(const Args& args) override;
    bool ContactCustomerService(const Args& args) override;
    bool PrivacyPolicy(const Args& args) override;
    Language GetAppLanguage(const Args& args) override;
    bool Quit(const Args& args) override;
    bool CleanPackageData(const Args& args) override;

    // The plain call: true when it went through.
    static bool Call(std::string_view method, const Args& args = {});
    // The typed calls: the method's result, or nothing after a failure.
    static std::optional<int> CallInt(std::string_view method, const Args& args = {});
    static std::optional<std::string> CallString(std::string_view method, const Args& args = {});
    // The warning's argument text: each argument followed by ";", or "空" for none.
    static std::string ArgsText(const Args& args);
};

}  // namespace Tarnwell
