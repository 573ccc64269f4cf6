/*
 * Builds the four demo scenes in code and registers each builder under its name and index, so a
 * scene's objects come into being when it is loaded. The menu scene puts three forms on one canvas
 * and, once they exist, links them so that their components can reach each other's objects. The
 * three demo scenes share one canvas layout and add a single object with the component that runs
 * the demo. Buttons reach their components through method names given as strings, so a renamed
 * method must be renamed here too.
 */
#include "scenes/DemoScenes.h"

#include "framework/Demo_Ad.h"
#include "framework/Demo_BackToMenu.h"
#include "framework/Demo_MenuForm.h"
#include "framework/Demo_SelectForm.h"
#include "framework/Demo_Setting.h"
#include "framework/Demo_SettingForm.h"
#include "framework/EventTestMain.h"
#include "framework/UGuiForm.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/UI.h"
#include "scenes/MenuParts.h"

namespace scenes {

namespace {

using engine::GameObject;

GameObject* backdrop(GameObject* canvas, const char* name, bool active = true) {
    GameObject* go = menu::fullScreen(name, canvas, active);
    go->addComponent<engine::Image>()->setColor(engine::Color(0.08f, 0.09f, 0.12f, 1));
    return go;
}

// Makes one choice of a group: a box that takes the clicks, a checkmark the toggle uses as its
// graphic, and a label. Seen from the box's centre, the mark spans x -200 to -140 and the label
// -120 to 200, so they stay clear of each other inside the 420-unit box.
engine::Toggle* toggle(const char* name, GameObject* parent, const char* label, engine::Vector2 pos,
                       engine::ToggleGroup* group) {
    GameObject* go = menu::ui(name, parent, pos, {420, 90});
    auto* box = go->addComponent<engine::Image>();
    box->setColor(engine::Color(0.3f, 0.3f, 0.35f, 1));
    auto* t = go->addComponent<engine::Toggle>();
    GameObject* mark = menu::ui("Checkmark", go, {-170, 0}, {60, 60});
    auto* check = mark->addComponent<engine::Image>();
    check->setColor(engine::Color(0.95f, 0.75f, 0.2f, 1));
    t->setGraphic(check);
    // Switched off before it joins the group, so no toggle enters the group already on.
    t->setIsOn(false);
    t->setGroup(group);
    menu::text("Label", go, label, {40, 0}, {320, 90}, 36);
    return t;
}

// Each demo: its title, a line of the keys it answers and the back button.
GameObject* demoCanvas(const char* title, const char* keys) {
    menu::mainCamera();
    GameObject* canvas = menu::canvas();
    GameObject* panel = backdrop(canvas, "Panel");
    panel->addComponent<Tarnwell::UGuiForm>();
    menu::text("Title", panel, title, {0, 380}, {1200, 100}, 60);
    menu::text("Keys", panel, keys, {0, 0}, {1600, 300}, 36);
    // The handler sits on an object of its own, outside the panel, and the button is bound to it
    // by pointer; it must therefore exist before the button is wired.
    auto* back = menu::make("BackToMenu")->addComponent<Tarnwell::Demo_BackToMenu>();
    menu::button("BtnBack", panel, "Demo.Back", {0, -380})
        ->onClick.addPersistentCall(back, "OnBackToMenu");
    return panel;
}

}  // namespace

// The forms overlap on the same canvas, and which one shows is a matter of active state: the menu
// form starts active, the other two start hidden. Each form's component is added before its
// buttons, because the buttons bind to it.
void BuildDemoTest() {
    menu::mainCamera();
    GameObject* canvas = menu::canvas();

    GameObject* menuForm = backdrop(canvas, "MenuForm");
    auto* mf = menuForm->addComponent<Tarnwell::Demo_MenuForm>();
    GameObject* title = menu::ui("Title", menuForm, {0, 400}, {800, 160});
    mf->Title = title->addComponent<engine::Image>();
    menu::text("TitleText", title, "Demo.Title", {0, 0}, {800, 160}, 64);
    mf->m_Text = menu::text("Text", menuForm, "Custom.Test0", {0, 230}, {1400, 120}, 40);
    // One button as a table row: object name, label and the method it calls. The compiler cannot
    // check the method string against the component.
    struct Entry {
        const char* name;
        const char* label;
        const char* method;
    };
    const Entry menuButtons[] = {
        {"BtnStart", "Demo.Start", "OnBtnStartClick"},
        {"BtnSetting", "Demo.Setting", "OnBtnSettingClick"},
        {"BtnChangeText", "Demo.ChangeText", "OnBtnChangeTextClick"},
        {"BtnEvent", "Demo.Event", "OnBtnEventClick"},
        {"BtnAd", "Demo.Ad", "OnBtnAdClick"},
        {"BtnSettingDemo", "Demo.SettingDemo", "OnBtnSettingDemoClick"},
        {"BtnQuit", "Demo.Quit", "OnBtnQuitClick"},
    };
    float y = 90;
    // Fills two columns from the left, dropping a row after each odd index: 0 lands at (-240, 90),
    // 1 at (240, 90), 2 at (-240, -40). The seventh button, index 6, ends up alone on the left at
    // y -300.
    for (size_t i = 0; i < std::size(menuButtons); ++i) {
        float x = i % 2 == 0 ? -240.0f : 240.0f;
        menu::button(menuButtons[i].name, menuForm, menuButtons[i].label, {x, y}, {420, 100})
            ->onClick.addPersistentCall(mf, menuButtons[i].method);
        if (i % 2 == 1) y -= 130;
    }

    GameObject* selectForm = backdrop(canvas, "SelectForm", false);
    auto* sf = selectForm->addComponent<Tarnwell::Demo_SelectForm>();
    menu::text("Title", selectForm, "Demo.Start", {0, 380}, {800, 100}, 60);
    const Entry selectButtons[] = {
        {"BtnEvent", "Demo.Event", "OnBtnEventClick"},
        {"BtnAd", "Demo.Ad", "OnBtnAdClick"},
        {"BtnSettingDemo", "Demo.SettingDemo", "OnBtnSettingDemoClick"},
        {"BtnBack", "Demo.Back", "OnBtnBackClick"},
        {"BtnQuit", "Demo.Quit", "OnBtnQuitClick"},
    };
    // Starts the height afresh for a single column: 200, 75, -50, -175, -300. With buttons 100
    // high, the step of 125 leaves gaps of 25.
    y = 200;
    for (const Entry& e : selectButtons) {
        menu::button(e.name, selectForm, e.label, {0, y}, {420, 100})
            ->onClick.addPersistentCall(sf, e.method);
        y -= 125;
    }

    GameObject* settingForm = menu::ui("SettingForm", canvas, {0, 0}, {1000, 700}, false);
    settingForm->addComponent<engine::Image>()->setColor(engine::Color(0.16f, 0.17f, 0.22f, 1));
    auto* form = settingForm->addComponent<Demo_SettingForm>();
    menu::text("Title", settingForm, "Demo.Language", {0, 280}, {800, 90}, 52);
    // The parent of both toggles carries the group, and both get the same pointer; this makes the
    // languages exclude each other.
    GameObject* languages = menu::ui("LanguageSettings", settingForm, {0, 80}, {900, 260});
    auto* group = languages->addComponent<engine::ToggleGroup>();
    form->m_ChineseSimplifiedToggle =
        toggle("ChineseSimplified", languages, "Demo.ChineseSimplified", {0, 60}, group);
    form->m_EnglishToggle = toggle("English", languages, "Demo.English", {0, -60}, group);
    form->m_LanguageSettings = languages;
    GameObject* tips = menu::ui("LanguageTips", settingForm, {0, -130}, {900, 80});
    // The canvas group is on the parent of the text, so its alpha fades the text along with it.
    form->m_LanguageTipsCanvasGroup = tips->addComponent<engine::CanvasGroup>();
    menu::text("Text", tips, "Demo.LanguageTips", {0, 0}, {900, 80}, 34);
    menu::button("BtnSubmit", settingForm, "Demo.Confirm", {0, -260}, {360, 100})
        ->onClick.addPersistentCall(form, "OnBtnSubmitClick");

    // Done last because the menu form is built before the other two exist. The select form gets no
    // link to the setting form, only to the menu and itself.
    mf->m_MenuForm = menuForm;
    mf->m_SettingForm = settingForm;
    mf->m_SelectForm = selectForm;
    sf->m_MenuForm = menuForm;
    sf->m_SelectForm = selectForm;
}

void BuildDemoEvent() {
    demoCanvas("Demo.Event", "Space: EventTest");
    menu::make("EventTestMain")->addComponent<Tarnwell::EventTestMain>();
}

void BuildDemoAd() {
    demoCanvas("Demo.Ad", "I B O R G M Q");
    menu::make("Demo_Ad")->addComponent<Tarnwell::Demo_Ad>();
}

void BuildDemoSetting() {
    demoCanvas("Demo.SettingDemo", "Ctrl / Shift + Q W E R T, Shift + I, Shift + A");
    menu::make("Demo_Setting")->addComponent<Demo_Setting>();
}

namespace {
// These objects register the scenes from their constructors, during static initialisation, so no
// call elsewhere in this file is needed. A new scene needs its own line here with a name and index
// that are not taken.
const engine::SceneRegistration test(kDemoTest, kDemoTestIndex, BuildDemoTest);
const engine::SceneRegistration event(kDemoEvent, kDemoEventIndex, BuildDemoEvent);
const engine::SceneRegistration ad(kDemoAd, kDemoAdIndex, BuildDemoAd);
const engine::SceneRegistration setting(kDemoSetting, kDemoSettingIndex, BuildDemoSetting);
}  // namespace

}  // namespace scenes
