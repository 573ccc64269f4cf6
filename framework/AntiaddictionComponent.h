#pragma once
// The real-name gate (GameEntry::Antiaddiction()): checks a name and identity number with the
// identity-check service, records the player at the play-time service, decides adult or minor
// from the birthday and, for a minor, polls today's play time every 20 s. Outcomes go out as
// framework events to the verification panel. The game's first scene (build index 1) is
// loaded only from here. With no service addresses configured the gate is off.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/ComponentBase.h"
#include "framework/VerificationConfig.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace engine {
class GameObject;
class Text;
class WebRequest;
}  // namespace engine

namespace Tarnwell {

enum class VerifiedState { NotVerified = 0, Underage = 1, Adult = 2 };

class AntiaddictionComponent : public ComponentBase {
  public:
    static void Reflect(engine::ClassBuilder<AntiaddictionComponent>& b);
    static constexpr int kGameFirstScene = 1;
    static constexpr const char* kKeyVerified = "IsVerified5";
    static constexpr const char* kKeyIdentityNum = "IdentityNum5";
    static constexpr const char* kKeyUserName = "UserName5";
    static constexpr float kPollSeconds = 20.0f;
    static constexpr int kAdultDays = 6570;

    bool m_Enable = true;
    bool m_TestMode = false;
    bool m_ClearDataRuntime = false;
    float SplashTime = 6.0f;
    engine::Handle<engine::GameObject> CanvasSplash;
    engine::Handle<engine::GameObject> Panel_Loading;
    engine::Handle<engine::Text> m_TextLoading;
    static constexpr const char* m_LoadingString = "加载中......";
    int m_LoadingStrIndex = 3;
    engine::Handle<engine::Text> text;  // the on-screen log; its grandparent is the log canvas
    std::string m_IdentityNum;
    int verifiededNum = 0;
    bool isFirstGet = false;
    int canPlayTime = 0;

    bool Enable() const { return m_Enable; }
    void SetEnable(bool v) { m_Enable = v; }
    bool TestMode() const { return m_TestMode; }
    void SetTestMode(bool v) { m_TestMode = v; }
    bool ClearDataRuntime() const { return m_ClearDataRuntime; }
    void SetClearDataRuntime(bool v) { m_ClearDataRuntime = v; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void VerifiedIdentity(const std::string& userName, const std::string& identityNum);
    void LoadScene();
    void ShowLoadingPanel(bool show);
    void CanvasLogEnable(bool enable);
    void AddText(const std::string& value);
    void DeleteKey();
    void HideSplash();
    void UpdateText();
    void UpdateOnlineTime();
    void StartUpdateOnlineTime();

    const VerificationConfig& Config() const { return config_; }
    // Tests and the scene may replace what the data folder and environment gave.
    void SetConfig(VerificationConfig config);
    // A failed poll of a returning minor, waiting on the loading panel for the next one.
    bool PollFailed() const { return pollFailed_; }
    // Off because no service address is configured (the splash then loads the game).
    bool Unconfigured() const { return unconfigured_; }

    // The local date "now" that ages are counted on; tests set it (reset with the statics).
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static void SetClock(Clock clock);
    static std::chrono::system_clock::time_point Now();
    // Whole days from `birthday` to today's local date; nullopt for a birthday that is not a date.
    static std::optional<long long> AgeInDays(const std::string& birthday);

  private:
    void CheckVerifiedState();
    void StartVerifide(bool showVerifiedPanel);
    engine::Sequence IeVerifiedIdentity(std::string userName, std::string identityNum);
    engine::Sequence IeSaveDataToServer(std::string userName, std::string identityNum);
    engine::Sequence IeUpdateOnlineTime();
    template <class T>
    void fire(std::unique_ptr<T> args);
    void prepare(engine::WebRequest& request) const;
    void showRetry(bool show);

    VerificationConfig config_;
    bool configSet_ = false;
    bool pollFailed_ = false;
    bool unconfigured_ = false;

  public:
    // The retry line on the loading panel, shown while a returning minor's poll fails.
    engine::Handle<engine::Text> m_TextRetry;
    static constexpr const char* kRetryText = "无法连接防沉迷服务，20秒后自动重试……";
};


}  // namespace Tarnwell
