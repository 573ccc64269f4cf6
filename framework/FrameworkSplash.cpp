#include "framework/FrameworkSplash.h"

#include "framework/AntiaddictionComponent.h"
#include "framework/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Tarnwell {

void FrameworkSplash::Reflect(engine::ClassBuilder<FrameworkSplash>& b) {
    b.field("SplashTime", &FrameworkSplash::SplashTime).field("SplashForm", &FrameworkSplash::SplashForm);
}

void FrameworkSplash::Start() {
    // The localisation service has loaded its dictionary by now (its start runs first), so
    // the form's texts find their strings when it wakes.
    if (engine::GameObject* form = SplashForm.get()) form->setActive(true);
    // A working gate decides when the game loads; one switched off for want of services
    // leaves it to the splash.
    auto* gate = GameEntry::Antiaddiction<AntiaddictionComponent>();
    if (gate && !gate->Unconfigured()) return;
    startSequence(IeLoadGame(), "IeLoadGame");
}

engine::Sequence FrameworkSplash::IeLoadGame() {
    co_await engine::WaitForSecondsRealtime(SplashTime);
    if (!GameEntry::AntiaddictionService())
        engine::Log::Info("No verification gate in this build: the game starts after the splash.");
    handedOver_ = true;
    engine::SceneManager::LoadScene(kGameFirstScene);
}

}  // namespace Tarnwell

ENGINE_REGISTER(Tarnwell::FrameworkSplash);
