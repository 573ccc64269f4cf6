/*
 * Runs the identity form and its curfew and tips notices. A confirm click checks the two fields
 * and passes them to the gate; the answer comes back later as an event, which either shows the
 * error line or closes the form and asks the gate to load the scene. Play-time events open the
 * notices instead. The confirm button is locked while a check is under way, and every handler
 * unlocks it first. Start subscribes the handlers and OnDestroy removes them.
 */
#include "framework/VerifiedPanel.h"

#include "framework/AntiaddictionComponent.h"
#include "framework/EventComponent.h"
#include "framework/GameEntry.h"
#include "framework/Utility.h"
#include "framework/VerifiedEventArgs.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/device/Application.h"
#include "platform/ui/Widgets.h"

namespace Tarnwell {

namespace {

const char* kIntro =
    "尊敬的游戏用户：\r\n\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0"
    "您好，根据《国家新闻出版署关于防止未成年人沉迷网络游戏的通知》要求，"
    "游戏用户需要登记如下个人信息：";
const char* kTimeUp = "由于您的账号已被纳入防沉迷系统，当天在线时间已满。({0}秒后自动退出)";
const char* kCurfew =
    "由于您的账号已被纳入防沉迷系统，每日22：00至次日8：00，无法为您提供游戏服务。";
const char* kHoliday = "您是未成年人，按照有关规定，您法定节假日只能在线180分钟游戏。";
const char* kWorkday =
    "您是未成年人，按照有关规定，您非法定节假日（含周六日）只能在线90分钟游戏。";
const char* kLeftTime = "剩余时间：{0}分钟";

AntiaddictionComponent* gate() { return GameEntry::Antiaddiction<AntiaddictionComponent>(); }

// A handle with no object behind it is skipped, so a panel that was never assigned or is gone
// causes no failure.
void setActive(const engine::Handle<engine::GameObject>& h, bool on) {
    if (auto* go = h.get()) go->setActive(on);
}

// The unsigned type matters: a UTF-8 byte such as 0xE5 is 229 here, but as a signed char it would
// be -27, count as below 0x20 and get Chinese names refused.
bool hasControl(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

}  // namespace

void VerifiedPanel::Reflect(engine::ClassBuilder<VerifiedPanel>& b) {
    b.field("IptFieldUserName", &VerifiedPanel::IptFieldUserName)
        .field("IptFieldIdentityNum", &VerifiedPanel::IptFieldIdentityNum)
        .field("BtnConfirm", &VerifiedPanel::BtnConfirm)
        .field("TextError", &VerifiedPanel::TextError)
        .field("Text_Verified", &VerifiedPanel::Text_Verified)
        .field("Panel_Verified", &VerifiedPanel::Panel_Verified)
        .field("Panel_Curfew", &VerifiedPanel::Panel_Curfew)
        .field("TextCurfew", &VerifiedPanel::TextCurfew)
        .field("Panel_Tips", &VerifiedPanel::Panel_Tips)
        .field("TextTipsLeftTime", &VerifiedPanel::TextTipsLeftTime)
        .field("TextTipsContent", &VerifiedPanel::TextTipsContent);
    // These names are used as strings elsewhere: the canvas builder's buttons call OnBtnQuitClick
    // and OnBtnTipsCloseClick, and the time-up handler schedules QuitGame. Renaming one means
    // changing both places.
    b.method("OnBtnQuitClick", &VerifiedPanel::OnBtnQuitClick)
        .method("OnBtnTipsCloseClick", &VerifiedPanel::OnBtnTipsCloseClick)
        .method("OnBtnConfirmClick", &VerifiedPanel::OnBtnConfirmClick)
        .method("QuitGame", &VerifiedPanel::QuitGame);
}

void VerifiedPanel::Start() {
    if (auto* t = TextError.get()) t->gameObject()->setActive(false);
    if (auto* b = BtnConfirm.get()) {
        // The button's listener holds a handle instead of a bare this and looks the panel up at
        // each click, so a click that finds no panel does nothing.
        engine::Handle<VerifiedPanel> self(this);
        b->onClick.AddListener([self] {
            if (auto* p = self.get()) p->OnBtnConfirmClick();
        });
    }
    if (EventComponent* ev = GameEntry::Event()) {
        ev->Subscribe(VerifiedFailedEventArgs::EventId(),
                      EventHandler(this, &VerifiedPanel::OnEventVerifiedFailed));
        ev->Subscribe(VerifiedUnderageEventArgs::EventId(),
                      EventHandler(this, &VerifiedPanel::OnEventVerifiedUnderage));
        ev->Subscribe(VerifiedAdultEventArgs::EventId(),
                      EventHandler(this, &VerifiedPanel::OnEventVerifiedAdult));
        ev->Subscribe(VerifiedQuitGameArgs::EventId(),
                      EventHandler(this, &VerifiedPanel::OnEventVerifiedQuitGame));
        ev->Subscribe(VerifiedTipsArgs::EventId(),
                      EventHandler(this, &VerifiedPanel::OnEventVerifiedTips));
        // Set only when the event component was there, so OnDestroy does not try to remove
        // handlers that were never added.
        subscribed_ = true;
    }
    if (auto* t = Text_Verified.get()) t->setText(kIntro);
}

// Mirrors the subscriptions in Start, with the same id and method pairs; an event added there
// needs its line here, or the event component keeps a handler to a destroyed panel. The component
// is looked up again because it may already be gone at shutdown.
void VerifiedPanel::OnDestroy() {
    if (!subscribed_) return;
    if (EventComponent* ev = GameEntry::Event()) {
        ev->Unsubscribe(VerifiedFailedEventArgs::EventId(),
                        EventHandler(this, &VerifiedPanel::OnEventVerifiedFailed));
        ev->Unsubscribe(VerifiedUnderageEventArgs::EventId(),
                        EventHandler(this, &VerifiedPanel::OnEventVerifiedUnderage));
        ev->Unsubscribe(VerifiedAdultEventArgs::EventId(),
                        EventHandler(this, &VerifiedPanel::OnEventVerifiedAdult));
        ev->Unsubscribe(VerifiedQuitGameArgs::EventId(),
                        EventHandler(this, &VerifiedPanel::OnEventVerifiedQuitGame));
        ev->Unsubscribe(VerifiedTipsArgs::EventId(),
                        EventHandler(this, &VerifiedPanel::OnEventVerifiedTips));
    }
    subscribed_ = false;
}

void VerifiedPanel::OnBtnQuitClick() { engine::Application::Quit(); }

// Only loads the scene; hiding the notice is the button's second call, set up with the canvas.
void VerifiedPanel::OnBtnTipsCloseClick() {
    if (auto* g = gate()) g->LoadScene();
}

void VerifiedPanel::QuitGame() { engine::Application::Quit(); }

void VerifiedPanel::ConfirmInteractable(bool interactable) {
    if (auto* b = BtnConfirm.get()) b->setInteractable(interactable);
}

// Empty tips show the default message. Unlocking the button belongs here because each path that
// reports an error must let the player try again.
void VerifiedPanel::ShowErrorText(const std::string& tips) {
    if (auto* t = TextError.get()) {
        t->setText(tips.empty() ? kDefaultError : tips);
        t->gameObject()->setActive(true);
    }
    ConfirmInteractable(true);
}

// A cheap local check before anything is sent; it does not verify the number's digits or checksum.
// A length of 17 is refused, 18 and above pass. Control characters, such as a pasted line break or
// tab, are refused in both fields.
bool VerifiedPanel::Acceptable(const std::string& name, const std::string& number) {
    if (name.empty() || number.empty()) return false;
    if (engine::Utf16Length(number) < 18) return false;
    return !hasControl(name) && !hasControl(number);
}

void VerifiedPanel::OnBtnConfirmClick() {
    AntiaddictionComponent* g = gate();
    if (g) g->AddText("开始认证");
    // Locked before the fields are read, so a second click can't start another check. Each way out
    // must unlock it: ShowErrorText does so on refusal, the event handlers once the gate answers.
    ConfirmInteractable(false);
    std::string name, number;
    // Test mode replaces the fields only when a test name is configured; otherwise the form is
    // read as usual. The configured identity still goes through Acceptable, so a missing test
    // number is refused.
    if (g && g->TestMode() && !g->Config().testName.empty()) {
        name = g->Config().testName;
        number = g->Config().testIdentityNum;
    } else {
        if (auto* f = IptFieldUserName.get()) name = f->text();
        if (auto* f = IptFieldIdentityNum.get()) number = f->text();
    }
    // A missing gate counts as a refusal, since nobody would answer and the button would stay
    // locked.
    if (!Acceptable(name, number) || !g) {
        ShowErrorText("");
        return;
    }
    // Clears the message of an earlier attempt, so it doesn't stand beside a check in progress.
    if (auto* t = TextError.get()) t->gameObject()->setActive(false);
    g->VerifiedIdentity(name, number);
}

void VerifiedPanel::OnEventVerifiedFailed(engine::Object*, GlobalEventArgs& e) {
    // Comes before the type test, so even an event with unexpected arguments leaves the form
    // usable.
    ConfirmInteractable(true);
    if (!dynamic_cast<VerifiedFailedEventArgs*>(&e)) {
        engine::Log::Info("VerifiedFailedEventArgs is null");
        return;
    }
    engine::Log::Info("实名认证失败");
    ShowErrorText("");
}

void VerifiedPanel::OnEventVerifiedUnderage(engine::Object*, GlobalEventArgs& e) {
    ConfirmInteractable(true);
    if (!dynamic_cast<VerifiedUnderageEventArgs*>(&e)) {
        engine::Log::Info("VerifiedUnderageEventArgs is null");
        return;
    }
    // The form closes before the scene is requested. Minors and adults take the same path here; a
    // minor's limits arrive through the quit and tips events.
    setActive(Panel_Verified, false);
    if (auto* g = gate()) g->LoadScene();
    engine::Log::Info("未成年");
}

void VerifiedPanel::OnEventVerifiedAdult(engine::Object*, GlobalEventArgs& e) {
    ConfirmInteractable(true);
    if (!dynamic_cast<VerifiedAdultEventArgs*>(&e)) {
        engine::Log::Info("VerifiedAdultEventArgs is null");
        return;
    }
    setActive(Panel_Verified, false);
    if (auto* g = gate()) g->LoadScene();
    engine::Log::Info("成年");
}

void VerifiedPanel::OnEventVerifiedQuitGame(engine::Object*, GlobalEventArgs& e) {
    ConfirmInteractable(true);
    auto* args = dynamic_cast<VerifiedQuitGameArgs*>(&e);
    if (!args) return;
    // One cover serves both refusals, and the flag picks its text. Time used up also starts the
    // automatic exit, while curfew stays on screen until the player presses quit.
    setActive(Panel_Curfew, true);
    if (args->IsOnlineTimeup) {
        // The same constant fills the text and sets the delay, so the two agree. The number is
        // written once and does not count down.
        if (auto* t = TextCurfew.get()) t->setText(Utility::Text::Format(kTimeUp, kQuitSeconds));
        invoke("QuitGame", static_cast<float>(kQuitSeconds));
    } else if (auto* t = TextCurfew.get()) {
        t->setText(kCurfew);
    }
    engine::Log::Info("退出 游戏");
}

void VerifiedPanel::OnEventVerifiedTips(engine::Object*, GlobalEventArgs& e) {
    ConfirmInteractable(true);
    auto* args = dynamic_cast<VerifiedTipsArgs*>(&e);
    if (!args) return;
    // The holiday flag chooses between the 180-minute and the 90-minute notice; the minutes left
    // come separately from the event, so 45 prints as "剩余时间：45分钟".
    if (auto* t = TextTipsContent.get()) t->setText(args->IsHoliday ? kHoliday : kWorkday);
    if (auto* t = TextTipsLeftTime.get())
        t->setText(Utility::Text::Format(kLeftTime, args->LeftTime));
    // Shown after both texts are set, so the notice never appears with old or empty content.
    setActive(Panel_Tips, true);
}

}  // namespace Tarnwell

ENGINE_REGISTER(Tarnwell::VerifiedPanel);
