/*
 * Maps each platform operation to a named method of the host activity. All calls pass through
 * rawCall, which turns the arguments into texts and an exception into a warning and an empty
 * optional; Call, CallInt and CallString reduce that to a flag, a number or the text. GetAppType
 * keeps its last answer in m_AppType, which IsFreeApp reads, and Quit asks AllowNimbraQuit who is
 * to end the application.
 */
#include "framework/PlatformAndroid.h"

#include "framework/AdMethodName.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/core/Engine.h"
#include "platform/device/Application.h"
#include "platform/device/HostActivity.h"
#include "platform/ui/Widgets.h"

namespace Tarnwell {

namespace M = Constant::AdMethodName;

namespace {

// An argument as the Java side reads it: numbers in decimal, texts as they are.
std::string argText(const engine::MethodArg& a) { return engine::UiQuery::argumentText(a); }

std::vector<std::string> texts(const Args& args) {
    std::vector<std::string> out;
    for (const auto& a : args) out.push_back(argText(a));
    return out;
}

void warnFailure(std::string_view method, const Args& args, const std::string& message) {
    engine::Log::Warning("调用Android层参数为【" + PlatformAndroid::ArgsText(args) + "】的方法【" +
                         std::string(method) + "】时发生错误：" + message);
}

// An empty optional stands for failure alone; an empty text that was returned is still a result,
// so Call reports it as success.
std::optional<std::string> rawCall(std::string_view method, const Args& args) {
    try {
        return engine::HostActivity::call(method, texts(args));
    } catch (const std::exception& e) {
        warnFailure(method, args, e.what());
        return std::nullopt;
    }
}

}  // namespace

std::string PlatformAndroid::ArgsText(const Args& args) {
    if (args.empty()) return "空";
    std::string out;
    // The separator follows the last argument too: 1 and "a" give "1;a;".
    for (const auto& a : args) out += argText(a) + ";";
    return out;
}

bool PlatformAndroid::Call(std::string_view method, const Args& args) {
    return rawCall(method, args).has_value();
}

std::optional<int> PlatformAndroid::CallInt(std::string_view method, const Args& args) {
    std::optional<std::string> r = rawCall(method, args);
    if (!r) return std::nullopt;
    int value = 0;
    // A reply that is no integer ends like a failed call, but the warning quotes the reply.
    if (!engine::TryParseInt(*r, value)) {
        warnFailure(method, args, "not an int: '" + *r + "'");
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> PlatformAndroid::CallString(std::string_view method, const Args& args) {
    return rawCall(method, args);
}

// GetAppType must come first: it refreshes the m_AppType that the right-hand side reads. A failed
// query stores 0 and therefore counts as free.
bool PlatformAndroid::IsFreeApp() { return GetAppType() != -1 && m_AppType == 0; }

bool PlatformAndroid::AllowNimbraQuit() {
    const std::optional<int> result = CallInt(M::AllowNimbraQuit);
    // A failed call counts as 0, which means allowed, so the game can still quit by itself when
    // the activity does not answer.
    const int raw = result.value_or(0);
    const bool allowed = raw == 0;
    engine::Log::Info(std::string("允许Nimbra退出？：") + (allowed ? "True" : "False") +
                      "，返回值为：" + std::to_string(raw));
    return allowed;
}

int PlatformAndroid::GetAppType() {
    // After the first 30 seconds the last stored type is returned without a call; if nothing asked
    // before then, that is the initial 0.
    if (engine::Engine::current().realtimeSinceStartup() > kAppTypeSeconds) return m_AppType;
    const std::optional<std::string> text = CallString(M::GetAppType);
    int value = 0;
    // Sets 0 again in case a failed parse left something else in value. An answer within the time
    // limit replaces the stored type, even when it is this fallback.
    if (!text || !engine::TryParseInt(*text, value)) value = 0;
    m_AppType = value;
    return m_AppType;
}

bool PlatformAndroid::ShowBannerAd(const Args& a) { return Call(M::ShowBannerAd, a); }
bool PlatformAndroid::ShowFullScreenAd(const Args& a) { return Call(M::ShowFullScreenAd, a); }
bool PlatformAndroid::ShowInterstitialAd(const Args& a) { return Call(M::ShowInterstitialAd, a); }
bool PlatformAndroid::ShowAutoNative(const Args& a) { return Call(M::ShowAutoNative, a); }
bool PlatformAndroid::ShowInterstitialVideoAd(const Args& a) {
    return Call(M::ShowInterstitialVideoAd, a);
}
bool PlatformAndroid::ShowRewardedVideoAd(const Args& a) {
    return Call(M::ShowRewardedVideoAd, a);
}
bool PlatformAndroid::MoreWonderful(const Args& a) { return Call(M::MoreWonderful, a); }
bool PlatformAndroid::ContactCustomerService(const Args& a) {
    return Call(M::ContactCustomerService, a);
}
bool PlatformAndroid::PrivacyPolicy(const Args& a) { return Call(M::PrivacyPolicy, a); }
bool PlatformAndroid::CleanPackageData(const Args& a) { return Call(M::CleanPackageData, a); }

Language PlatformAndroid::GetAppLanguage(const Args& a) {
    const int value = CallInt(M::GetAppLanguage, a).value_or(0);
    // Only these two languages are let through; another number, or a failed call, gives
    // Unspecified unless 0 matches one of them.
    if (value == static_cast<int>(Language::ChineseSimplified)) return Language::ChineseSimplified;
    if (value == static_cast<int>(Language::English)) return Language::English;
    return Language::Unspecified;
}

bool PlatformAndroid::Quit(const Args& args) {
    // When allowed, the engine ends the application and the activity's own Quit method is not
    // called.
    if (AllowNimbraQuit()) {
        engine::Application::Quit();
        return true;
    }
    if (args.empty()) return Call(M::Quit);
    // Only the first argument is passed on, converted to an integer; further ones are ignored.
    return Call(M::Quit, Args{engine::MethodArg(engine::detail::argToInt(args.front()))});
}

}  // namespace Tarnwell
