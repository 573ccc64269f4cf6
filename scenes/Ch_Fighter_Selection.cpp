// The challenge fighter pick: the preview holder on the stage, the screen object with the
// owned-fighter loading and the ChallengeSelection (fed and started by the loading), the
// read-out with the permanent boosts, the fighter arrows, the start button (stores the fighter
// for the stored challenge, then opens the ladder) and the back button to the class choice.
#include "scenes/Ch_Fighter_Selection.h"

#include <string>

#include "fighters/LoadCustomPlayers.h"
#include "modes/ButtonSound.h"
#include "modes/ChallengeSelection.h"
#include "modes/LoadLevel.h"
#include "modes/Sound_ON_OFF.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/UI.h"
#include "scenes/Ch_Tree.h"
#include "scenes/FaceOffParts.h"
#include "scenes/MenuParts.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;
namespace f = faceoff;

// Builds the read-out in the right half, clear of the fighter on the left, and writes the handles
// straight into the pick's fields; build() therefore creates the pick first.
void readout(modes::ChallengeSelection& screen, GameObject* canvas) {
    GameObject* panel = menu::ui("Player1Panel", canvas, {560, 60}, {520, 640});
    auto field = [&](const std::string& name, Vector2 pos, Vector2 size = {300, 44},
                     int fontSize = 30) {
        return engine::Handle<engine::Text>(menu::text(name, panel, "", pos, size, fontSize));
    };
    auto image = [&](const std::string& name, Vector2 pos, Vector2 size) {
        auto* i = menu::ui(name, panel, pos, size)->addComponent<engine::Image>();
        // Keeps the flag and the badge from taking clicks.
        i->setRaycastTarget(false);
        return engine::Handle<engine::Image>(i);
    };
    screen.Player1Name = field("Player1Name", {0, 290}, {460, 56}, 44);
    screen.Player1SurName = field("Player1SurName", {0, 240}, {460, 44}, 34);
    screen.Player1Country = field("Player1Country", {40, 190});
    screen.Player1FlagImage = image("Player1FlagImage", {-160, 190}, {72, 44});
    screen.Player1Style = field("Player1Style", {0, 140});
    screen.Player1WeightClassImage = image("Player1WeightClassImage", {0, 85}, {256, 64});
    const char* labels[] = {"生命", "体力", "力量", "防御", "速度", "总战力"};
    const char* names[] = {"Health", "Stamina", "Power", "Defence", "Speed", "TotalStrength"};
    // Addresses of the pick's fields, in the same order as labels and names. The loop pairs the
    // three by index, so a change of order has to be made in each of them.
    engine::Handle<engine::Text>* values[] = {&screen.Player1Health, &screen.Player1Stamina,
                                              &screen.Player1Power,  &screen.Player1Defence,
                                              &screen.Player1Speed,  &screen.Player1TotalStrength};
    for (int i = 0; i < 6; ++i) {
        // The total stands 12 lower than the even step of 48 would put it: 10 - 240 = -230 becomes
        // -242.
        const float y = 10.0f - 48.0f * static_cast<float>(i) - (i == 5 ? 12.0f : 0.0f);
        menu::text(std::string("Player1") + names[i] + "Label", panel, labels[i], {-90, y},
                   {180, 44}, 30);
        *values[i] = field(std::string("Player1") + names[i], {90, y}, {180, 44}, 30);
    }
}

void build() {
    f::Stage stage = f::stage();
    // One fighter, in the left half of the screen.
    stage.player1->transform()->setLocalPosition(engine::Vector3(-600.0f, 0, 0));
    stage.player1->transform()->setLocalEulerAngles(engine::Vector3(0, 170, 0));
    menu::menuMusic(true);
    menu::make("SoundSetting")->addComponent<modes::Sound_ON_OFF>();
    modes::ButtonSound* click = menu::buttonSound();

    GameObject* screenObject = menu::make("SelectionScreen");
    auto* screen = screenObject->addComponent<modes::ChallengeSelection>();
    // Set before the loading component is added, so that the pick has its holder when the fighters
    // arrive.
    screen->Player1GO = stage.player1;
    // Added after the pick, so that the pick is there when the loading hands it the fighters.
    screenObject->addComponent<fighters::LoadCustomPlayers>();

    GameObject* canvas = menu::canvas();
    menu::text("Title", canvas, "选择挑战的拳手", {0, 460}, {900, 90}, 56);
    readout(*screen, canvas);

    // One row of the arrow table. method names a ChallengeSelection method and is passed on as
    // text, so a misspelling gets past the compiler.
    struct Arrow {
        const char* name;
        const char* label;
        Vector2 pos;
        const char* method;
    };
    const Arrow arrows[] = {{"Player1Left", "<", {-860, -60}, "Player1SwipeL"},
                            {"Player1Right", ">", {-180, -60}, "Player1SwipeR"}};
    for (const Arrow& a : arrows) {
        engine::Button* b = menu::button(a.name, canvas, a.label, a.pos, {110, 80});
        b->onClick.addPersistentCall(click, "PressedBtnSound");
        b->onClick.addPersistentCall(screen, a.method);
    }

    engine::Button* start = menu::button("StartButton", canvas, "开始挑战", {0, -440}, {360, 110});
    // A loader for the start button alone; the back button brings its own, and both are handed to
    // loaderCovers at the end.
    auto* startLoader = start->gameObject()->addComponent<modes::LoadLevel>();
    start->onClick.addPersistentCall(click, "PressedBtnSound");
    // Has to precede the load call: the ladder scene shows the stored fighter, so loading first
    // could open it with the previous one.
    start->onClick.addPersistentCall(screen, "Save_Player_When_Click_On_Start");
    start->onClick.addPersistentCall(startLoader, "LoadLevelFunc", std::string(kCh_Tree));

    modes::LoadLevel* back = f::backButton(canvas, click, false, "Ch_Selection");
    // Comes after the read-out and the buttons, so that the covers lie on top of them while either
    // loader is at work.
    f::loaderCovers(canvas, {startLoader, back});
}

// Registers build() under the name and index from the header while static objects are initialised,
// so the scene can be loaded by name without this function being called by hand.
engine::SceneRegistration reg(kCh_Fighter_Selection, kCh_Fighter_SelectionIndex, build);

}  // namespace

// Gives other files a way to build(), which the unnamed namespace hides from them.
void BuildCh_Fighter_Selection() { build(); }

}  // namespace scenes
