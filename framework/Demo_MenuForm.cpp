/*
 * Handles the buttons of the demo menu. Start, settings and back work by switching game objects on
 * and off within the scene, while the demo buttons load another scene through DemoScenes. The form
 * objects, title image and text are handles that may be empty, so each handler checks what it
 * touches and skips it when missing. Localised content also needs the localisation service, which
 * is fetched anew on each use.
 */
#include "framework/Demo_MenuForm.h"

#include "framework/AdComponent.h"
#include "framework/Demo_SelectForm.h"
#include "framework/GameEntry.h"
#include "framework/LocalizationComponent.h"
#include "platform/base/Log.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/UI.h"

namespace Tarnwell {

void Demo_MenuForm::Reflect(engine::ClassBuilder<Demo_MenuForm>& b) {
    b.field("Title", &Demo_MenuForm::Title)
        .field("m_MenuForm", &Demo_MenuForm::m_MenuForm)
        .field("m_SettingForm", &Demo_MenuForm::m_SettingForm)
        .field("m_SelectForm", &Demo_MenuForm::m_SelectForm)
        .field("m_Text", &Demo_MenuForm::m_Text)
        .field("textIndex", &Demo_MenuForm::textIndex);
    // Button handlers are registered by these names, so a new handler needs its own entry to be
    // reachable by name.
    b.method("OnBtnStartClick", &Demo_MenuForm::OnBtnStartClick)
        .method("OnBtnSettingClick", &Demo_MenuForm::OnBtnSettingClick)
        .method("OnBtnChangeTextClick", &Demo_MenuForm::OnBtnChangeTextClick)
        .method("OnBtnQuitClick", &Demo_MenuForm::OnBtnQuitClick)
        .method("OnBtnEventClick", &Demo_MenuForm::OnBtnEventClick)
        .method("OnBtnAdClick", &Demo_MenuForm::OnBtnAdClick)
        .method("OnBtnSettingDemoClick", &Demo_MenuForm::OnBtnSettingDemoClick);
}

void Demo_MenuForm::Start() {
    UGuiForm::Start();
    LocalizationComponent* loc = GameEntry::Localization();
    // Without an image or a localisation service the title keeps the sprite it already has.
    if (auto* image = Title.get(); image && loc) image->setSprite(loc->GetUiSprite("Title"));
}

void Demo_MenuForm::OnBtnStartClick() {
    engine::Log::Info("开始游戏");
    // Swaps the menu for the demo list; Demo_SelectForm::OnBtnBackClick does the reverse.
    if (auto* go = m_SelectForm.get()) go->setActive(true);
    if (auto* go = m_MenuForm.get()) go->setActive(false);
}

void Demo_MenuForm::OnBtnSettingClick() {
    // Opens the settings on top: the menu stays active, and the settings form hides itself on
    // submit.
    if (auto* go = m_SettingForm.get()) go->setActive(true);
}

void Demo_MenuForm::OnBtnChangeTextClick() {
    // Steps before use, so from 0 the first click shows "Custom.Test1", then 2, 3 and back to 0.
    // The index moves on even when there is no text or localisation service to show it.
    textIndex = (textIndex + 1) % 4;
    LocalizationComponent* loc = GameEntry::Localization();
    if (auto* t = m_Text.get(); t && loc)
        t->setText(loc->GetString("Custom.Test" + std::to_string(textIndex)));
}

void Demo_MenuForm::OnBtnQuitClick() {
    engine::Log::Info("退出游戏");
    if (AdComponent* ad = DemoScenes::Ad("Quit")) ad->Quit();
}
void Demo_MenuForm::OnBtnEventClick() { DemoScenes::Load(DemoScenes::kEvent); }
void Demo_MenuForm::OnBtnAdClick() { DemoScenes::Load(DemoScenes::kAd); }
void Demo_MenuForm::OnBtnSettingDemoClick() { DemoScenes::Load(DemoScenes::kSetting); }

}  // namespace Tarnwell

ENGINE_REGISTER(Tarnwell::Demo_MenuForm);
