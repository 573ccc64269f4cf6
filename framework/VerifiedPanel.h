#pragma once
// The verification canvas "CanvasVerified" (template "Ui/CanvasVerified", made by the gate under
// the framework's root): the real-name form, the curfew and time-up notice and the
// remaining-time notice. Turns the gate's events into what the player sees.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace Tarnwell {

class GlobalEventArgs;

class VerifiedPanel : public engine::Behaviour {
  public:
    static void Reflect(engine::ClassBuilder<VerifiedPanel>& b);

    static constexpr const char* kDefaultError = "请输入正确的身份信息";
    static constexpr int kQuitSeconds = 5;
    // Longest name and number the form takes (UTF-16 units); longer ones are cut while typed.
    static constexpr int kNameLimit = 30;
    static constexpr int kNumberLimit = 18;

    engine::Handle<engine::InputField> IptFieldUserName;
    engine::Handle<engine::InputField> IptFieldIdentityNum;
    engine::Handle<engine::Button> BtnConfirm;
    engine::Handle<engine::Text> TextError;
    engine::Handle<engine::Text> Text_Verified;
    engine::Handle<engine::GameObject> Panel_Verified;
    engine::Handle<engine::GameObject> Panel_Curfew;
    engine::Handle<engine::Text> TextCurfew;
    engine::Handle<engine::GameObject> Panel_Tips;
    engine::Handle<engine::Text> TextTipsLeftTime;
    engine::Handle<engine::Text> TextTipsContent;

    void Start() override;
    void OnDestroy() override;

    void OnBtnQuitClick();
    void OnBtnTipsCloseClick();
    void OnBtnConfirmClick();
    void QuitGame();
    void ConfirmInteractable(bool interactable);
    void ShowErrorText(const std::string& tips);

    void OnEventVerifiedFailed(engine::Object* sender, GlobalEventArgs& e);
    void OnEventVerifiedUnderage(engine::Object* sender, GlobalEventArgs& e);
    void OnEventVerifiedAdult(engine::Object* sender, GlobalEventArgs& e);
    void OnEventVerifiedQuitGame(engine::Object* sender, GlobalEventArgs& e);
    void OnEventVerifiedTips(engine::Object* sender, GlobalEventArgs& e);

    // An identity the form accepts: a name, and a number of 18 or more characters, with no
    // control characters in either.
    static bool Acceptable(const std::string& name, const std::string& number);

  private:
    bool subscribed_ = false;
};

}  // namespace Tarnwell
