#pragma once
// The host's Java activity, as the desktop plays the phone the game was written for. The game
// reaches the publisher's SDK by calling instance methods of the activity by name; this
// stand-in records every call (method and arguments) and answers as that phone's SDK does.
//
// Adverts: a rewarded video shows a placeholder on the screen (a countdown over the game, in
// real time) and when it ends the SDK's callback goes to the object "Game Framework" as a
// host message, between frames: "OnRewardedVideoAdSuccess" with the code the game passed.
// Interstitials and banners show a placeholder the same way; a banner or full-screen advert
// asked for with a code calls back "OnBannerAdSuccess" / "OnFullScreeAdSuccess".
// The environment variable MMA_ADS picks how adverts go when the engine starts:
//   unset or "watch"  the placeholder for kAdvertSeconds, then the callback;
//   "instant"         the callback at the start of the next frame, no placeholder;
//   "none"            the call goes through but no advert ever comes (no fill);
//   "fail"            every advert call fails, as a call into a missing SDK does.
// docs/engine/device.md has the whole contract.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a failed call into the host raises (the JNI call's exception).
class HostCallError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class AdvertMode { Watch, Instant, NoFill, Fail };

namespace HostActivity {

inline constexpr const char* kFrameworkObject = "Game Framework";
inline constexpr float kAdvertSeconds = 4.0f;

struct Call {
    std::string method;
    std::vector<std::string> args;  // each argument's text
};

// The activity the engine's Java player class holds in its static "currentActivity";
// false while the host has none (tests of a missing SDK).
bool available();
void setAvailable(bool available);

// Calls the method by name. The result is the method's text ("" for a void method). An
// unknown method, no activity, or an advert call while adverts fail raises HostCallError.
// The call is recorded either way.
std::string call(std::string_view method, const std::vector<std::string>& args = {});
const std::vector<Call>& calls();
void clearCalls();

// The SDK's answers. App type: "0" (a paid-free app of the home market; "-1" is the overseas
// edition). Quit permission: 0 (the app may quit by itself). App language: 0 (no preference,
// so the device's language and the player's choice decide; 1 simplified Chinese, 2 English).
void setAppType(std::string value);
void setAllowQuitResult(int value);
void setAppLanguage(int value);

AdvertMode advertMode();
void setAdvertMode(AdvertMode mode);
// "watch", "instant", "none", "fail"; anything else is Watch.
AdvertMode advertModeFromText(std::string_view text);

// The advert on screen: its kind ("RewardedVideo", "Interstitial"...) and the whole seconds
// left of its countdown; empty kind when none shows.
struct Showing {
    std::string kind;
    int secondsLeft = 0;
};
Showing showing();
// Callbacks delivered so far ("OnRewardedVideoAdSuccess(1002)").
const std::vector<std::string>& delivered();
// Quit asked through the SDK ("Quit" called).
int quitRequests();

}  // namespace HostActivity
}  // namespace engine
