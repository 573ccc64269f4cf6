// The quick-fight selection: the two preview holders on the stage, the screen object with
// the owned-fighter loading and the SelectionScene (switched on by the loading), both sides'
// read-outs with their fighter and weight-class pickers, the one-fight boost panel, the coins
// unlock, the fight button (stores "QuickFight" and goes to the fight loader) and the back
// button to the stored menu scene.
#include "scenes/CharacterScene.h"

#include "economy/Boosts.h"
#include "economy/EconomyUi.h"
#include "economy/UI_Sequence.h"
#include "fighters/LoadCustomPlayers.h"
#include "modes/ButtonSound.h"
#include "modes/GameMode.h"
#include "modes/SelectionScene.h"
#include "modes/UnlockFighter.h"
#include "platform/render/Audio.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/UI.h"
#include "scenes/FaceOffParts.h"
#include "scenes/MenuParts.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;
namespace f = faceoff;
namespace menu = scenes::menu;

// The fighter arrows under a side's preview and the weight-class arrows around its badge.
void pickers(modes::SelectionScene& screen, GameObject* canvas, modes::ButtonSound* click,
             int side) {
    const bool left = side == 1;
    const std::string p = left ? "Player1" : "Player2";
    const float body = left ? -380.0f : 380.0f;
    const float panel = left ? -700.0f : 700.0f;
    struct Arrow {
        const char* name;
        const char* label;
        Vector2 pos;
        const char* method;
    };
    const Arrow arrows[] = {
        {"Left", "<", {body - 130, -160}, left ? "Player1SwipeL" : "Player2SwipeL"},
        {"Right", ">", {body + 130, -160}, left ? "Player1SwipeR" : "Player2SwipeR"},
        {"ClassLeft",
         "<",
         {panel - 190, -300},
         left ? "SwipeL_WeightClass_player1" : "SwipeL_WeightClass_player2"},
        {"ClassRight",
         ">",
         {panel + 190, -300},
         left ? "SwipeR_WeightClass_player1" : "SwipeR_WeightClass_player2"},
    };
    for (const Arrow& a : arrows) {
        engine::Button* b = f::button(p + a.name, canvas, a.label, a.pos, {110, 80});
        b->onClick.addPersistentCall(click, "PressedBtnSound");
        b->onClick.addPersistentCall(&screen, a.method);
    }
}

void build() {
    f::Stage stage = f::stage();
    menu::menuMusic(true);
    modes::ButtonSound* click = menu::buttonSound();

    GameObject* screenObject = f::make("SelectionScreen");
    screenObject->addComponent<fighters::LoadCustomPlayers>();
    auto* screen = screenObject->addComponent<modes::SelectionScene>();
    // Switched on by LoadCustomPlayers once the owned fighters are in the lists.
    screen->setEnabled(false);
    screen->Player1GO = stage.player1;
    screen->Player2GO = stage.player2;

    GameObject* canvas = f::canvas();
    f::readout(*screen, canvas, 1);
    f::readout(*screen, canvas, 2);
    pickers(*screen, canvas, click, 1);
    pickers(*screen, canvas, click, 2);

    // The challenge-unlock notice: hidden by every player-1 preview, and the boost panel's
    // locked-fighter notice, so boosts go to every fighter shown.
    GameObject* notice = f::ui("UnlockBorder_Challenge", canvas, {-700, 120}, {480, 640}, false);
    notice->addComponent<engine::Image>()->setColor(engine::Color(0, 0, 0, 0.6f));
    f::text("Text", notice, "挑战解锁", {0, 0}, {400, 60}, 40);
    screen->UnlockBorder_Challenge = notice;

    f::boostPanel(*screen, canvas, notice);

    // The coins unlock of the previewed player-1 fighter.
    engine::Button* unlockButton =
        f::button("UnlockFighter", canvas, "金币解锁", {-350, -400}, {300, 80});
    GameObject* unlockObject = unlockButton->gameObject();
    unlockObject->addComponent<engine::AudioSource>()->setPlayOnAwake(false);
    economy::ui::AddSoundPlayer(*unlockObject, f::sound("Beep"));
    auto* unlock = unlockObject->addComponent<modes::UnlockFighter>();
    // Its price under it, clear of the weight-class arrows above.
    unlock->Coins_Text = f::text("CoinsText", canvas, "", {-350, -465}, {300, 40}, 28);
    unlock->Selection_GO = screenObject;
    GameObject* unlockFlash = f::ui("UnlockFlash", canvas, {-350, -400}, {300, 80}, false);
    unlockFlash->addComponent<engine::Image>()->setRaycastTarget(false);
    auto* flash = unlockFlash->addComponent<economy::UI_Sequence>();
    flash->SequenceFolder = "FlashFrames";
    flash->setEnabled(false);
    unlock->SequenceGO = unlockFlash;
    unlock->Unlock_Sound = f::sound("Unlock");
    unlock->Player1GO = stage.player1;
    unlockButton->onClick.addPersistentCall(unlock, "UnlockFighterFunc");

    modes::LoadLevel* back = f::backButton(canvas, click, true, "MainMenu");
    modes::LoadLevel* fight = f::fightButton(*screen, canvas, click, modes::GameMode::QuickFight);
    f::loaderCovers(canvas, {back, fight});
}

engine::SceneRegistration reg(kCharacterScene, kCharacterSceneIndex, build);

}  // namespace

void BuildCharacterScene() { build(); }

}  // namespace scenes
