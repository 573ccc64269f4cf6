/*
 * Answers calls to the host activity by method name and plays the adverts they ask for. A call is
 * logged, checked for failure, then either answered from settable values or turned into an entry
 * in a queue of adverts. At the start of a frame the engine system takes finished adverts off the
 * front of that queue and sends their callbacks to the framework object. The queue, the call log
 * and the answers share one state object per engine, and times are real time, so a paused game
 * does not hold adverts back.
 */
#include "platform/device/HostActivity.h"

#include <cstdlib>
#include <deque>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace engine {

namespace {

struct Pending {
    std::string kind;
    std::string callback;  // "" : no callback
    std::string code;
    double endsAt = 0;     // real time
};

struct HostState {
    bool available = true;
    std::vector<HostActivity::Call> calls;
    std::string appType = "0";
    int allowQuit = 0;
    int appLanguage = 0;
    AdvertMode mode =
        HostActivity::advertModeFromText(std::getenv("MMA_ADS") ? std::getenv("MMA_ADS") : "");
    std::deque<Pending> adverts;  // the first one shows
    std::vector<std::string> delivered;
    int quitRequests = 0;
};

HostState& state() { return Engine::current().service<HostState>(); }

double now() { return Engine::current().realtimeSinceStartup(); }

// Queues an advert; the first in the queue is the one on screen.
void queueAdvert(const std::string& kind, const std::string& callback, const std::string& code) {
    HostState& s = state();
    // Without fill the request is dropped silently: the call itself succeeds, but nothing shows
    // and no callback follows.
    if (s.mode == AdvertMode::NoFill) return;
    Pending p{kind, callback, code, 0};
    // Adverts play one after another, so a new one starts when the last queued one ends. With 4
    // seconds each, two requested at time 10 end at 14 and 18. An instant advert ends now, but
    // still waits behind earlier ones in the queue. The end time is fixed here, so a later change
    // of mode does not move it.
    const double start = s.adverts.empty() ? now() : s.adverts.back().endsAt;
    p.endsAt = s.mode == AdvertMode::Instant ? now() : start + HostActivity::kAdvertSeconds;
    s.adverts.push_back(std::move(p));
}

std::string firstArg(const std::vector<std::string>& args) { return args.empty() ? "" : args[0]; }

// Between frames: adverts whose time is up end and call back.
class HostSystem : public EngineSystem {
  public:
    void beginFrame() override {
        HostState& s = state();
        while (!s.adverts.empty() && s.adverts.front().endsAt <= now() + 1e-9) {
            // Copied and removed before the message goes out, because the receiver may ask for
            // another advert and so change the queue. The loop looks at the front afresh on each
            // pass.
            Pending p = s.adverts.front();
            s.adverts.pop_front();
            if (p.callback.empty()) continue;
            // Recorded before the receiver is looked up, so the list also holds callbacks that
            // found no framework object.
            s.delivered.push_back(p.callback + "(" + p.code + ")");
            GameObject* root = GameObject::Find(HostActivity::kFrameworkObject);
            if (!root) {
                Log::Warning(std::string("Host: no ") + HostActivity::kFrameworkObject +
                             " to receive " + p.callback + "(" + p.code + ")");
                continue;
            }
            root->sendMessage(p.callback, MethodArg(p.code));
        }
    }
};

EngineSystemRegistration<HostSystem> registration(-1150);

}  // namespace

namespace HostActivity {

bool available() { return state().available; }
void setAvailable(bool available) { state().available = available; }

std::string call(std::string_view method, const std::vector<std::string>& args) {
    HostState& s = state();
    // Recorded before any check, so calls that throw below are in the log too.
    s.calls.push_back({std::string(method), args});
    if (!s.available) throw HostCallError("java.lang.NullPointerException: currentActivity");
    const bool advert = method == "ShowRewardedVideoAd" || method == "ShowInterstitialAd" ||
                        method == "ShowBannerAd" || method == "ShowFullScreenAd" ||
                        method == "ShowInterstitialVideoAd" || method == "ShowAutoNative";
    // Just the advert methods fail in this mode; the queries and the other calls go on to their
    // answers.
    if (advert && s.mode == AdvertMode::Fail)
        throw HostCallError("com.sdk.AdException: advert SDK not ready");
    if (method == "ShowRewardedVideoAd") {
        queueAdvert("RewardedVideo", "OnRewardedVideoAdSuccess", firstArg(args));
    } else if (method == "ShowBannerAd") {
        // An empty argument list means no callback. An argument that is itself "" still gets one,
        // with an empty code. A rewarded video above calls back in both cases.
        queueAdvert("Banner", args.empty() ? "" : "OnBannerAdSuccess", firstArg(args));
    } else if (method == "ShowFullScreenAd") {
        queueAdvert("FullScreen", args.empty() ? "" : "OnFullScreeAdSuccess", firstArg(args));
    } else if (advert) {
        // "ShowInterstitialAd" shows an "Interstitial".
        std::string kind(method.substr(4));
        // Strips a trailing "Ad": "ShowInterstitialVideoAd" becomes "InterstitialVideo", while
        // "ShowAutoNative" stays "AutoNative". The size test keeps at least one character of the
        // kind.
        if (kind.size() > 2 && kind.compare(kind.size() - 2, 2, "Ad") == 0) kind.resize(kind.size() - 2);
        queueAdvert(kind, "", "");
    } else if (method == "GetAppType") {
        return s.appType;
    } else if (method == "AllowNimbraQuit") {
        return std::to_string(s.allowQuit);
    } else if (method == "GetAppLanguage") {
        return std::to_string(s.appLanguage);
    } else if (method == "Quit") {
        ++s.quitRequests;
    } else if (method == "PrivacyPolicy" || method == "ShowContact" ||
               method == "MoreWonderful" || method == "CleanPackageData") {
        Log::Info("Host: " + std::string(method));
    } else {
        // A new host method needs its own branch above, or it ends here as an unknown one.
        throw HostCallError("java.lang.NoSuchMethodError: " + std::string(method));
    }
    return "";
}

const std::vector<Call>& calls() { return state().calls; }
void clearCalls() { state().calls.clear(); }
void setAppType(std::string value) { state().appType = std::move(value); }
void setAllowQuitResult(int value) { state().allowQuit = value; }
void setAppLanguage(int value) { state().appLanguage = value; }
AdvertMode advertMode() { return state().mode; }
void setAdvertMode(AdvertMode mode) { state().mode = mode; }

AdvertMode advertModeFromText(std::string_view text) {
    if (text == "instant") return AdvertMode::Instant;
    if (text == "none") return AdvertMode::NoFill;
    if (text == "fail") return AdvertMode::Fail;
    return AdvertMode::Watch;
}

Showing showing() {
    HostState& s = state();
    // Instant mode reports nothing on screen, even if an advert from an earlier mode is still
    // queued.
    if (s.adverts.empty() || s.mode == AdvertMode::Instant) return {};
    const Pending& p = s.adverts.front();
    double left = p.endsAt - now();
    // An advert can be past its end until the next beginFrame removes it; it then reads as 0
    // seconds, not a negative number.
    if (left < 0) left = 0;
    // Rounds up to whole seconds: 3.2 left gives 4.199 and so 4, exactly 4.0 stays 4, and 0 stays
    // 0.
    return {p.kind, static_cast<int>(left + 0.999)};
}

const std::vector<std::string>& delivered() { return state().delivered; }
int quitRequests() { return state().quitRequests; }

}  // namespace HostActivity
}  // namespace engine
