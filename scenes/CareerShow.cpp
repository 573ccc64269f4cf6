// The career face-off: the stage with both holders, the two read-outs wired into
// Load_Career_Fighters on "CareerFaceOff", the one-fight boost panel for the career fighter,
// the fight button (ready animation, then the fight loader) and the back button.
#include "scenes/CareerShow.h"

#include <string>

#include "economy/Boosts.h"
#include "economy/EconomyUi.h"
#include "modes/ButtonSound.h"
#include "modes/LoadLevel.h"
#include "modes/Load_Career_Fighters.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Audio.h"
#include "platform/render/Light.h"
#include "platform/render/Texture.h"
#include "platform/ui/UI.h"
#include "scenes/Career.h"
#include "scenes/FaceOffParts.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuParts.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace f = faceoff;
using THandle = engine::Handle<engine::Text>;
using IHandle = engine::Handle<engine::Image>;

// The handles of one read-out, carried from readout() to build(), which copies them into the
// face-off's fields. The order inside values is set by the names array in readout(): health,
// stamina, power, defence, speed and total strength, at 0 to 5.
struct Side {
    THandle name, surname, country, style, values[6];
    IHandle flag, badge, badge2;
};

// Builds one fighter's panel and hands back its handles. Side 1 gives the left panel with
// "Player1" names; another number gives the right panel with "Player2" names.
Side readout(GameObject* parent, int side) {
    const bool left = side == 1;
    const std::string p = left ? "Player1" : "Player2";
    GameObject* panel = f::ui(p + "Panel", parent, {left ? -700.0f : 700.0f, 120}, {480, 640});
    // The texts start empty and show nothing until something writes through the returned handles.
    auto text = [&](const std::string& n, Vector2 pos, Vector2 size = {300, 44}, int fs = 30) {
        return THandle(f::text(n, panel, "", pos, size, fs));
    };
    auto image = [&](const std::string& n, Vector2 pos, Vector2 size) {
        auto* i = f::ui(n, panel, pos, size)->addComponent<engine::Image>();
        // Display only: the image must not catch pointer input meant for a control under it.
        i->setRaycastTarget(false);
        return IHandle(i);
    };
    Side s;
    s.name = text(p + "Name", {0, 290}, {420, 56}, 44);
    s.surname = text(p + "SurName", {0, 240}, {420, 44}, 34);
    s.country = text(p + "Country", {40, 190});
    s.flag = image(p + "FlagImage", {-160, 190}, {72, 44});
    s.style = text(p + "Style", {0, 140});
    s.badge = image(p + "WeightClassImage", {0, 85}, {256, 64});
    const char* labels[] = {"生命", "体力", "力量", "防御", "速度", "总战力"};
    const char* names[] = {"Health", "Stamina", "Power", "Defence", "Speed", "TotalStrength"};
    for (int i = 0; i < 6; ++i) {
        // Rows step down by 48, and the last one gets 12 more to set the total apart: health lies
        // at y 10, speed (i = 4) at -182, the total (i = 5) at 10 - 240 - 12 = -242.
        const float y = 10.0f - 48.0f * static_cast<float>(i) - (i == 5 ? 12.0f : 0.0f);
        f::text(p + names[i] + "Label", panel, labels[i], {-90, y}, {180, 44}, 30);
        s.values[i] = text(p + names[i], {90, y}, {180, 44}, 30);
    }
    // Lies below the panel: with a height of 640 the panel ends 320 under its centre, while this
    // badge is centred at -420.
    s.badge2 = image(p + "_WeightClassImage", {0, -420}, {256, 64});
    return s;
}

