#pragma once
// The demo list of "Demo_Test": one button per demo scene, back and quit.
#include "framework/UGuiForm.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
}

namespace Tarnwell {

class AdComponent;

class Demo_SelectForm : public UGuiForm {
  public:
    using Base = UGuiForm;
    static void Reflect(engine::ClassBuilder<Demo_SelectForm>& b);

    engine::Handle<engine::GameObject> m_MenuForm, m_SelectForm;

    void OnBtnQuitClick();
    void OnBtnEventClick();
    void OnBtnAdClick();
    void OnBtnSettingDemoClick();
    void OnBtnBackClick();
};

// Shared by the demo forms: the loads and the advert service's quit.
namespace DemoScenes {
inline constexpr const char* kMenu = "Demo_Test";
inline constexpr const char* kEvent = "Demo_Event";
inline constexpr const char* kAd = "Demo_Ad";
inline constexpr const char* kSetting = "Demo_Setting";
void Load(const char* scene);
// The advert service (GameEntry::Ad); null, with a log line naming `what`, when there is none.
AdComponent* Ad(const char* what);
}  // namespace DemoScenes

}  // namespace Tarnwell
