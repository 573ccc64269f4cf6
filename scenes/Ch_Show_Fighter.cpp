// The challenge face-off: the challenge fighter (player 1) against the stage's opponent
// (player 2), scaled to the challenge's target strength; the screen object with the
// owned-fighter loading and the SelectionScene, both read-outs, the one-fight boost panel, the
// fight button to the fight loader (the game mode stays the challenge's) and the back button
// to the challenge ladder.
#include "scenes/Ch_Show_Fighter.h"

#include "fighters/LoadCustomPlayers.h"
#include "modes/ButtonSound.h"
#include "modes/GameMode.h"
#include "modes/SelectionScene.h"
#include "platform/core/Scene.h"
#include "platform/ui/UI.h"
#include "scenes/FaceOffParts.h"
#include "scenes/MenuParts.h"

namespace scenes {

namespace {

using engine::GameObject;
namespace f = faceoff;
namespace menu = scenes::menu;

void build() {
    f::Stage stage = f::stage();
    menu::menuMusic(true);
    modes::ButtonSound* click = menu::buttonSound();

    GameObject* screenObject = f::make("SelectionScreen");
    screenObject->addComponent<fighters::LoadCustomPlayers>();
    auto* screen = screenObject->addComponent<modes::SelectionScene>();
    screen->setEnabled(false);
    screen->Player1GO = stage.player1;
    screen->Player2GO = stage.player2;

    GameObject* canvas = f::canvas();
    f::readout(*screen, canvas, 1);
    f::readout(*screen, canvas, 2);
    f::text("Versus", canvas, "VS", {0, 120}, {200, 100}, 72);

    // The face-off takes boosts for every fighter shown: its locked notice stays hidden.
    GameObject* notice = f::ui("LockedNotice", canvas, {-700, 120}, {480, 640}, false);
    notice->addComponent<engine::Image>()->setColor(engine::Color(0, 0, 0, 0.6f));
    f::boostPanel(*screen, canvas, notice);

    modes::LoadLevel* back = f::backButton(canvas, click, false, "Ch_Tree");
    modes::LoadLevel* fight = f::fightButton(*screen, canvas, click, nullptr);
    f::loaderCovers(canvas, {back, fight});
}

engine::SceneRegistration reg(kCh_Show_Fighter, kCh_Show_FighterIndex, build);

}  // namespace

void BuildCh_Show_Fighter() { build(); }

}  // namespace scenes
