/*
 * Builds the widgets the gym scenes have in common and leaves their behaviour to the components
 * passed in or returned. The read-out and the flash hand back pointers for the scene to wire up,
 * while the tabs, arrows and notices are bound on the spot, click sound first and action second.
 * Flashes and notices start hidden and wait for the scene to show them.
 */
#include "scenes/GymParts.h"

#include "economy/AddGold.h"
#include "economy/AddGymSupplies.h"
#include "economy/EconomyUi.h"
#include "economy/UI_Sequence.h"
#include "modes/ButtonSound.h"
#include "platform/render/Audio.h"
#include "platform/ui/UI.h"
#include "scenes/MenuParts.h"

namespace scenes::gym {

using engine::GameObject;

// The texts start empty and the images get no picture here; the scene fills them through the
// returned pointers. The flag ends at x -152 and the country text starts at -140, so they share a
// row without touching.
Readout readout(GameObject* canvas) {
    Readout r;
    r.panel = menu::ui("FighterPanel", canvas, {-640, 120}, {560, 520});
    r.panel->addComponent<engine::Image>()->setColor(engine::Color(0, 0, 0, 0.45f));
    r.name = menu::text("Player1Name", r.panel, "", {0, 210}, {520, 60}, 44);
    r.surname = menu::text("Player1SurName", r.panel, "", {0, 150}, {520, 50}, 34);
    r.flag =
        menu::ui("Player1FlagImage", r.panel, {-200, 80}, {96, 60})->addComponent<engine::Image>();
    r.country = menu::text("Player1Country", r.panel, "", {40, 80}, {360, 50}, 30);
    r.weightClass = menu::ui("Player1WeightClassImage", r.panel, {0, 10}, {256, 64})
                        ->addComponent<engine::Image>();
    r.style = menu::text("Player1Style", r.panel, "", {0, -60}, {520, 50}, 32);
    return r;
}

economy::UI_Sequence* flash(const std::string& name, GameObject* parent, engine::Vector2 pos,
                            engine::Vector2 size) {
    GameObject* go = menu::ui(name, parent, pos, size, false);
    // A flash can lie over buttons, so it lets clicks through to them.
    go->addComponent<engine::Image>()->setRaycastTarget(false);
    go->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
    auto* seq = go->addComponent<economy::UI_Sequence>();
    seq->SequenceFolder = "FlashFrames";
    seq->LightningBoltSound = menu::menuSound("Success");
    // The object is inactive and the component disabled as well, so activating the object alone
    // does not run the sequence; the component has to be enabled too.
    seq->setEnabled(false);
    return seq;
}

GameObject* soundPlayer(const std::string& name, engine::AudioClip* clip) {
    GameObject* go = menu::make(name);
    // Keeps the source silent when the scene starts; it sounds when told to.
    go->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
    economy::ui::AddSoundPlayer(*go, clip);
    return go;
}

void devFunds() {
    GameObject* go = menu::make("DevFunds");
    go->addComponent<economy::AddGold>();
    go->addComponent<economy::AddGymSupplies>();
}

GameObject* notice(const std::string& name, GameObject* canvas, const std::string& message,
                   modes::ButtonSound* click) {
    GameObject* n = menu::ui(name, canvas, {0, 0}, {820, 360}, false);
    n->addComponent<engine::Image>()->setColor(engine::Color(0.1f, 0.1f, 0.1f, 0.95f));
    menu::text("Text", n, message, {0, 70}, {760, 80}, 44);
    engine::Button* close = menu::button("CloseBtn", n, "关闭", {0, -100}, {260, 90});
    close->onClick.addPersistentCall(click, "PressedBtnSound");
    // The 0 stands for false: closing hides the notice itself and does not destroy it, so the same
    // object can be shown again.
    close->onClick.addPersistentCall(n, "SetActive", 0);
    return n;
}

// The screen must offer the three methods named here, as they are looked up by string.
void classTabsAndArrows(engine::GameObject* canvas, modes::ButtonSound* click,
                        engine::Behaviour* screen,
                        std::vector<engine::Handle<engine::Image>>& tabImages, float arrowsY) {
    const char* classes[] = {"轻量级", "中量级", "重量级"};
    for (int i = 0; i < 3; ++i) {
        engine::Button* tab =
            menu::button("WeightClass" + std::to_string(i), canvas, classes[i],
                         {-840.0f + 200.0f * static_cast<float>(i), 330}, {190, 80});
        tab->onClick.addPersistentCall(click, "PressedBtnSound");
        tab->onClick.addPersistentCall(screen, "ChangeWeightClass", i);
        // Appends to the caller's list, so the list should be empty on entry; otherwise an image's
        // index no longer equals the class number its tab sends.
        tabImages.emplace_back(tab->gameObject()->getComponent<engine::Image>());
    }
    engine::Button* left = menu::button("Player1Left", canvas, "<", {-240, arrowsY}, {110, 90});
    left->onClick.addPersistentCall(click, "PressedBtnSound");
    left->onClick.addPersistentCall(screen, "Player1SwipeL");
    engine::Button* right = menu::button("Player1Right", canvas, ">", {0, arrowsY}, {110, 90});
    right->onClick.addPersistentCall(click, "PressedBtnSound");
    right->onClick.addPersistentCall(screen, "Player1SwipeR");
}

}  // namespace scenes::gym