void build() {
    f::Stage stage = f::stage();
    menu::menuMusic(true);
    modes::ButtonSound* click = menu::buttonSound();

    GameObject* screen = f::make("CareerFaceOff");
    auto* faceOff = screen->addComponent<modes::Load_Career_Fighters>();
    // The stage has to be built first, since its two holders are handed over here.
    faceOff->Player1GO = stage.player1;
    faceOff->Player2GO = stage.player2;

    GameObject* canvas = f::canvas();
    Side a = readout(canvas, 1);
    faceOff->Player1Name = a.name;
    faceOff->Player1SurName = a.surname;
    faceOff->Player1Country = a.country;
    faceOff->Player1Style = a.style;
    faceOff->Player1FlagImage = a.flag;
    faceOff->Player1WeightClassImage = a.badge;
    faceOff->Player1_WeightClassImage = a.badge2;
    // The indices must follow the row order in readout(); a swapped pair would still compile and
    // put a value in the wrong row.
    faceOff->Player1Health = a.values[0];
    faceOff->Player1Stamina = a.values[1];
    faceOff->Player1Power = a.values[2];
    faceOff->Player1Defence = a.values[3];
    faceOff->Player1Speed = a.values[4];
    faceOff->Player1TotalStrength = a.values[5];
    Side b = readout(canvas, 2);
    faceOff->Player2Name = b.name;
    faceOff->Player2SurName = b.surname;
    faceOff->Player2Country = b.country;
    faceOff->Player2Style = b.style;
    faceOff->Player2FlagImage = b.flag;
    faceOff->Player2WeightClassImage = b.badge;
    faceOff->Player2_WeightClassImage = b.badge2;
    faceOff->Player2Health = b.values[0];
    faceOff->Player2Stamina = b.values[1];
    faceOff->Player2Power = b.values[2];
    faceOff->Player2Defence = b.values[3];
    faceOff->Player2Speed = b.values[4];
    faceOff->Player2TotalStrength = b.values[5];
    f::text("Versus", canvas, "VS", {0, 120}, {200, 100}, 72);

    // The challenge badge of a career fighter that a challenge unlocks.
    GameObject* badge = f::ui("UnlockBorder_Challenge", canvas, {-700, -300}, {300, 80}, false);
    badge->addComponent<engine::Image>();
    f::text("Text", badge, "挑战赛解锁", {0, 0}, {300, 80}, 30);
    faceOff->UnlockBorder_Challenge = badge;
    // The sprites go in by class order LW, MW, HW, Rumble, so a class's place in this list is also
    // the index of its sprite. Rumble matches neither test and ends, like HW, at
    // "Weights/Heavyweight", so the last two entries load the same sprite.
    for (const char* name : {"LW", "MW", "HW", "Rumble"})
        faceOff->Unlock_Challange_Sprites.emplace_back(
            engine::Resources::Load<engine::Sprite>(std::string("Weights/") +
                                                    (std::string(name) == "LW"   ? "Lightweight"
                                                     : std::string(name) == "MW" ? "Middleweight"
                                                                                 : "Heavyweight")));

    // One-fight boosts for the career fighter, shown on its read-out.
    economy::ui::BoostPanel panel =
        economy::ui::AddBoostPanel(canvas->transform(), {810, 930, 300, 90}, f::sound("Beep"));
    economy::Boosts* boosts = panel.boosts;
    // The boosts get copies of the handles wired above and so work on the same text objects as the
    // left read-out. Copied before that wiring, the handles would refer to no text.
    boosts->Health_Text = faceOff->Player1Health;
    boosts->Stamina_Text = faceOff->Player1Stamina;
    boosts->Power_Text = faceOff->Player1Power;
    boosts->Defence_Text = faceOff->Player1Defence;
    boosts->Speed_Text = faceOff->Player1Speed;
    boosts->TotalStrength_Text = faceOff->Player1TotalStrength;
    boosts->SelectionScript = screen;
    // Switched off and given no image or text here, so the boosts have an object to hold without a
    // notice lying over the left panel.
    GameObject* locked = f::ui("LockedNotice", canvas, {-700, 120}, {10, 10}, false);
    boosts->UnlockBorder_GO = locked;
    // Closes the link in both directions: the boosts hold the face-off's object as
    // SelectionScript, and the face-off holds the boosts' object.
    faceOff->RecalcBoosts = boosts->gameObject();

    // The fight button: ready animation, then the fight loader.
    engine::Button* fight = f::button("FightButton", canvas, "开始战斗", {0, -440}, {360, 110});
    GameObject* go = fight->gameObject();
    // Keeps the source silent when the scene opens; it sounds only on a play call.
    go->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
    auto* loader = go->addComponent<modes::LoadLevel>();
    loader->DelayBool = true;
    loader->SelectionSceneBool = true;
    loader->Career_Load_Script = faceOff;
    loader->BoostSound = f::sound("BoostReady");
    // A point light made switched off, so the scene opens without it; the loader is given the
    // object that carries it.
    GameObject* flash = f::make("FlashLights", nullptr, false);
    flash->transform()->setLocalPosition(Vector3(0, 2.5f, -1.5f));
    flash->addComponent<engine::Light>()->type = engine::LightType::Point;
    loader->FlashLightsGO = flash;
    fight->onClick.addPersistentCall(click, "PressedBtnSound");
    fight->onClick.addPersistentCall(loader, "LoadLevelFunc", std::string(kLoadingScene));

    modes::LoadLevel* back = f::backButton(canvas, click, false, kCareer);
    // Called last on the canvas and with both loaders, so that the covers lie over the read-outs
    // and buttons made before them.
    f::loaderCovers(canvas, {back, loader});
}

// A namespace-scope object: its constructor ties the name and index to build() during static
// initialisation, without a call from another function here.
engine::SceneRegistration reg(kCareerShow, kCareerShowIndex, build);

}  // namespace

// The outside entry to build(), which has internal linkage in the unnamed namespace.
void BuildCareerShow() { build(); }

}  // namespace scenes
