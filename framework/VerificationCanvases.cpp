/*
 * Builds the verification gate's user interface in code, with small factories for nodes, full-size
 * covers, canvases, labels, buttons and inputs. BuildGate makes the splash, loading and log
 * canvases at once and hands their objects to the gate component. The verification canvas is
 * instead a registered builder that fills a root it is given and wires the VerifiedPanel on it.
 * Buttons reach the panel through method names, so those strings must match what
 * VerifiedPanel::Reflect registers.
 */
#include "framework/VerificationCanvases.h"

#include "framework/AntiaddictionComponent.h"
#include "framework/UGuiForm.h"
#include "framework/VerifiedPanel.h"
#include "platform/base/Json.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/ui/UI.h"

namespace Tarnwell::VerificationCanvases {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Position and size are relative to the parent, and a null parent makes a top-level object. The
// active flag is set before any component is added, so components join an object that is already
// in its starting state.
GameObject* node(const char* name, GameObject* parent, Vector2 pos, Vector2 size,
                 bool active = true) {
    GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    go->setActive(active);
    auto* rt = go->addComponent<engine::RectTransform>();
    rt->setAnchoredPosition(pos);
    rt->setSizeDelta(size);
    return go;
}

// Anchors at {0, 0} and {1, 1} span the parent, so the zero position and size passed to node mean
// "no difference from the parent" and the image fills it at any resolution.
GameObject* cover(const char* name, GameObject* parent, Color colour, bool active = true) {
    GameObject* go = node(name, parent, {0, 0}, {0, 0}, active);
    go->getComponent<engine::RectTransform>()->setAnchors({0, 0}, {1, 1});
    go->addComponent<engine::Image>()->setColor(colour);
    return go;
}

// Sorting order decides which canvas lies on top: loading 120, splash 150, verification 200, log
// 300. A new canvas needs a number that fits this order.
GameObject* canvas(const char* name, GameObject* parent, int order, bool active = true) {
    GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    go->setActive(active);
    auto* c = go->addComponent<engine::Canvas>();
    c->setReferenceResolution({1920, 1080}, 0.5f);
    c->setSortingOrder(order);
    return go;
}

engine::Text* label(const char* name, GameObject* parent, const char* content, Vector2 pos,
                    Vector2 size, int fontSize = 40) {
    auto* t = node(name, parent, pos, size)->addComponent<engine::Text>();
    t->setText(content);
    t->setFontSize(fontSize);
    t->setAlignment(engine::TextAnchor::MiddleCenter);
    // Text takes no pointer hits, so a click on a button's caption or an input's hint reaches the
    // control behind it.
    t->setRaycastTarget(false);
    return t;
}

// The caption has the button's own size, 360 by 100, and is centred in it. No click action is
// attached here; the caller adds one, or VerifiedPanel does when it starts.
engine::Button* button(const char* name, GameObject* parent, const char* text, Vector2 pos) {
    GameObject* go = node(name, parent, pos, {360, 100});
    go->addComponent<engine::Image>()->setColor(Color(0.85f, 0.55f, 0.15f, 1));
    auto* b = go->addComponent<engine::Button>();
    label("Label", go, text, {0, 0}, {360, 100}, 40);
    return b;
}

engine::InputField* input(const char* name, GameObject* parent, const char* hint, Vector2 pos,
                          int limit) {
    GameObject* go = node(name, parent, pos, {900, 90});
    go->addComponent<engine::Image>()->setColor(Color(1, 1, 1, 1));
    auto* field = go->addComponent<engine::InputField>();
    // Typed text and hint share one box of 860 by 80, which leaves a margin of 20 at each side and
    // 5 above and below inside the 900 by 90 field. The field needs both components assigned
    // before it can show either.
    engine::Text* text = label("Text", go, "", {0, 0}, {860, 80}, 40);
    text->setColor(Color(0.1f, 0.1f, 0.1f, 1));
    engine::Text* placeholder = label("Placeholder", go, hint, {0, 0}, {860, 80}, 40);
    placeholder->setColor(Color(0.55f, 0.55f, 0.55f, 1));
    field->setTextComponent(text);
    field->setPlaceholder(placeholder);
    field->setCharacterLimit(limit);
    return field;
}

// The verification canvas: the form first (the gate switches its first child), then the
// curfew and the tips notices.
void buildCanvasVerified(GameObject& root, const engine::JsonValue&, engine::AssetLoadContext&) {
    auto* c = root.addComponent<engine::Canvas>();
    c->setReferenceResolution({1920, 1080}, 0.5f);
    c->setSortingOrder(200);
    // The panel component goes on the root, not on the form, because the three notices below start
    // inactive and the panel has to run while they are hidden.
    auto* panel = root.addComponent<VerifiedPanel>();

    // Must stay the first child created under the root, since the gate finds the form by that
    // position. The curfew and tips covers come later and so lie over it when shown.
    GameObject* form = cover("Panel_Verified", &root, Color(0.06f, 0.07f, 0.1f, 0.97f), false);
    label("Title", form, "实名认证", {0, 420}, {1200, 90}, 60);
    engine::Text* intro = label("Text_Verified", form, "", {0, 260}, {1500, 200}, 36);
    intro->setAlignment(engine::TextAnchor::UpperLeft);
    label("LabelName", form, "姓名", {-600, 60}, {200, 90}, 40);
    panel->IptFieldUserName = input("IptFieldUserName", form, "请输入真实姓名", {100, 60},
                                    VerifiedPanel::kNameLimit);
    label("LabelNumber", form, "身份证号", {-600, -60}, {200, 90}, 40);
    panel->IptFieldIdentityNum = input("IptFieldIdentityNum", form, "请输入18位身份证号",
                                       {100, -60}, VerifiedPanel::kNumberLimit);
    // Created visible with the default message; VerifiedPanel::Start hides it until a check fails.
    engine::Text* error = label("TextError", form, VerifiedPanel::kDefaultError, {0, -170},
                                {1200, 70}, 36);
    error->setColor(Color(1, 0.35f, 0.3f, 1));
    // Has no persistent call, because VerifiedPanel::Start adds its listener. A second one here
    // would run the confirm step twice per click.
    panel->BtnConfirm = button("BtnConfirm", form, "确认", {220, -320});
    button("BtnQuit", form, "退出游戏", {-220, -320})
        ->onClick.addPersistentCall(panel, "OnBtnQuitClick");
    panel->TextError = error;
    panel->Text_Verified = intro;
    panel->Panel_Verified = form;

    GameObject* curfew = cover("Panel_Curfew", &root, Color(0.06f, 0.07f, 0.1f, 0.97f), false);
    panel->TextCurfew = label("TextCurfew", curfew, "", {0, 80}, {1400, 260}, 44);
    button("BtnQuit", curfew, "退出游戏", {0, -260})
        ->onClick.addPersistentCall(panel, "OnBtnQuitClick");
    panel->Panel_Curfew = curfew;

    GameObject* tips = cover("Panel_Tips", &root, Color(0.06f, 0.07f, 0.1f, 0.9f), false);
    panel->TextTipsContent = label("TextTipsContent", tips, "", {0, 120}, {1400, 200}, 44);
    panel->TextTipsLeftTime = label("TextTipsLeftTime", tips, "", {0, -40}, {800, 90}, 52);
    engine::Button* close = button("BtnTipsClose", tips, "进入游戏", {0, -260});
    // One click makes two calls: the panel asks the gate to load the scene, and the notice is
    // switched off, with 0 standing for false.
    close->onClick.addPersistentCall(panel, "OnBtnTipsCloseClick");
    close->onClick.addPersistentCall(tips, "SetActive", 0);
    panel->Panel_Tips = tips;
}

// Registration happens during static initialisation, so the template can be found by this name
// before any scene asks for it.
const engine::PrefabBuilderRegistration canvasVerified("CanvasVerified", buildCanvasVerified);

}  // namespace

