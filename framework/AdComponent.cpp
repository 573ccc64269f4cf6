/*
 * Passes the game's advert, service page and quit requests to a platform bridge and prepares the
 * receiver for rewards. Init creates the bridge and finds or adds the receiver; until it has run,
 * requests return false. Rewarded requests also tell the receiver which code to expect, while the
 * others go only to the bridge. The service is reached through Current, which prefers the root's
 * component and falls back to the first one that woke; Install supplies one where neither exists.
 */
#include "framework/AdComponent.h"

#include "framework/GameEntry.h"
#include "framework/LocalizationComponent.h"
#include "framework/NativeMsgReceiver.h"
#include "framework/PlatformAndroid.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Scene.h"
#include "platform/device/HostActivity.h"

namespace Tarnwell {

namespace {

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other source files.
engine::Handle<AdComponent>& current() {
    static engine::Handle<AdComponent> instance;
    return instance;
}

std::function<int()>& languageSource() {
    static std::function<int()> source;
    return source;
}

// Clears both statics on a reset, so no handle or callback from the previous run is used in the
// next.
const engine::StaticReset reset("Tarnwell::AdComponent", [] {
    current() = nullptr;
    languageSource() = nullptr;
});

const char* boolText(bool v) { return v ? "True" : "False"; }

}  // namespace

bool AdComponent::IsNeedMuteSound() const {
    engine::Log::Info(std::string("NeedMute:") + boolText(m_IsNeedMuteSound));
    return m_IsNeedMuteSound;
}

void AdComponent::SetCurrentAppPlatform(AppPlatform v) {
    m_CurrentPlatformType = v;
    engine::Log::Info(std::string("设置当前发布平台为：") + AppPlatformName(v));
}

NativeMsgReceiver* AdComponent::GetNativeMsgReceiver() {
    if (m_NativeMsgReceiver) return m_NativeMsgReceiver.get();
    for (engine::GameObject* go : engine::Engine::current().allObjects(false))
        if (auto* r = go->getComponent<NativeMsgReceiver>()) {
            m_NativeMsgReceiver = r;
            return r;
        }
    return nullptr;
}

bool AdComponent::IsFreeApp() { return m_CurrentGamePlatform && m_CurrentGamePlatform->IsFreeApp(); }

bool AdComponent::AllowNimbraQuit() {
    return m_CurrentGamePlatform && m_CurrentGamePlatform->AllowNimbraQuit();
}

void AdComponent::Awake() {
    if (!current()) current() = this;
    // Set by Install when this component had not woken yet; the start it postponed happens here.
    if (startsItself_) {
        engine::DontDestroyOnLoad(gameObject());
        Init();
    }
}

void AdComponent::OnDestroy() {
    // Only the registered instance clears the handle, so destroying a second component leaves the
    // first reachable.
    if (current().get() == this) current() = nullptr;
}

void AdComponent::Init() {
    // Init can be reached by name, from Awake and from Install, so repeats must do nothing. The
    // flag is set before the work, which also stops a call made while Init is still running.
    if (initialised_) return;
    initialised_ = true;
    engine::Log::Info(std::string("白包：") + boolText(m_IsWhitePackage));
    engine::Log::Info(std::string("模拟发送奖励：") + boolText(m_SimulatedRewards));
    engine::Log::Info(std::string("当前游戏发布平台：") + AppPlatformName(m_CurrentPlatformType));
    engine::Log::Info(std::string("当前游戏运营平台：") +
                      GamePlatformName(m_CurrentGamePlatformType));
    // InitCurrentPlatform: every platform but Ios talks to the Android bridge.
    if (m_CurrentPlatformType != AppPlatform::Ios)
        m_CurrentGamePlatform = std::make_shared<PlatformAndroid>();
    // Dropping the stored handle forces a fresh search, so a receiver already in the scene is
    // reused and a second one is not added.
    m_NativeMsgReceiver = nullptr;
    if (NativeMsgReceiver* existing = GetNativeMsgReceiver()) {
        engine::Log::Info("已有NativeMsgReceiver,无需再次添加.");
        m_NativeMsgReceiver = existing;
    } else {
        engine::GameObject* root = engine::GameObject::Find(engine::HostActivity::kFrameworkObject);
        if (!root) root = gameObject();
        m_NativeMsgReceiver = root->addComponent<NativeMsgReceiver>();
        engine::Log::Info("添加NativeMsgReceiver到Game Framework.");
    }
    GetAppType();
}

// The member pointer names the bridge operation, so one null check and one warning serve the
// advert and page requests alike.
bool AdComponent::forward(bool (IPlatform::*op)(const Args&), const Args& args) {
    if (!m_CurrentGamePlatform) {
        engine::Log::Warning("AdComponent: no bridge to the host SDK");
        return false;
    }
    return (m_CurrentGamePlatform.get()->*op)(args);
}

bool AdComponent::forwardRewarded(bool (IPlatform::*op)(const Args&), const Args& args) {
    const bool result = forward(op, args);
    // The first argument, as text, is the reward code; without arguments the code is empty.
    const std::string code = args.empty() ? std::string() : engine::detail::argToString(args.front());
    NativeMsgReceiver* receiver = GetNativeMsgReceiver();
    // The receiver is told to expect the code before the simulated message arrives. With
    // simulation on and no bridge, forward gives false, yet the receiver gets both calls and the
    // caller still sees false.
    if (receiver && (result || m_SimulatedRewards)) receiver->ExpectReward(code);
    if (m_SimulatedRewards && receiver) receiver->MsgProcess(code);
    return result;
}

bool AdComponent::ShowRewardedVideoAd(const Args& a) {
    return forwardRewarded(&IPlatform::ShowRewardedVideoAd, a);
}
bool AdComponent::ShowBannerAd(const Args& a) { return forwardRewarded(&IPlatform::ShowBannerAd, a); }
bool AdComponent::ShowFullScreenAd(const Args& a) {
    return forwardRewarded(&IPlatform::ShowFullScreenAd, a);
}
bool AdComponent::ShowInterstitialAd(const Args& a) {
    // Uses plain forward, so no reward is announced to the receiver for this kind of advert.
    return forward(&IPlatform::ShowInterstitialAd, a);
}
bool AdComponent::ShowAutoNative(const Args& a) { return forward(&IPlatform::ShowAutoNative, a); }
bool AdComponent::ShowInterstitialVideoAd(const Args& a) {
    return forward(&IPlatform::ShowInterstitialVideoAd, a);
}
bool AdComponent::MoreWonderful(const Args& a) { return forward(&IPlatform::MoreWonderful, a); }
bool AdComponent::ContactCustomerService(const Args& a) {
    return forward(&IPlatform::ContactCustomerService, a);
}
bool AdComponent::PrivacyPolicy(const Args& a) { return forward(&IPlatform::PrivacyPolicy, a); }
bool AdComponent::CleanPackageData(const Args& a) {
    return forward(&IPlatform::CleanPackageData, a);
}

int AdComponent::GetAppType() { return m_CurrentGamePlatform ? m_CurrentGamePlatform->GetAppType() : 0; }

Language AdComponent::GetAppLanguage() {
    return m_CurrentGamePlatform ? m_CurrentGamePlatform->GetAppLanguage({}) : Language::Unspecified;
}

// Without a bridge the app type is 0, so both this test and IsOverseas are false.
bool AdComponent::IsSea() { return GetAppType() == -1; }
bool AdComponent::IsOverseas() { return GetAppType() == -1; }

bool AdComponent::Quit() {
    // An installed source takes precedence over the localisation service, and 0 remains when there
    // is neither. The language is worked out before the bridge check, so the source is called even
    // when there is nothing to quit through.
    int language = 0;
    if (languageSource())
        language = languageSource()();
    else if (LocalizationComponent* l = GameEntry::Localization())
        language = static_cast<int>(l->Language());
    if (!m_CurrentGamePlatform) return false;
    return m_CurrentGamePlatform->Quit(Args{engine::MethodArg(language)});
}

void AdComponent::SetLanguageSource(std::function<int()> source) {
    languageSource() = std::move(source);
}

AdComponent* AdComponent::Current() {
    // The root's service is asked first, so a component that woke elsewhere does not replace it.
    if (AdComponent* root = GameEntry::Ad<AdComponent>()) return root;
    return current().get();
}

AdComponent* AdComponent::Install() {
    if (AdComponent* running = Current()) {
        // Harmless when the service has already started, and starts it when it has only been
        // found.
        running->Init();
        return running;
    }
    engine::GameObject* root = engine::GameObject::Find(engine::HostActivity::kFrameworkObject);
    if (!root) root = engine::GameObject::Create(engine::HostActivity::kFrameworkObject);
    auto* ad = root->getComponent<AdComponent>();
    if (!ad) ad = root->addComponent<AdComponent>();
    // Inside a scene load Awake comes at the end of the load; then it starts the service.
    if (ad->isAwake()) {
        // Awake has already run without the flag, so its two start steps are done here instead.
        engine::DontDestroyOnLoad(root);
        ad->Init();
    } else {
        // The service is returned before it has started: until Awake runs, it has no bridge and
        // its requests return false.
        ad->startsItself_ = true;
    }
    return ad;
}

void AdComponent::Reflect(engine::ClassBuilder<AdComponent>& c) {
    c.field("m_IsWhitePackage", &AdComponent::m_IsWhitePackage)
        .field("m_SimulatedRewards", &AdComponent::m_SimulatedRewards)
        .field("m_RewardIconEnable", &AdComponent::m_RewardIconEnable)
        .field("m_IsNeedMuteSound", &AdComponent::m_IsNeedMuteSound);
    // The localisation service starts the advert service by name.
    c.method("Init", &AdComponent::Init);
}

ENGINE_REGISTER(AdComponent);

}  // namespace Tarnwell
