/*
 * Lets the user pick a language and applies it only on submit. Toggle changes end in
 * OnSelectedLanguageChanged, which stores the pick in m_SelectedLanguage and then shows or hides
 * the tip by comparing it with the language in use. Update pulses the tip while it is visible.
 * Submit makes the same comparison, changes the language if needed and closes the form. The
 * localisation service is fetched on each use and may be absent.
 */
#include "framework/Demo_SettingForm.h"

#include <cmath>
#include <numbers>

#include "framework/GameEntry.h"
#include "framework/LocalizationComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UI.h"

using Tarnwell::GameEntry;
using Tarnwell::Language;

void Demo_SettingForm::Reflect(engine::ClassBuilder<Demo_SettingForm>& b) {
    b.field("m_LanguageTipsCanvasGroup", &Demo_SettingForm::m_LanguageTipsCanvasGroup)
        .field("m_EnglishToggle", &Demo_SettingForm::m_EnglishToggle)
        .field("m_ChineseSimplifiedToggle", &Demo_SettingForm::m_ChineseSimplifiedToggle)
        .field("m_LanguageSettings", &Demo_SettingForm::m_LanguageSettings);
    b.method("OnEnglishSelected", &Demo_SettingForm::OnEnglishSelected)
        .method("OnChineseSimplifiedSelected", &Demo_SettingForm::OnChineseSimplifiedSelected)
        .method("OnBtnSubmitClick", &Demo_SettingForm::OnBtnSubmitClick);
}

void Demo_SettingForm::Start() {
    UGuiForm::Start();
    Tarnwell::LocalizationComponent* loc = GameEntry::Localization();
    m_SelectedLanguage = loc ? loc->Language() : Language::Unspecified;
    // The listeners capture a handle, not a raw this, because a toggle may outlive the form; a
    // dead handle turns the call into a no-op.
    engine::Handle<Demo_SettingForm> self(this);
    if (auto* t = m_EnglishToggle.get())
        t->onValueChanged.AddListener([self](bool on) {
            if (auto* f = self.get()) f->OnEnglishSelected(on);
        });
    if (auto* t = m_ChineseSimplifiedToggle.get())
        t->onValueChanged.AddListener([self](bool on) {
            if (auto* f = self.get()) f->OnChineseSimplifiedSelected(on);
        });
    // Runs after the listeners are attached, so a change raised by setIsOn reaches them. For a
    // language other than these two, neither toggle is touched.
    if (m_SelectedLanguage == Language::ChineseSimplified) {
        if (auto* t = m_ChineseSimplifiedToggle.get()) t->setIsOn(true);
    } else if (m_SelectedLanguage == Language::English) {
        if (auto* t = m_EnglishToggle.get()) t->setIsOn(true);
    }
    // Needed even after the toggles are set: when no toggle raises a change, this is what brings
    // the tip into line with the starting language.
    RefreshLanguageTips();
}

void Demo_SettingForm::OnEnable() {
    Tarnwell::LocalizationComponent* loc = GameEntry::Localization();
    // Hides the language block when there is no localisation service or it does not allow a
    // change; this is decided again each time the form is enabled.
    if (auto* go = m_LanguageSettings.get()) go->setActive(loc && loc->AllowSetLanguage());
}

void Demo_SettingForm::Update() {
    engine::CanvasGroup* group = m_LanguageTipsCanvasGroup.get();
    // Skips the work while the tip or one of its parents is inactive.
    if (!group || !group->gameObject()->activeInHierarchy()) return;
    float t = static_cast<float>(engine::Engine::current().time());
    // Maps the sine from -1..1 to an alpha of 0..1 with a period of 2 in engine time: 0.5 at time
    // 0, 1 at 0.5, 0 at 1.5.
    group->setAlpha(0.5f + 0.5f * std::sin(std::numbers::pi_v<float> * t));
}

void Demo_SettingForm::OnEnglishSelected(bool isOn) {
    OnSelectedLanguageChanged(isOn, Language::English);
}

void Demo_SettingForm::OnChineseSimplifiedSelected(bool isOn) {
    OnSelectedLanguageChanged(isOn, Language::ChineseSimplified);
}

void Demo_SettingForm::OnSelectedLanguageChanged(bool isOn, Language language) {
    // Switching between toggles can also report the one going off; ignoring that keeps it from
    // overwriting the new pick.
    if (!isOn) return;
    m_SelectedLanguage = language;
    RefreshLanguageTips();
}

void Demo_SettingForm::RefreshLanguageTips() {
    engine::CanvasGroup* group = m_LanguageTipsCanvasGroup.get();
    if (!group) return;
    Tarnwell::LocalizationComponent* loc = GameEntry::Localization();
    // Without a localisation service there is nothing to compare with, so the tip is hidden.
    group->gameObject()->setActive(loc && m_SelectedLanguage != loc->Language());
}

void Demo_SettingForm::OnBtnSubmitClick() {
    Tarnwell::LocalizationComponent* loc = GameEntry::Localization();
    if (loc && m_SelectedLanguage != loc->Language()) loc->ChangeLanguage(m_SelectedLanguage);
    // The form closes whether or not the language changed.
    gameObject()->setActive(false);
}

ENGINE_REGISTER(Demo_SettingForm);