GameObject* BuildGate(GameObject* root) {
    GameObject* go = GameObject::Create("Antiaddiction", root->transform());
    // The canvases first, so the gate's fields point at objects that exist when it wakes.
    GameObject* splash = canvas("CanvasSplash", go, 150, false);
    cover("Backdrop", splash, Color(0.05f, 0.05f, 0.08f, 1));
    GameObject* splashForm = node("SplashForm", splash, {0, 0}, {1920, 1080});
    splashForm->addComponent<UGuiForm>();
    label("Publisher", splashForm, "Splash.Publisher", {0, 40}, {1000, 120}, 72);

    // This canvas stays active and only its panel starts hidden, so showing the loading screen
    // takes one switch on Panel_Loading. The splash and log canvases are inactive as a whole.
    GameObject* loadingCanvas = canvas("CanvasLoading", go, 120);
    GameObject* loading = cover("Panel_Loading", loadingCanvas, Color(0.05f, 0.05f, 0.08f, 1), false);
    engine::Text* loadingText = label("TextLoading", loading, "加载中...", {0, -300}, {600, 70}, 40);
    engine::Text* retry = label("TextRetry", loading, "", {0, -400}, {1400, 70}, 36);
    // Hidden separately from the panel, so the loading screen can appear without the retry line.
    retry->gameObject()->setActive(false);

    GameObject* logCanvas = canvas("CanvasLog", go, 300, false);
    GameObject* logPanel = node("Panel_Log", logCanvas, {-560, 0}, {760, 1000});
    engine::Text* log = label("Text", logPanel, "", {0, 0}, {760, 1000}, 24);
    log->setAlignment(engine::TextAnchor::UpperLeft);

    // Added last; each object assigned below is already built, and the gate keeps references to
    // them instead of searching by name.
    auto* gate = go->addComponent<AntiaddictionComponent>();
    gate->CanvasSplash = splash;
    gate->Panel_Loading = loading;
    gate->m_TextLoading = loadingText;
    gate->m_TextRetry = retry;
    gate->text = log;
    return go;
}

}  // namespace Tarnwell::VerificationCanvases
