#pragma once
// Receives the SDK's callbacks on the root object "Game Framework" and pays the reward of the
// code they carry. The SDK calls OnRewardedVideoAdSuccess, OnBannerAdSuccess or
// OnFullScreeAdSuccess by host message with the RewardCode the game passed; each hands it to
// MsgProcess, which runs the handler registered for the code. A handler finds the game's
// component of its reward in the loaded scenes by class name and calls its method by name,
// so the framework includes nothing of the game.
//
// A reward is paid once per request that reached the SDK (ExpectReward): a callback with no
// request outstanding, delivered a second time say, is logged and pays nothing. A reward whose
// screen is not loaded when it arrives is logged and dropped.
#include <functional>
#include <map>
#include <string>

#include "platform/core/Component.h"

namespace Tarnwell {

class NativeMsgReceiver : public engine::Behaviour {
  public:
    using Handler = std::function<void(const std::string&)>;

    std::map<std::string, Handler, std::less<>> m_MsgDic;
    int MaxLevelIndex = 50;

    // Registers the four reward codes.
    void Awake() override;
    void OnDestroy() override;

    // The SDK's entry methods.
    void OnRewardedVideoAdSuccess(const std::string& args);
    void OnBannerAdSuccess(const std::string& args);
    void OnFullScreeAdSuccess(const std::string& args);

    bool MsgProcess(const std::string& args);
    bool AddEvent(const std::string& args, Handler handler);
    bool HasEvent(const std::string& args) const;
    bool RemoveEvent(const std::string& args);

    // A request for `code` reached the SDK: one reward for it may come back.
    void ExpectReward(const std::string& code);
    int OutstandingRewards(const std::string& code) const;

    void VideoGetGoldCB(const std::string& args);
    void VideoGetFinalCCb(const std::string& args);
    void VideoGetTrain(const std::string& args);
    void VideoGetTrainRepeat(const std::string& args);

    // Development aids.
    void RegisterEventLevelUnlock();
    void UnRegisterEventLevelUnlock();
    void OnLevelUnlock(const std::string& args);
    static bool IsNumber(const std::string& input);
    void ClearArgs() {}
    engine::Sequence IeReward(std::string args);

    // Calls `method` on the first live component of class `className` in the loaded scenes;
    // false (logged) when none is loaded.
    static bool CallGameHandler(const std::string& code, const char* className,
                                const char* method);

    static void Reflect(engine::ClassBuilder<NativeMsgReceiver>& c);

  private:
    std::map<std::string, int, std::less<>> outstanding_;
    void registerReward(const char* code, void (NativeMsgReceiver::*handler)(const std::string&));
};

}  // namespace Tarnwell
