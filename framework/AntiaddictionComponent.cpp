/*
 * Stands between the splash and the game scene: a state kept in stored settings decides at start
 * whether the player goes on, is polled for play time or must verify. A submitted name and number
 * run through a request sequence that fires an event and stores the state which the next start
 * reads. Polls build their address from m_IdentityNum, so both routes into polling set it first.
 * Configuration has to be in place before Start, which Awake sees to. Timers and sequences are
 * addressed by name, so a repeated start can replace the earlier one.
 */
#include "framework/AntiaddictionComponent.h"

#include <ctime>
#include <stdexcept>

#include "framework/AntiaddictionRecords.h"
#include "framework/EventComponent.h"
#include "framework/GameEntry.h"
#include "framework/ReferencePool.h"
#include "framework/Utility.h"
#include "framework/VerifiedEventArgs.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Transform.h"
#include "platform/ui/Widgets.h"
#include "platform/web/WebRequest.h"

namespace Tarnwell {

namespace Text = Utility::Text;
namespace Settings = engine::StoredSettings;

namespace {

// Kept inside a function so that it is constructed on first use, whatever order the static
// initialisers run in. An empty function means the system clock.
AntiaddictionComponent::Clock& clock() {
    static AntiaddictionComponent::Clock c;
    return c;
}
// Empties the clock on a statics reset, so a time source set through SetClock does not carry over.
const engine::StaticReset resetClock("Tarnwell::AntiaddictionComponent",
                                     [] { clock() = nullptr; });

// The sequence's wait for a request; the request itself stays with the sequence, so stopping
// the sequence drops (and cancels) it.
engine::WaitUntil done(const std::shared_ptr<engine::WebRequest>& r) {
    // The predicate borrows a bare pointer, so the caller must keep its shared_ptr alive across
    // the co_await. The sequences below do so by holding the request in a local.
    engine::WebRequest* raw = r.get();
    return engine::WaitUntil{[raw] { return raw->isDone(); }};
}

}  // namespace

void AntiaddictionComponent::Reflect(engine::ClassBuilder<AntiaddictionComponent>& b) {
    b.field("m_Enable", &AntiaddictionComponent::m_Enable)
        .field("m_TestMode", &AntiaddictionComponent::m_TestMode)
        .field("m_ClearDataRuntime", &AntiaddictionComponent::m_ClearDataRuntime)
        .field("SplashTime", &AntiaddictionComponent::SplashTime)
        .field("CanvasSplash", &AntiaddictionComponent::CanvasSplash)
        .field("Panel_Loading", &AntiaddictionComponent::Panel_Loading)
        .field("m_TextLoading", &AntiaddictionComponent::m_TextLoading)
        .field("m_TextRetry", &AntiaddictionComponent::m_TextRetry)
        .field("text", &AntiaddictionComponent::text);
    // The invoke calls below pick their target by these strings, so a renamed method needs the
    // same change in both places.
    b.method("HideSplash", &AntiaddictionComponent::HideSplash)
        .method("UpdateText", &AntiaddictionComponent::UpdateText)
        .method("UpdateOnlineTime", &AntiaddictionComponent::UpdateOnlineTime)
        .method("LoadScene", &AntiaddictionComponent::LoadScene)
        .method("DeleteKey", &AntiaddictionComponent::DeleteKey);
}

void AntiaddictionComponent::SetClock(Clock c) { clock() = std::move(c); }

// The first pair of brackets fetches the stored function, the second calls it.
std::chrono::system_clock::time_point AntiaddictionComponent::Now() {
    return clock() ? clock()() : std::chrono::system_clock::now();
}

// Converts both calendar dates to day numbers and subtracts, so the time of day plays no part.
// Someone born yesterday gives 1. A birthday in the future gives a negative count, which the adult
// threshold then treats as a minor.
std::optional<long long> AntiaddictionComponent::AgeInDays(const std::string& birthday) {
    std::optional<CivilDate> born = ParseDate(birthday);
    if (!born) return std::nullopt;
    std::time_t t = std::chrono::system_clock::to_time_t(Now());
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become January 2024.
    CivilDate today{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    // Now is at or after today's midnight, so the truncated difference is the date difference.
    return DaysFromCivil(today) - DaysFromCivil(*born);
}

// Marks the configuration as set, which keeps a later Awake from loading another over it. The
// address is read from config_ because the parameter has already been moved from.
void AntiaddictionComponent::SetConfig(VerificationConfig config) {
    config_ = std::move(config);
    configSet_ = true;
    Utility::Url::SetBaseAddress(config_.playTimeUrl);
}

void AntiaddictionComponent::Awake() {
    if (!configSet_) SetConfig(VerificationConfig::Load(engine::Engine::current().dataDir()));
}

void AntiaddictionComponent::Start() {
    // Development switches count only in a development run.
    if (!engine::Engine::current().config().dev) {
        m_TestMode = false;
        m_ClearDataRuntime = false;
    }
    if (m_Enable && !config_.configured()) {
        // Off for want of services: the splash hands over to the game as without a gate.
        engine::Log::Info(
            "Verification gate off: no identity-check or play-time address is configured.");
        // Returns without loading the scene or hiding the splash, unlike the branch below. With
        // m_Enable cleared, a later LoadScene keeps the loading panel hidden.
        m_Enable = false;
        unconfigured_ = true;
        CanvasLogEnable(false);
        return;
    }
    // Gate switched off: nothing is checked and no timer is started. LoadScene hides the loading
    // panel here, since it passes m_Enable on as the panel's state.
    if (!m_Enable) {
        SplashTime = 0;
        if (auto* s = CanvasSplash.get()) s->setActive(false);
        LoadScene();
        CanvasLogEnable(false);
        return;
    }
    // Has to come before CheckVerifiedState, which reads the keys deleted here; the player then
    // counts as not verified.
    if (m_ClearDataRuntime) DeleteKey();
    if (m_TestMode) {
        SplashTime = 1;
        CanvasLogEnable(true);
    }
    if (auto* s = CanvasSplash.get()) s->setActive(true);
    CheckVerifiedState();
    if (auto* t = text.get()) t->gameObject()->setActive(m_TestMode);
    // The splash only covers what CheckVerifiedState has already set going; its delay does not
    // hold back the scene load or the polls.
    invoke("HideSplash", SplashTime);
    invokeRepeating("UpdateText", 0.0f, 0.6f);
}

void AntiaddictionComponent::OnDestroy() { cancelInvoke(); }

void AntiaddictionComponent::HideSplash() {
    engine::Log::Info("隐藏Splash");
    if (auto* s = CanvasSplash.get()) s->setActive(false);
}

// Animates the dots by showing a growing prefix of the loading string. From 3 the first tick shows
// 4 units, the three characters and one dot; it climbs to 8, five dots, then returns to 3 with
// none. Cutting by UTF-16 units rather than bytes keeps the Chinese characters whole. The index
// stands still while the panel is hidden.
void AntiaddictionComponent::UpdateText() {
    engine::GameObject* panel = Panel_Loading.get();
    if (!panel || !panel->activeInHierarchy()) return;
    if (++m_LoadingStrIndex > 8) m_LoadingStrIndex = 3;
    if (auto* t = m_TextLoading.get())
        t->setText(engine::Utf16Substring(m_LoadingString, 0, m_LoadingStrIndex));
}

// Turns the stored state into the first screen. Only an adult goes straight to the game scene; a
// minor waits on the loading panel, and what follows depends on the events the polls fire.
void AntiaddictionComponent::CheckVerifiedState() {
    engine::Log::Info("检查认证状态.");
    verifiededNum = Settings::GetInt(kKeyVerified, 0);
    std::string label;
    switch (verifiededNum) {
        case static_cast<int>(VerifiedState::Adult):
            StartVerifide(false);
            LoadScene();
            label = "成年";
            break;
        case static_cast<int>(VerifiedState::Underage):
            // Must precede StartUpdateOnlineTime: the first poll has no delay and puts this number
            // in its address.
            m_IdentityNum = Settings::GetString(kKeyIdentityNum, "");
            StartVerifide(false);
            StartUpdateOnlineTime();
            ShowLoadingPanel(true);
            label = "未成年";
            break;
        default:
            // 0, and any value the app never writes: the player verifies again.
            StartVerifide(true);
            label = "未认证";
            break;
    }
    std::string line = Text::Format("verifieded is:{0}", label);
    engine::Log::Info(line);
    AddText(line);
}

// Reuses the canvas if the scene already has one, otherwise builds it from the template under this
// object. The canvas itself is left as it is; only its first child, taken to be the panel, is
// shown or hidden, so that child must stay first in the template.
void AntiaddictionComponent::StartVerifide(bool showVerifiedPanel) {
    engine::GameObject* canvas = engine::GameObject::Find("CanvasVerified");
    if (!canvas) {
        auto* templ = engine::Resources::Load<engine::GameObject>("Ui/CanvasVerified");
        if (!templ) {
            engine::Log::Error("The verification canvas template \"Ui/CanvasVerified\" is missing.");
            return;
        }
        canvas = engine::Engine::current().instantiate(*templ, gameObject()->transform());
        // Find looks the canvas up by this name, so without it a later call would not recognise
        // the copy and would make another.
        canvas->setName("CanvasVerified");
        engine::Transform* t = canvas->transform();
        t->setSiblingIndex(0);
        t->setLocalPosition({0, 0, 0});
        t->setLocalEulerAngles({0, 0, 0});
        t->setLocalScale({1, 1, 1});
    }
    if (canvas->transform()->childCount() > 0)
        canvas->transform()->getChild(0)->gameObject()->setActive(showVerifiedPanel);
}

// Entry point for a submitted name and number. Stopping all sequences first means a second
// submission replaces one still waiting, so two checks never compete to store a result. A
// play-time poll in flight is stopped too.
void AntiaddictionComponent::VerifiedIdentity(const std::string& userName,
                                              const std::string& identityNum) {
    stopAllSequences();
    try {
        startSequence(IeVerifiedIdentity(userName, identityNum), "IeVerifiedIdentity");
    } catch (const std::exception& e) {
        AddText(std::string("error: ") + e.what());
    }
}

// Called by each of the three request sequences before send, so they share one configured timeout.
void AntiaddictionComponent::prepare(engine::WebRequest& r) const {
    r.setTimeout(config_.timeoutSeconds);
}

// Hands ownership of the arguments to the event component. If there is none, they are destroyed on
// return and the outcome goes unannounced, while the calling sequence carries on.
template <class T>
void AntiaddictionComponent::fire(std::unique_ptr<T> args) {
    EventComponent* events = GameEntry::Event();
    if (!events) return;
    events->Fire(this, std::move(args));
}

// Takes its strings by value because the sequence outlives the call that started it; references
// could dangle after the first co_await. Each way out fires one outcome event, so a new early
// return needs its own.
engine::Sequence AntiaddictionComponent::IeVerifiedIdentity(std::string userName,
                                                            std::string identityNum) {
    AddText("开始向阿里验证信息");
    // Both values are escaped because they are typed text: a Chinese name, a space or an ampersand
    // would otherwise break the query.
    std::string url = Text::Format("{0}?cardno={1}&name={2}", config_.identityCheckUrl,
                                   Utility::Url::EscapeQueryValue(identityNum),
                                   Utility::Url::EscapeQueryValue(userName));
    auto r = engine::WebRequest::Get(url);
    prepare(*r);
    r->setRequestHeader("Authorization", "APPCODE " + config_.appCode);
    r->send();
    AddText("开始请求......");
    co_await done(r);
    if (r->isNetworkError() || r->isHttpError()) {
        fire(ReferencePool::Acquire<VerifiedFailedEventArgs>());
        AddText("网络错误");
        engine::Log::Info("网络错误.");
        co_return;
    }
    // The reply holds personal data: it goes to the on-screen test log only.
    if (m_TestMode) AddText(Text::Format("下载信息是：{0}", r->downloadText()));
    AddText("开始解析数据");
    ALiRes res;
    try {
        res = ReadALiRes(r->downloadText());
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("The identity check's reply cannot be read: ") + e.what());
        fire(ReferencePool::Acquire<VerifiedFailedEventArgs>());
        co_return;
    }
    // A reply of {} reads without error and leaves both records unset, logged as
    // {"data":null,"resp":null}. The next test then ends the check as failed.
    if (res.empty()) AddText("aLiRes is null.--->>>" + ToJsonText(res));
    if (!res.resp) {
        fire(ReferencePool::Acquire<VerifiedFailedEventArgs>());
        co_return;
    }
    // The description text decides the match; the numeric code is only reported.
    if (res.resp->desc != "匹配") {
        std::string line = Text::Format("实名认证未通过：code {0}", res.resp->code);
        engine::Log::Info(line);
        AddText(line);
        fire(ReferencePool::Acquire<VerifiedFailedEventArgs>());
        co_return;
    }
    // A match whose birthday is no date cannot be aged: the check fails and nothing is stored.
    std::optional<long long> days =
        res.data ? AgeInDays(res.data->birthday) : std::optional<long long>{};
    if (!days) {
        engine::Log::Warning("The identity check's reply has no readable birthday.");
        AddText("生日无法解析");
        fire(ReferencePool::Acquire<VerifiedFailedEventArgs>());
        co_return;
    }
    AddText("验证成功第一步：储存信息到远端");
    // Waits for the remote record before anything is stored locally. No result comes back from it,
    // so a network error there does not stop the steps below.
    co_await IeSaveDataToServer(userName, identityNum);
    m_IdentityNum = identityNum;
    Settings::SetString(kKeyIdentityNum, identityNum);
    AddText("验证成功第二步：本地处理");
    // Reaching the threshold counts as adult: 6570 days is an adult, 6569 a minor.
    if (*days >= kAdultDays) {
        AddText("验证成功,成年.");
        fire(ReferencePool::Acquire<VerifiedAdultEventArgs>());
        Settings::SetInt(kKeyVerified, static_cast<int>(VerifiedState::Adult));
    } else {
        AddText("验证成功,未成年.");
        fire(ReferencePool::Acquire<VerifiedUnderageEventArgs>());
        Settings::SetInt(kKeyVerified, static_cast<int>(VerifiedState::Underage));
        // Polling starts in this same session; m_IdentityNum was set above, so the first poll has
        // its number.
        StartUpdateOnlineTime();
    }
}

// Posts the player as JSON. A failed request is logged and the sequence still ends normally, which
// lets the awaiting check go on.
engine::Sequence AntiaddictionComponent::IeSaveDataToServer(std::string userName,
                                                            std::string identityNum) {
    PlayerInfo info(Utility::Url::kGameId, identityNum, userName);
    auto r = engine::WebRequest::Post(Utility::Url::GetAuthenticationStatusModifyUrl(),
                                      ToJsonText(info));
    prepare(*r);
    r->setRequestHeader("Content-Type", "application/json;charset=utf-8");
    r->send();
    AddText("发送储存请求");
    co_await done(r);
    if (r->isNetworkError() || r->isHttpError()) {
        engine::Log::Info(r->error());
        AddText("网络错误....");
    } else {
        // The reply may echo the record: only its length reaches the engine log.
        engine::Log::Info(Text::Format("Form upload complete! data Is:{0}",
                                       std::to_string(r->downloadText().size()) + " bytes"));
        AddText("远端存储数据成功.");
    }
}

// Cancelling first keeps a single timer running if polling is started twice; otherwise polls would
// come at double the rate.
void AntiaddictionComponent::StartUpdateOnlineTime() {
    cancelInvoke("UpdateOnlineTime");
    invokeRepeating("UpdateOnlineTime", 0.0f, kPollSeconds);
}

// Drops a poll still unanswered from the previous tick, so at most one is pending and a late reply
// cannot overtake a newer one. The name must match in both calls.
void AntiaddictionComponent::UpdateOnlineTime() {
    stopSequence("IeUpdateOnlineTime");
    startSequence(IeUpdateOnlineTime(), "IeUpdateOnlineTime");
}

// The flag follows the poll even when the retry text is not assigned, so PollFailed() stays usable
// without that widget.
void AntiaddictionComponent::showRetry(bool show) {
    pollFailed_ = show;
    if (auto* t = m_TextRetry.get()) {
        t->setText(show ? kRetryText : "");
        t->gameObject()->setActive(show);
    }
}

// One poll: fetch, read, then fire what the answer calls for. isFirstGet turns true once the first
// playable answer has been handled, so false means the player has not had the tips yet.
engine::Sequence AntiaddictionComponent::IeUpdateOnlineTime() {
    auto r = engine::WebRequest::Get(Utility::Url::GetOnlineTimeTodayUrl(m_IdentityNum));
    prepare(*r);
    r->send();
    co_await done(r);
    if (r->isNetworkError() || r->isHttpError()) {
        engine::Log::Info(Text::Format("Error:{0}", r->error()));
        // Before the first answer the player waits on the loading panel: say so.
        if (!isFirstGet) showRetry(true);
        co_return;
    }
    if (m_TestMode) AddText(Text::Format("请求的数据是：{0}", r->downloadText()));
    try {
        UserOnlineResult result = ReadUserOnlineResult(r->downloadText());
        showRetry(false);
        // A reply without can_play leaves it at 0 and so counts as not allowed. This exit leaves
        // isFirstGet alone, so the tips still go out on the first poll that permits play.
        if (result.can_play != 1) {
            AddText("宵禁");
            auto args = ReferencePool::Acquire<VerifiedQuitGameArgs>();
            args->Fill(false, "");
            fire(std::move(args));
            co_return;
        }
        // Daily allowance in minutes. On an ordinary day with 3,600,000 ms played, that is 60 of
        // 90 minutes, and the tips report 30 left.
        canPlayTime = result.is_holiday == 1 ? 180 : 90;
        // Thrown to reach the catch below, so a missing record is handled like an unreadable
        // reply.
        if (!result.content) throw std::runtime_error("the reply has no content record");
        int played = Utility::Timer::MillisecondToMinute(result.content->duration_today);
        if (!isFirstGet) {
            AddText("第一次运行");
            auto args = ReferencePool::Acquire<VerifiedTipsArgs>();
            args->Fill(canPlayTime - played, result.is_holiday == 1);
            fire(std::move(args));
            isFirstGet = true;
        }
        // Runs on every playable answer, the first included, so the quit event is fired again at
        // each poll while the limit stays reached.
        if (played >= canPlayTime) {
            AddText("到时间上限,弹出退出弹窗");
            auto args = ReferencePool::Acquire<VerifiedQuitGameArgs>();
            args->Fill(true, "");
            fire(std::move(args));
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("error:") + e.what());
        // Once an answer has been handled, a bad reply is only logged and the next tick tries
        // again.
        if (!isFirstGet) showRetry(true);
    }
}

void AntiaddictionComponent::LoadScene() {
    if (auto* p = Panel_Loading.get()) p->setActive(m_Enable);
    try {
        engine::SceneManager::LoadScene(kGameFirstScene);
    } catch (const std::exception& e) {
        engine::Log::Warning(Text::Format(
            "请确保游戏正式场景在BuildSetting中的索引为1.\r\n错误信息：{0}", e.what()));
    }
}

void AntiaddictionComponent::ShowLoadingPanel(bool show) {
    if (auto* p = Panel_Loading.get()) p->setActive(show);
}

// Climbs from the text to its grandparent and switches that; if either level is missing, nothing
// happens.
void AntiaddictionComponent::CanvasLogEnable(bool enable) {
    engine::Text* t = text.get();
    if (!t) return;
    engine::Transform* parent = t->transform()->parent();
    engine::Transform* grand = parent ? parent->parent() : nullptr;
    if (grand) grand->gameObject()->setActive(enable);
}

void AntiaddictionComponent::AddText(const std::string& value) {
    engine::Text* t = text.get();
    if (!t) return;
    // A text of one unit or none counts as empty and is overwritten, so the log does not open with
    // a blank line.
    if (engine::Utf16Length(t->text()) > 1)
        t->setText(t->text() + "\r\n" + value);
    else
        t->setText(value);
}

// Clears stored settings only. m_IdentityNum and a running poll timer are untouched, so the effect
// shows when the state is next read.
void AntiaddictionComponent::DeleteKey() {
    Settings::DeleteKey(kKeyVerified);
    Settings::DeleteKey(kKeyIdentityNum);
    Settings::DeleteKey(kKeyUserName);
    engine::Log::Info("清空实名认证数据成功");
    AddText("清空实名认证数据成功");
}

}  // namespace Tarnwell

ENGINE_REGISTER(Tarnwell::AntiaddictionComponent);
