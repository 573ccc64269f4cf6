/*
 * Turns a reward code from the SDK into a method call on a component of the game. The entry
 * methods share MsgProcess, which looks the code up in m_MsgDic, takes one request off
 * outstanding_ and runs the handler; the handlers of the four reward codes go through kRoutes to
 * CallGameHandler. Awake has to fill the dictionary, and ExpectReward has to count the request,
 * before a callback can pay.
 */
#include "framework/NativeMsgReceiver.h"

#include <regex>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace Tarnwell {

namespace {

struct RewardRoute {
    const char* code;
    const char* className;
    const char* method;
};
// Code, the game component that pays it, and its method.
constexpr RewardRoute kRoutes[] = {
    {"1001", "MyRewardShop", "VideoGet10000Gold"},
    {"1002", "Store_Fighter", "VideoGetFinalCC"},
    {"1003", "AdManager", "VideoGetTraningTickets"},
    {"1004", "AdManager", "VideoGetTrainRepeat"},
};

// Checks the code against the row once more, so a handler run with another code does nothing:
// VideoGetTrain given "1001" stops here, because its row holds "1003".
void route(const std::string& args, const RewardRoute& r) {
    if (args != r.code) return;
    NativeMsgReceiver::CallGameHandler(args, r.className, r.method);
}

}  // namespace

void NativeMsgReceiver::registerReward(const char* code,
                                       void (NativeMsgReceiver::*handler)(const std::string&)) {
    // The handler captures this, which works because the dictionary holding it is a member of the
    // same object. A code already registered keeps its earlier handler, as AddEvent refuses
    // duplicates.
    AddEvent(code, [this, handler](const std::string& args) { (this->*handler)(args); });
}

void NativeMsgReceiver::Awake() {
    engine::Log::Info("开始注册Android回调事件");
    registerReward("1001", &NativeMsgReceiver::VideoGetGoldCB);
    registerReward("1002", &NativeMsgReceiver::VideoGetFinalCCb);
    registerReward("1003", &NativeMsgReceiver::VideoGetTrain);
    registerReward("1004", &NativeMsgReceiver::VideoGetTrainRepeat);
    engine::Log::Info("注册Android回调事件完成，共注册事件" + std::to_string(m_MsgDic.size()) +
                      "个.");
}

void NativeMsgReceiver::OnDestroy() {
    for (const RewardRoute& r : kRoutes) RemoveEvent(r.code);
    engine::Log::Info("注销Android回调事件");
}

void NativeMsgReceiver::OnRewardedVideoAdSuccess(const std::string& args) { MsgProcess(args); }
void NativeMsgReceiver::OnBannerAdSuccess(const std::string& args) { MsgProcess(args); }
void NativeMsgReceiver::OnFullScreeAdSuccess(const std::string& args) { MsgProcess(args); }

bool NativeMsgReceiver::MsgProcess(const std::string& args) {
    if (args.empty()) {
        engine::Log::Warning("发放奖励【null or empty】失败.");
        return false;
    }
    // An unknown code is turned away before the count is touched, so its outstanding requests stay
    // as they are.
    auto it = m_MsgDic.find(args);
    if (it == m_MsgDic.end()) {
        engine::Log::Warning("发放奖励" + args + "失败.");
        return false;
    }
    auto pending = outstanding_.find(args);
    if (pending == outstanding_.end() || pending->second <= 0) {
        engine::Log::Warning("Reward " + args + " arrived without a request; not paid");
        return false;
    }
    // Spent before the handler runs, so a callback for the same code raised from inside it finds
    // the request gone. After one ExpectReward("1001") the first callback takes the count from 1
    // to 0 and pays; the second finds 0 and returns false.
    --pending->second;
    Handler handler = it->second;  // a copy: the handler may change the dictionary
    handler(args);
    // True means that a handler ran. Handlers return nothing, so a reward dropped for want of its
    // component also ends here, with its request spent.
    return true;
}

bool NativeMsgReceiver::AddEvent(const std::string& args, Handler handler) {
    if (args.empty() || m_MsgDic.count(args)) return false;
    m_MsgDic.emplace(args, std::move(handler));
    return true;
}

