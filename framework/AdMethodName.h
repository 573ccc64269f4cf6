/*
 * Compile-time string constants, so a call site uses a C++ identifier and the text handed to Java
 * is spelled in one place. Being inline constexpr, they can be included by many source files
 * without clashing definitions.
 */
#pragma once
// The Java method names of the host activity the advert service calls, one per operation.
namespace Tarnwell::Constant::AdMethodName {

inline constexpr const char* AllowNimbraQuit = "AllowNimbraQuit";
inline constexpr const char* GetAppType = "GetAppType";
inline constexpr const char* ShowRewardedVideoAd = "ShowRewardedVideoAd";
inline constexpr const char* ShowBannerAd = "ShowBannerAd";
inline constexpr const char* CleanPackageData = "CleanPackageData";
inline constexpr const char* ShowInterstitialAd = "ShowInterstitialAd";
inline constexpr const char* ShowAutoNative = "ShowAutoNative";
inline constexpr const char* ShowInterstitialVideoAd = "ShowInterstitialVideoAd";
inline constexpr const char* ShowFullScreenAd = "ShowFullScreenAd";
inline constexpr const char* MoreWonderful = "MoreWonderful";
// The one entry whose text differs from its identifier: the method called is ShowContact.
inline constexpr const char* ContactCustomerService = "ShowContact";
inline constexpr const char* PrivacyPolicy = "PrivacyPolicy";
inline constexpr const char* GetAppLanguage = "GetAppLanguage";
inline constexpr const char* Quit = "Quit";

}  // namespace Tarnwell::Constant::AdMethodName
