/*
 * Builds the shared parts of the face-off scenes and wires them into the components that drive
 * them. A scene first makes the stage, then the read-outs, which store their widgets in the
 * SelectionScene; the boost panel copies the player 1 widgets from there, so it has to come after
 * that read-out. The fight and back buttons each return their LoadLevel, and the scene hands these
 * to the covers at the end. Click handlers are bound by method name, in the order in which they
 * should run.
 */
#include "scenes/FaceOffParts.h"

#include "economy/Boosts.h"
#include "economy/EconomyUi.h"
#include "modes/ButtonSound.h"
#include "modes/LoadLevel.h"
#include "modes/SelectionScene.h"
#include "platform/animation/Animator.h"
#include "platform/render/Audio.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/ui/UI.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuParts.h"

namespace scenes::faceoff {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Makes new objects on each call and returns just the two holders, since the scene's components
// attach the preview bodies to those.
Stage stage() {
    GameObject* camera = make("Main Camera");
    camera->setTag("MainCamera");
    camera->transform()->setLocalPosition(Vector3(0, 1.1f, -4.2f));
    camera->transform()->setLocalEulerAngles(Vector3(5, 0, 0));
    auto* cam = camera->addComponent<engine::Camera>();
    cam->fieldOfView = 45;
    camera->addComponent<engine::AudioListener>();

    GameObject* light = make("Directional Light");
    light->transform()->setLocalEulerAngles(Vector3(50, -30, 0));
    auto* sun = light->addComponent<engine::Light>();
    sun->type = engine::LightType::Directional;
    sun->intensity = 1.1f;

    GameObject* stageRoot = make("Stage");
    // The root shrinks its children by 900, so positions meant in world metres are divided by this
    // factor: 1.15 / unit gives 1035 local units, which the root scales back to 1.15 m. A child
    // placed without the division would end up almost at the centre.
    const float unit = 1.0f / 900.0f;
    stageRoot->transform()->setLocalScale(Vector3(unit, unit, unit));

    Stage s;
    // The bodies face +Z; turned towards the camera and a little to each other.
    s.player1 = make("Player1GO", stageRoot);
    s.player1->transform()->setLocalPosition(Vector3(-1.15f / unit, 0, 0));
    // A yaw of 180 would look straight at the camera; 160 here and 200 for the other holder turn
    // each body 20 degrees inwards from that.
    s.player1->transform()->setLocalEulerAngles(Vector3(0, 160, 0));
    s.player1->addComponent<engine::Animator>();
    s.player2 = make("Player2GO", stageRoot);
    s.player2->transform()->setLocalPosition(Vector3(1.15f / unit, 0, 0));
    s.player2->transform()->setLocalEulerAngles(Vector3(0, 200, 0));
    s.player2->addComponent<engine::Animator>();
    return s;
}

// Builds the widgets once for either side, keeps them in locals and stores them in the matching
// set of fields at the end. A side other than 1 is treated as 2.
GameObject* readout(modes::SelectionScene& screen, GameObject* parent, int side) {
    const bool left = side == 1;
    const std::string p = left ? "Player1" : "Player2";
    GameObject* panel = ui(p + "Panel", parent, {left ? -700.0f : 700.0f, 120}, {480, 640});

    auto field = [&](const std::string& name, Vector2 pos, Vector2 size = {300, 44},
                     int fontSize = 30) {
        return engine::Handle<engine::Text>(text(name, panel, "", pos, size, fontSize));
    };
    auto image = [&](const std::string& name, Vector2 pos, Vector2 size) {
        auto* i = ui(name, panel, pos, size)->addComponent<engine::Image>();
        // These pictures are for display, so they must not catch clicks meant for widgets beneath
        // them.
        i->setRaycastTarget(false);
        return engine::Handle<engine::Image>(i);
    };

    auto name = field(p + "Name", {0, 290}, {420, 56}, 44);
    auto surname = field(p + "SurName", {0, 240}, {420, 44}, 34);
    auto country = field(p + "Country", {40, 190});
    auto flag = image(p + "FlagImage", {-160, 190}, {72, 44});
    auto style = field(p + "Style", {0, 140});
    auto badge = image(p + "WeightClassImage", {0, 85}, {256, 64});

    // The attribute rows: a label and the value.
    const char* labels[] = {"生命", "体力", "力量", "防御", "速度", "总战力"};
    const char* names[] = {"Health", "Stamina", "Power", "Defence", "Speed", "TotalStrength"};
    engine::Handle<engine::Text> values[6];
    for (int i = 0; i < 6; ++i) {
        // Rows step down by 48 from y 10, and the total gets 12 more to set it apart: the speed
        // row (i = 4) is at -182, the total (i = 5) at -242.
        const float y = 10.0f - 48.0f * static_cast<float>(i) - (i == 5 ? 12.0f : 0.0f);
        text(p + names[i] + "Label", panel, labels[i], {-90, y}, {180, 44}, 30);
        values[i] = field(p + names[i], {90, y}, {180, 44}, 30);
    }
    // The class picker's badge, between its arrows below the panel.
    auto secondBadge = image(p + "_WeightClassImage", {0, -420}, {256, 64});

    // The values follow the order of names[], so a change there must be matched in both branches.
    // Mind the two badge fields, which differ by one underscore: the plain one is inside the
    // panel, the other is the picker's.
    if (left) {
        screen.Player1Name = name;
        screen.Player1SurName = surname;
        screen.Player1Country = country;
        screen.Player1FlagImage = flag;
        screen.Player1Style = style;
        screen.Player1WeightClassImage = badge;
        screen.Player1_WeightClassImage = secondBadge;
        screen.Player1Health = values[0];
        screen.Player1Stamina = values[1];
        screen.Player1Power = values[2];
        screen.Player1Defence = values[3];
        screen.Player1Speed = values[4];
        screen.Player1TotalStrength = values[5];
    } else {
        screen.Player2Name = name;
        screen.Player2SurName = surname;
        screen.Player2Country = country;
        screen.Player2FlagImage = flag;
        screen.Player2Style = style;
        screen.Player2WeightClassImage = badge;
        screen.Player2_WeightClassImage = secondBadge;
        screen.Player2Health = values[0];
        screen.Player2Stamina = values[1];
        screen.Player2Power = values[2];
        screen.Player2Defence = values[3];
        screen.Player2Speed = values[4];
        screen.Player2TotalStrength = values[5];
    }
    return panel;
}

// Needs readout() for side 1 to have run: the handles are copied as they stand now, and a read-out
// made later would not reach the boosts.
economy::Boosts* boostPanel(modes::SelectionScene& screen, GameObject* canvas,
                            GameObject* lockedNotice) {
    // Economy widgets are placed from the lower-left corner of their parent.
    economy::ui::BoostPanel panel =
        economy::ui::AddBoostPanel(canvas->transform(), {810, 930, 300, 90}, sound("Beep"));
    economy::Boosts* boosts = panel.boosts;
    boosts->Health_Text = screen.Player1Health;
    boosts->Stamina_Text = screen.Player1Stamina;
    boosts->Power_Text = screen.Player1Power;
    boosts->Defence_Text = screen.Player1Defence;
    boosts->Speed_Text = screen.Player1Speed;
    boosts->TotalStrength_Text = screen.Player1TotalStrength;
    boosts->SelectionScript = screen.gameObject();
    boosts->UnlockBorder_GO = lockedNotice;
    screen.RecalcBoosts = boosts->gameObject();
    return boosts;
}

modes::LoadLevel* fightButton(modes::SelectionScene& screen, GameObject* canvas,
                              modes::ButtonSound* click, const char* mode) {
    engine::Button* button =
        faceoff::button("FightButton", canvas, "开始战斗", {0, -440}, {360, 110});
    GameObject* go = button->gameObject();
    go->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
    auto* loader = go->addComponent<modes::LoadLevel>();
    loader->DelayBool = true;
    loader->SelectionSceneBool = true;
    loader->SelectionScript = &screen;
    loader->BoostSound = sound("BoostReady");

    // Both lamps hang under one inactive root, so they stay dark until it is activated and then
    // light together. At x -1.2 and 1.2 they are nearly above the two holders, at 1.15 either
    // side.
    GameObject* flash = make("FlashLights", nullptr, false);
    flash->transform()->setLocalPosition(Vector3(0, 2.5f, -1.5f));
    for (int i = 0; i < 2; ++i) {
        GameObject* lamp = make(i == 0 ? "FlashLeft" : "FlashRight", flash);
        lamp->transform()->setLocalPosition(Vector3(i == 0 ? -1.2f : 1.2f, 0, 0));
        auto* light = lamp->addComponent<engine::Light>();
        light->type = engine::LightType::Point;
        light->intensity = 3.0f;
    }
    loader->FlashLightsGO = flash;

    // The order matters: click sound first, then the mode is saved, then loading starts, so that
    // the mode is stored before the next scene can read it. A null mode leaves the stored one as
    // it is.
    button->onClick.addPersistentCall(click, "PressedBtnSound");
    if (mode) button->onClick.addPersistentCall(loader, "SaveGameMode", std::string(mode));
    button->onClick.addPersistentCall(loader, "LoadLevelFunc", std::string(kLoadingScene));
    return loader;
}

// The scene name is bound to the click in both cases; toMenu just sets the flag by which the
// loader picks its target.
modes::LoadLevel* backButton(GameObject* canvas, modes::ButtonSound* click, bool toMenu,
                             const char* scene) {
    engine::Button* button = faceoff::button("BackButton", canvas, "返回", {-860, 480}, {160, 80});
    auto* loader = button->gameObject()->addComponent<modes::LoadLevel>();
    loader->BackBtn = toMenu;
    button->onClick.addPersistentCall(click, "PressedBtnSound");
    button->onClick.addPersistentCall(loader, "LoadLevelFunc", std::string(scene));
    return loader;
}

// The loaders share one blocker and one loading screen. The loading screen is made second and so
// draws over the blocker. A loader missing from the list gets neither from here.
void loaderCovers(GameObject* canvas, std::initializer_list<modes::LoadLevel*> loaders) {
    GameObject* blocker = menu::inputBlocker(canvas);
    GameObject* loading = menu::loadingScreen(canvas, false);
    for (modes::LoadLevel* loader : loaders) {
        loader->UIBlockerGO = blocker;
        loader->LoadingScreen = loading;
    }
}

engine::AudioClip* sound(const std::string& name) {
    return engine::Resources::Load<engine::AudioClip>("SelectionSounds/" + name);
}

}  // namespace scenes::faceoff
