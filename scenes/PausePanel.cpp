/*
 * Builds the pause button and the panel it opens, with clicks bound by method name. The button and
 * the panel swap places: each click that shows one hides the other. Panel buttons go through
 * AddPausePanelButton, which takes the row from the count kept in PausePanel, so pass the same
 * struct on; adding through two copies would put buttons on the same row.
 */
#include "scenes/PausePanel.h"

#include "modes/LoadLevel.h"
#include "modes/pauseGame.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UI.h"
#include "scenes/MenuParts.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kPlate(0.07f, 0.08f, 0.11f, 0.96f);
const Color kButtonColour(0.22f, 0.32f, 0.52f, 1);
const Color kQuitColour(0.62f, 0.16f, 0.14f, 1);
const Color kLabel(0.95f, 0.96f, 0.98f, 1);
constexpr float kColumnTop = 90;
constexpr float kRowStep = 140;

// Differs from menu::button in using a flat colour instead of the frame sprite, and in letting the
// caller choose the font size.
engine::Button* plainButton(const std::string& name, GameObject* parent, const std::string& label,
                            Vector2 pos, Vector2 size, const Color& colour, int fontSize) {
    GameObject* go = menu::ui(name, parent, pos, size);
    go->addComponent<engine::Image>()->setColor(colour);
    auto* b = go->addComponent<engine::Button>();
    menu::text("Label", go, label, {0, 0}, size, fontSize)->setColor(kLabel);
    return b;
}

}  // namespace

PausePanel BuildPausePanel(GameObject* canvas, modes::LoadLevel* loader) {
    PausePanel p;
    p.root = menu::make("Pause", canvas);
    p.root->addComponent<engine::RectTransform>();
    p.pause = p.root->addComponent<modes::pauseGame>();

    engine::Button* pauseBtn =
        plainButton("PauseBtn", p.root, "II", {270, 494}, {90, 72}, Color(0.1f, 0.11f, 0.15f, 0.85f), 40);
    p.pauseButton = pauseBtn->gameObject();

    p.panel = menu::fullScreen("PausePanel", p.root, false);
    p.panel->addComponent<engine::Image>()->setColor(Color(0, 0, 0, 0.55f));
    GameObject* plate = menu::ui("Plate", p.panel, {0, 0}, {640, 620});
    plate->addComponent<engine::Image>()->setColor(kPlate);
    menu::text("Title", plate, "暂停", {0, 220}, {600, 110}, 72)->setColor(kLabel);
    p.buttons = menu::ui("PauseButtons", plate, {0, 0}, {640, 620});

    pauseBtn->onClick.addPersistentCall(p.pause, "PauseGame");
    // SetActive gets its flag as a number: 1 shows, 0 hides.
    pauseBtn->onClick.addPersistentCall(p.panel, "SetActive", engine::MethodArg(1));
    pauseBtn->onClick.addPersistentCall(p.pauseButton, "SetActive", engine::MethodArg(0));

    engine::Button* resume = AddPausePanelButton(p, "ResumeBtn", "继续");
    resume->onClick.addPersistentCall(p.pause, "ReturnGame");
    resume->onClick.addPersistentCall(p.panel, "SetActive", engine::MethodArg(0));
    resume->onClick.addPersistentCall(p.pauseButton, "SetActive", engine::MethodArg(1));

    engine::Button* quit = AddPausePanelButton(p, "QuitBtn", "退出");
    quit->getComponent<engine::Image>()->setColor(kQuitColour);
    // The panel is put away before the loader is called, so it is not in view when the exit
    // starts.
    quit->onClick.addPersistentCall(p.panel, "SetActive", engine::MethodArg(0));
    quit->onClick.addPersistentCall(p.pauseButton, "SetActive", engine::MethodArg(1));
    quit->onClick.addPersistentCall(loader, "Exit_InGame");
    return p;
}

engine::Button* AddPausePanelButton(PausePanel& pause, const std::string& name,
                                    const std::string& label) {
    // Rows go down from 90 in steps of 140: resume at 90, quit at -50, a third button at -190. A
    // fourth, at -330, would hang below the plate, whose lower edge is at -310.
    float y = kColumnTop - kRowStep * static_cast<float>(pause.buttonCount++);
    return plainButton(name, pause.buttons, label, {0, y}, {420, 110}, kButtonColour, 44);
}

}  // namespace scenes
