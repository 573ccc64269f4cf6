#pragma once
// The application-wide engine settings: game speed (the engine's time scale), running in
// the background, screen sleep. Installs the framework's JSON helper when it is created.
#include <string>

#include "framework/ComponentBase.h"
#include "framework/Language.h"

namespace Tarnwell {

class BaseComponent : public ComponentBase {
  public:
    using Base = ComponentBase;
    static void Reflect(engine::ClassBuilder<BaseComponent>& b);

    // Editor-set values.
    std::string TarnwellVersion = "v3.5.8";
    float m_GameSpeedBeforePause = 1.0f;
    Language m_EditorLanguage = Language::Unspecified;
    float m_GameSpeed = 1.0f;
    bool m_RunInBackground = true;
    bool m_NeverSleep = true;

    Language EditorLanguage() const { return m_EditorLanguage; }
    void SetEditorLanguage(Language language) { m_EditorLanguage = language; }
    float GameSpeed() const { return m_GameSpeed; }
    // A negative speed is 0. Sets the engine's time scale too.
    void SetGameSpeed(float speed);
    bool IsGamePaused() const { return m_GameSpeed <= 0.0f; }
    bool IsNormalGameSpeed() const { return m_GameSpeed == 1.0f; }
    bool RunInBackground() const { return m_RunInBackground; }
    void SetRunInBackground(bool run);
    bool NeverSleep() const { return m_NeverSleep; }
    void SetNeverSleep(bool neverSleep);

    // Remembers the speed and stops the clock; does nothing while paused.
    void PauseGame();
    // Back to the speed from before the pause; does nothing unless paused.
    void ResumeGame();
    void ResetNormalGameSpeed();

    // How often the host's low-memory notice reached this service.
    int LowMemoryNotices() const { return lowMemoryNotices_; }

    void Awake() override;
    void OnDestroy() override;
    // Destroys the object that carries the service.
    void Shutdown() override;

  private:
    void OnLowMemory();
    int lowMemoryListener_ = 0;
    int lowMemoryNotices_ = 0;
};

}  // namespace Tarnwell
