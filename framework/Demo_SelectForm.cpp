/*
 * Holds the scene loader and the advert lookup that the demo forms share, and the button handlers
 * of the demo list. A demo button leads to a scene load, quit goes to the advert service if there
 * is one, and back only switches objects within the current scene. The list keeps no state beyond
 * its two handles.
 */
#include "framework/Demo_SelectForm.h"

#include "framework/AdComponent.h"
#include "framework/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Tarnwell {

namespace DemoScenes {

// Scenes are addressed by name, so the constants in DemoScenes have to match the names of the
// scenes themselves.
void Load(const char* scene) { engine::SceneManager::LoadScene(scene); }

// Callers must test the result before using it. The log line is the only sign that a call was
// dropped; for "Quit" it ends in "Quit is not called."
AdComponent* Ad(const char* what) {
    AdComponent* ad = GameEntry::Ad<AdComponent>();
    if (!ad) engine::Log::Info(std::string("GameEntry.Ad is not there: ") + what + " is not called.");
    return ad;
}

}  // namespace DemoScenes

void Demo_SelectForm::Reflect(engine::ClassBuilder<Demo_SelectForm>& b) {
    b.field("m_MenuForm", &Demo_SelectForm::m_MenuForm)
        .field("m_SelectForm", &Demo_SelectForm::m_SelectForm);
    b.method("OnBtnQuitClick", &Demo_SelectForm::OnBtnQuitClick)
        .method("OnBtnEventClick", &Demo_SelectForm::OnBtnEventClick)
        .method("OnBtnAdClick", &Demo_SelectForm::OnBtnAdClick)
        .method("OnBtnSettingDemoClick", &Demo_SelectForm::OnBtnSettingDemoClick)
        .method("OnBtnBackClick", &Demo_SelectForm::OnBtnBackClick);
}

void Demo_SelectForm::OnBtnQuitClick() {
    engine::Log::Info("退出游戏");
    if (AdComponent* ad = DemoScenes::Ad("Quit")) ad->Quit();
}
void Demo_SelectForm::OnBtnEventClick() { DemoScenes::Load(DemoScenes::kEvent); }
void Demo_SelectForm::OnBtnAdClick() { DemoScenes::Load(DemoScenes::kAd); }
void Demo_SelectForm::OnBtnSettingDemoClick() { DemoScenes::Load(DemoScenes::kSetting); }
void Demo_SelectForm::OnBtnBackClick() {
    // Each handle is checked separately, so a missing list object does not stop the menu from
    // coming back.
    if (auto* go = m_SelectForm.get()) go->setActive(false);
    if (auto* go = m_MenuForm.get()) go->setActive(true);
}

}  // namespace Tarnwell

ENGINE_REGISTER(Tarnwell::Demo_SelectForm);
