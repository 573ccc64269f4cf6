/*
 * Keeps the engine's time scale, background running and screen sleep in step with the fields of
 * this component. Awake pushes the stored values into the engine once; after that the setters and
 * the pause methods change field and engine together, so writing a field directly does not reach
 * the engine. A pause is simply a speed of 0, with the earlier speed kept in
 * m_GameSpeedBeforePause. Awake also registers a low-memory listener, which OnDestroy takes back.
 */
#include "framework/BaseComponent.h"

#include "framework/Utility.h"
#include "framework/UtilityJson.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Enums.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"

namespace Tarnwell {

void BaseComponent::Reflect(engine::ClassBuilder<BaseComponent>& b) {
    b.field("TarnwellVersion", &BaseComponent::TarnwellVersion)
        .field("m_GameSpeedBeforePause", &BaseComponent::m_GameSpeedBeforePause)
        .field("m_EditorLanguage", &BaseComponent::m_EditorLanguage)
        .field("m_GameSpeed", &BaseComponent::m_GameSpeed)
        .field("m_RunInBackground", &BaseComponent::m_RunInBackground)
        .field("m_NeverSleep", &BaseComponent::m_NeverSleep);
    b.method("PauseGame", &BaseComponent::PauseGame)
        .method("ResumeGame", &BaseComponent::ResumeGame)
        .method("ResetNormalGameSpeed", &BaseComponent::ResetNormalGameSpeed);
}

void BaseComponent::SetGameSpeed(float speed) {
    if (speed < 0.0f) speed = 0.0f;
    m_GameSpeed = speed;
    engine::Time::setTimeScale(speed);
}

void BaseComponent::SetRunInBackground(bool run) {
    m_RunInBackground = run;
    engine::Application::setRunInBackground(run);
}

void BaseComponent::SetNeverSleep(bool neverSleep) {
    m_NeverSleep = neverSleep;
    engine::Screen::setSleepTimeout(neverSleep ? engine::SleepTimeout::NeverSleep
                                               : engine::SleepTimeout::SystemSetting);
}

void BaseComponent::PauseGame() {
    // A second pause must stop here, or it would store 0 as the speed to return to. From speed 2,
    // the first pause stores 2 and the second leaves it, so resuming gives 2 again.
    if (m_GameSpeed <= 0.0f) return;
    m_GameSpeedBeforePause = m_GameSpeed;
    m_GameSpeed = 0.0f;
    engine::Time::setTimeScale(0.0f);
}

// Paused means a speed of 0, so this also acts after SetGameSpeed(0); the speed then restored is
// the one stored by the last PauseGame, or the field's set value if there was none.
void BaseComponent::ResumeGame() {
    if (!IsGamePaused()) return;
    SetGameSpeed(m_GameSpeedBeforePause);
}

// Also ends a pause, since 0 differs from 1. The stored pre-pause speed is left alone, and a later
// ResumeGame does nothing because the game is no longer paused.
void BaseComponent::ResetNormalGameSpeed() {
    if (m_GameSpeed == 1.0f) return;
    m_GameSpeed = 1.0f;
    engine::Time::setTimeScale(1.0f);
}

void BaseComponent::Awake() {
    engine::Log::Info(TarnwellVersion);
    engine::Log::Info(Utility::Text::Format("当前编辑器游戏语言为：{0}",
                                            engine::EnumNames<Language>::name(m_EditorLanguage)));
    Utility::Json::SetJsonHelper(std::make_shared<DefaultJsonHelper>());
    engine::Time::setTimeScale(m_GameSpeed);
    engine::Log::Info(Utility::Text::Format("设置游戏速度为：{0}", engine::Time::timeScale()));
    engine::Application::setRunInBackground(m_RunInBackground);
    engine::Screen::setSleepTimeout(m_NeverSleep ? engine::SleepTimeout::NeverSleep
                                                 : engine::SleepTimeout::SystemSetting);
    // An id of 0 means no listener, so a repeated Awake does not register twice. The callback
    // holds a handle instead of a raw pointer and skips the call once the component is gone.
    if (!lowMemoryListener_)
        lowMemoryListener_ = engine::Application::addLowMemoryListener([h = engine::Handle<BaseComponent>(this)] {
            if (BaseComponent* self = h.get()) self->OnLowMemory();
        });
}

void BaseComponent::OnDestroy() {
    if (lowMemoryListener_) engine::Application::removeLowMemoryListener(lowMemoryListener_);
    // Clearing the id keeps a second call from removing the same listener again.
    lowMemoryListener_ = 0;
    stopAllSequences();
}

void BaseComponent::Shutdown() { engine::Object::Destroy(gameObject()); }

void BaseComponent::OnLowMemory() {
    ++lowMemoryNotices_;
    engine::Log::Info("Low-memory notice from the host.");
}

}  // namespace Tarnwell

ENGINE_REGISTER(Tarnwell::BaseComponent);