bool NativeMsgReceiver::HasEvent(const std::string& args) const { return m_MsgDic.count(args) > 0; }

bool NativeMsgReceiver::RemoveEvent(const std::string& args) {
    if (args.empty()) return false;
    return m_MsgDic.erase(args) > 0;
}

void NativeMsgReceiver::ExpectReward(const std::string& code) {
    // A code seen for the first time starts at 0, so its first request makes the count 1.
    if (!code.empty()) ++outstanding_[code];
}

int NativeMsgReceiver::OutstandingRewards(const std::string& code) const {
    auto it = outstanding_.find(code);
    return it == outstanding_.end() ? 0 : it->second;
}

void NativeMsgReceiver::VideoGetGoldCB(const std::string& args) { route(args, kRoutes[0]); }
void NativeMsgReceiver::VideoGetFinalCCb(const std::string& args) { route(args, kRoutes[1]); }
void NativeMsgReceiver::VideoGetTrain(const std::string& args) { route(args, kRoutes[2]); }
void NativeMsgReceiver::VideoGetTrainRepeat(const std::string& args) { route(args, kRoutes[3]); }

bool NativeMsgReceiver::CallGameHandler(const std::string& code, const char* className,
                                        const char* method) {
    engine::Engine& engine = engine::Engine::current();
    for (engine::GameObject* go : engine.allObjects(false)) {
        engine::Component* c = go->getComponent(className);
        if (!c || !c->isLive()) continue;
        // The search ends with this call, so one reward goes to one component even when several of
        // the class are live.
        engine.callMethod(*c, method, {});
        return true;
    }
    engine::Log::Warning("Reward " + code + ": no " + className +
                         " is loaded; the reward is dropped");
    return false;
}

void NativeMsgReceiver::RegisterEventLevelUnlock() {
    // With the default limit of 50 the keys are "0" to "49", clear of the four-digit reward codes.
    // Sent through MsgProcess, they too need an ExpectReward first.
    for (int i = 0; i < MaxLevelIndex; ++i)
        AddEvent(std::to_string(i), [this](const std::string& a) { OnLevelUnlock(a); });
}

void NativeMsgReceiver::UnRegisterEventLevelUnlock() {
    // Uses the limit as it is now, so MaxLevelIndex must not be lowered between registering and
    // unregistering, or the higher keys stay.
    for (int i = 0; i < MaxLevelIndex; ++i) RemoveEvent(std::to_string(i));
}

void NativeMsgReceiver::OnLevelUnlock(const std::string& args) {
    engine::Log::Info("解锁关卡：" + args);
}

bool NativeMsgReceiver::IsNumber(const std::string& input) {
    static const std::regex pattern("^[0-9]*$");
    return std::regex_match(input, pattern);
}

// Takes the code by value: the coroutine keeps its own copy across the wait, whereas a reference
// could dangle by then.
engine::Sequence NativeMsgReceiver::IeReward(std::string args) {
    engine::Log::Warning("模拟发放奖励：" + args);
    co_await engine::WaitForSeconds{3.0f};
    // Looked up after the wait, so a handler removed meanwhile is not run. This path skips
    // MsgProcess and neither needs nor spends an outstanding request.
    auto it = m_MsgDic.find(args);
    if (it != m_MsgDic.end()) {
        Handler handler = it->second;
        handler(args);
    }
}

void NativeMsgReceiver::Reflect(engine::ClassBuilder<NativeMsgReceiver>& c) {
    c.field("MaxLevelIndex", &NativeMsgReceiver::MaxLevelIndex);
    c.method("OnRewardedVideoAdSuccess", &NativeMsgReceiver::OnRewardedVideoAdSuccess)
        .method("OnBannerAdSuccess", &NativeMsgReceiver::OnBannerAdSuccess)
        .method("OnFullScreeAdSuccess", &NativeMsgReceiver::OnFullScreeAdSuccess)
        .method("ClearArgs", &NativeMsgReceiver::ClearArgs);
}

ENGINE_REGISTER(NativeMsgReceiver);

}  // namespace Tarnwell
