#pragma once
// The demo menu ("Demo_Test"): start (the demo list), language settings, a text that steps
// through the dictionary's test entries, quit, and one button per demo scene.
#include "framework/UGuiForm.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Tarnwell {

class Demo_MenuForm : public UGuiForm {
  public:
    using Base = UGuiForm;
    static void Reflect(engine::ClassBuilder<Demo_MenuForm>& b);

    engine::Handle<engine::Image> Title;
    engine::Handle<engine::GameObject> m_MenuForm, m_SettingForm, m_SelectForm;
    engine::Handle<engine::Text> m_Text;
    int textIndex = 0;

    void Start() override;
    void OnBtnStartClick();
    void OnBtnSettingClick();
    void OnBtnChangeTextClick();
    void OnBtnQuitClick();
    void OnBtnEventClick();
    void OnBtnAdClick();
    void OnBtnSettingDemoClick();
};

}  // namespace Tarnwell
