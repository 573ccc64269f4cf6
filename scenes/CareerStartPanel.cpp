/*
 * Builds the screen on which the player picks the career fighter: a panel on the menu canvas and a
 * separate preview stage in the 3D scene. The panel carries the loading of the owned fighters and
 * the pick, and the pick gets the preview holder and handles to the texts and images of the
 * read-out. The buttons reach the pick, the panel and the career starter through methods given by
 * name. The panel is made switched off, and the loading begins when it is switched on.
 */
#include "scenes/CareerStartPanel.h"

#include <string>

#include "fighters/LoadCustomPlayers.h"
#include "modes/ButtonSound.h"
#include "modes/CareerSelection.h"
#include "modes/GameMode.h"
#include "modes/StartCareer.h"
#include "platform/animation/Animator.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/render/Audio.h"
#include "platform/ui/UI.h"
#include "scenes/Career.h"
#include "scenes/MenuParts.h"

namespace scenes::careerstart {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The stage is not made a child of the panel, so switching the panel off does not by itself switch
// the preview off. The caller gets the panel inactive and has to activate it.
GameObject* BuildPanel(GameObject* canvas, modes::ButtonSound* click) {
    // The preview stands right of the read-out, 5 m before the menu camera; the stage scale
    // makes a holder of 30 with a body of 30 (182.5 cm on 16:9) 1.8 m tall.
    GameObject* stage = menu::make("CareerStartStage");
    stage->transform()->setLocalPosition(Vector3(1.2f, 0, -5));
    // A holder scaled by 30 with a body scaled by 30 comes out at 30 * 30 / 900 = 1, the body's
    // own size.
    const float unit = 1.0f / 900.0f;
    stage->transform()->setLocalScale(Vector3(unit, unit, unit));
    GameObject* holder = menu::make("CareerStartPlayer1GO", stage);
    holder->transform()->setLocalEulerAngles(Vector3(0, 180, 0));
    holder->addComponent<engine::Animator>();

    GameObject* panel = menu::ui("CareerStart", canvas, {0, 0}, {1920, 1080}, false);
    panel->addComponent<engine::Image>()->setColor(engine::Color(0.04f, 0.04f, 0.06f, 0.55f));
    // Switched on with the panel: the owned fighters are loaded then, and the pick starts.
    panel->addComponent<fighters::LoadCustomPlayers>();
    auto* pick = panel->addComponent<modes::CareerSelection>();
    // Disabled so that the pick does not start before it has fighters to show. The order of the
    // two components does not matter here, as the panel is still switched off and the loading has
    // not begun.
    pick->setEnabled(false);
    pick->Player1GO = holder;

    GameObject* info = menu::ui("Readout", panel, {-560, 60}, {520, 760});
    info->addComponent<engine::Image>()->setColor(engine::Color(0.1f, 0.1f, 0.12f, 0.9f));
    auto text = [&](const std::string& name, Vector2 pos, Vector2 size = {300, 44}, int fs = 30) {
        return engine::Handle<engine::Text>(menu::text(name, info, "", pos, size, fs));
    };
    auto image = [&](const std::string& name, Vector2 pos, Vector2 size) {
        auto* i = menu::ui(name, info, pos, size)->addComponent<engine::Image>();
        i->setRaycastTarget(false);
        return engine::Handle<engine::Image>(i);
    };
    pick->Player1Name = text("Player1Name", {0, 330}, {480, 56}, 44);
    pick->Player1SurName = text("Player1SurName", {0, 280}, {480, 44}, 34);
    pick->Player1Country = text("Player1Country", {40, 230});
    pick->Player1FlagImage = image("Player1FlagImage", {-160, 230}, {72, 44});
    pick->Player1Style = text("Player1Style", {0, 180});
    pick->Player1WeightClassImage = image("Player1WeightClassImage", {0, 125}, {256, 64});
    const char* labels[] = {"生命", "体力", "力量", "防御", "速度", "总战力", "生涯关卡"};
    // Pointers to the pick's own handle fields, so that the loop can assign them. labels, values
    // and names run in parallel: a new row needs an entry at the same place in each, and a higher
    // loop limit.
    engine::Handle<engine::Text>* values[] = {&pick->Player1Health, &pick->Player1Stamina,
                                              &pick->Player1Power, &pick->Player1Defence,
                                              &pick->Player1Speed, &pick->Player1TotalStrength,
                                              &pick->CareerStage};
    const char* names[] = {"Health", "Stamina", "Power", "Defence", "Speed", "TotalStrength",
                           "CareerStage"};
    for (int i = 0; i < 7; ++i) {
        // Steps of 48, with 12 more from the sixth row on: speed (i = 4) lies at -142, the total
        // (i = 5) at 50 - 240 - 12 = -202, the career stage (i = 6) at -250.
        const float y = 50.0f - 48.0f * static_cast<float>(i) - (i >= 5 ? 12.0f : 0.0f);
        menu::text(std::string(names[i]) + "Label", info, labels[i], {-100, y}, {200, 44}, 30);
        *values[i] = text(i == 6 ? "CareerStage" : std::string("Player1") + names[i], {100, y},
                          {180, 44}, 30);
    }

    // Class arrows around the second badge, fighter arrows beside the preview.
    pick->Player1_WeightClassImage = engine::Handle<engine::Image>(
        menu::ui("Player1_WeightClassImage", panel, {300, -300}, {256, 64})
            ->addComponent<engine::Image>());
    // Makes an arrow button that clicks and then calls the pick. The method is passed as a string,
    // so the compiler does not check that the pick has it.
    auto bind = [&](const std::string& name, const char* label, Vector2 pos, Vector2 size,
                    const char* method) {
        engine::Button* b = menu::button(name, panel, label, pos, size);
        b->onClick.addPersistentCall(click, "PressedBtnSound");
        b->onClick.addPersistentCall(pick, method);
        return b;
    };
    // The badge is 256 wide around x 300 and spans 172 to 428; the arrows end at 150 and begin at
    // 450, which leaves 22 on each side.
    bind("WeightClassLeft", "<", {100, -300}, {100, 90}, "SwipeL_WeightClass_player1");
    bind("WeightClassRight", ">", {500, -300}, {100, 90}, "SwipeR_WeightClass_player1");
    bind("FighterLeft", "<", {-150, 60}, {110, 180}, "Player1SwipeL");
    bind("FighterRight", ">", {760, 60}, {110, 180}, "Player1SwipeR");

    engine::Button* close = menu::button("CloseBtn", panel, "返回", {-860, 480}, {160, 80});
    close->onClick.addPersistentCall(click, "PressedBtnSound");
    // Passes 0 for false: the panel is hidden, not destroyed, and can be opened again.
    close->onClick.addPersistentCall(panel, "SetActive", 0);

    engine::Button* start = menu::button("StartCareerBtn", panel, "开始生涯", {300, -440}, {360, 110});
    GameObject* go = start->gameObject();
    go->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
    auto* starter = go->addComponent<modes::StartCareer>();
    starter->Career_Selection_Script = pick;
    starter->BoostSound = engine::Resources::Load<engine::AudioClip>("SelectionSounds/BoostReady");
    starter->DelayBool = true;
    start->onClick.addPersistentCall(click, "PressedBtnSound");
    start->onClick.addPersistentCall(starter, "Play2Anims");
    // Must come before the load call, so that the mode is stored by the time the career scene is
    // built.
    start->onClick.addPersistentCall(starter, "SaveGameMode", std::string(modes::GameMode::Career));
    start->onClick.addPersistentCall(starter, "LoadLevelFunc", std::string(kCareer));
    // Last on the panel, so that they cover it.
    starter->UIBlockerGO = menu::inputBlocker(panel);
    // Made after the blocker, and so above it.
    starter->LoadingScreen = menu::loadingScreen(panel, false);
    return panel;
}

}  // namespace scenes::careerstart
