#pragma once
// The advert service: the game's only door to the publisher's SDK in the host. It shows
// adverts and service pages, quits, and reports the app type and language through the bridge
// (PlatformAndroid), and creates the callback receiver (NativeMsgReceiver) on the root
// object "Game Framework", through which rewards come back.
//
// The root carries it (child "Ad", the shortcut GameEntry.Ad) and the localisation service
// starts it by name before the first frame. Where no root runs (a test fixture of its own),
// Install() puts one on an object "Game Framework" kept across loads and starts it; the first
// AdComponent that wakes then stands for GameEntry.Ad in Current().
#include <functional>
#include <memory>
#include <string>

#include "framework/AppPlatform.h"
#include "framework/ComponentBase.h"
#include "framework/IAppLanguageSource.h"
#include "framework/IPlatform.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Tarnwell {

class NativeMsgReceiver;

class AdComponent : public ComponentBase, public IAppLanguageSource {
  public:
    // Editor-set values.
    bool m_IsWhitePackage = true;
    AppPlatform m_CurrentPlatformType = AppPlatform::Android;
    GamePlatform m_CurrentGamePlatformType = GamePlatform::Hw;
    bool m_SimulatedRewards = false;
    bool m_RewardIconEnable = false;
    bool m_IsNeedMuteSound = false;

    bool IsWhitePackage() const { return m_IsWhitePackage; }
    void SetIsWhitePackage(bool v) { m_IsWhitePackage = v; }
    bool SimulatedRewards() const { return m_SimulatedRewards; }
    void SetSimulatedRewards(bool v) { m_SimulatedRewards = v; }
    bool RewardIconEnable() const { return m_RewardIconEnable; }
    void SetRewardIconEnable(bool v) { m_RewardIconEnable = v; }
    // Logs "NeedMute:{0}".
    bool IsNeedMuteSound() const;
    void SetIsNeedMuteSound(bool v) { m_IsNeedMuteSound = v; }
    GamePlatform CurrentGamePlatformType() const { return m_CurrentGamePlatformType; }
    void SetCurrentGamePlatformType(GamePlatform v) { m_CurrentGamePlatformType = v; }
    AppPlatform CurrentAppPlatform() const { return m_CurrentPlatformType; }
    // Logs "设置当前发布平台为：{0}".
    void SetCurrentAppPlatform(AppPlatform v);
    // The bridge; null before Init and for Ios.
    IPlatform* CurrentGamePlatform() const { return m_CurrentGamePlatform.get(); }
    // The stored receiver while it exists, else the first one in the loaded scenes (stored).
    NativeMsgReceiver* GetNativeMsgReceiver();
    bool IsFreeApp();
    bool AllowNimbraQuit();

    void Awake() override;
    void OnDestroy() override;
    // Logs the build's values, makes the bridge and the receiver, asks the app type once.
    void Init();
    bool Initialised() const { return initialised_; }

    bool ShowRewardedVideoAd(const Args& args);
    bool ShowBannerAd(const Args& args);
    bool ShowFullScreenAd(const Args& args);
    bool ShowInterstitialAd(const Args& args = {});
    bool ShowAutoNative(const Args& args = {});
    bool ShowInterstitialVideoAd(const Args& args = {});
    bool MoreWonderful(const Args& args = {});
    bool ContactCustomerService(const Args& args = {});
    bool PrivacyPolicy(const Args& args = {});
    bool CleanPackageData(const Args& args = {});
    int GetAppType();
    Language GetAppLanguage() override;
    bool IsSea();
    bool IsOverseas();
    // The bridge's Quit with the current language's value.
    bool Quit();
    void ShowGameComment() {}

    // Where the language Quit passes comes from; by default the localisation's current language
    // (0, unspecified, without one).
    static void SetLanguageSource(std::function<int()> source);

    // The service the game calls (GameEntry.Ad, else the one Install made); null when none runs.
    static AdComponent* Current();
    // GameEntry.Ad when the root has it; else the service on "Game Framework", made and
    // started when there is none yet.
    static AdComponent* Install();

    static void Reflect(engine::ClassBuilder<AdComponent>& c);

  private:
    bool forward(bool (IPlatform::*op)(const Args&), const Args& args);
    bool forwardRewarded(bool (IPlatform::*op)(const Args&), const Args& args);
    std::shared_ptr<IPlatform> m_CurrentGamePlatform;
    engine::Handle<NativeMsgReceiver> m_NativeMsgReceiver;
    bool initialised_ = false;
    bool startsItself_ = false;  // made by Install inside a load
};

}  // namespace Tarnwell
