#pragma once
// The language form of "Demo_Test": two toggles, a pulsing tip while the picked language
// differs from the current one, and submit (which changes the language only when it differs).
#include "framework/Language.h"
#include "framework/UGuiForm.h"
#include "platform/core/Object.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Toggle;
}  // namespace engine

class Demo_SettingForm : public Tarnwell::UGuiForm {
  public:
    using Base = Tarnwell::UGuiForm;
    static void Reflect(engine::ClassBuilder<Demo_SettingForm>& b);

    engine::Handle<engine::CanvasGroup> m_LanguageTipsCanvasGroup;
    engine::Handle<engine::Toggle> m_EnglishToggle, m_ChineseSimplifiedToggle;
    Tarnwell::Language m_SelectedLanguage = Tarnwell::Language::Unspecified;
    engine::Handle<engine::GameObject> m_LanguageSettings;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnEnglishSelected(bool isOn);
    void OnChineseSimplifiedSelected(bool isOn);
    void OnSelectedLanguageChanged(bool isOn, Tarnwell::Language language);
    void OnBtnSubmitClick();

  private:
    void RefreshLanguageTips();
};
