#pragma once
// The pieces the two face-off scenes share ("CharacterScene", "Ch_Show_Fighter"): the camera
// and the stage with the two preview holders, the canvas, each side's read-out wired into the
// SelectionScene, buttons, the boost panel and the fight button with its loading screen.
//
// Units: the canvas is laid out for 1920x1080 (canvas units from the centre). The stage is
// scaled to 1/900, so that a preview body (body scale 30 on 16:9 under a holder scaled 30 for
// 182.5 cm) stands 1.8 m tall in the world.
#include <initializer_list>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"
#include "scenes/MenuParts.h"

namespace engine {
class AudioClip;
class Button;
class Text;
}  // namespace engine

namespace economy {
class Boosts;
}

namespace modes {
class ButtonSound;
class LoadLevel;
class SelectionScene;
}  // namespace modes

namespace scenes::faceoff {

// The menus' object and widget helpers.
using menu::button;
using menu::canvas;
using menu::make;
using menu::text;
using menu::ui;

struct Stage {
    engine::GameObject* player1 = nullptr;  // holder of player 1 (left)
    engine::GameObject* player2 = nullptr;  // holder of player 2 (right)
};
// "Main Camera", "Directional Light" and "Stage" with the holders "Player1GO" and "Player2GO"
// (each with an animator), turned to the camera.
Stage stage();

// The read-out of `side` (1 or 2) under `parent`: "Player<side>Panel" with name, surname,
// country and flag, style, both weight badges and the five attributes with the total, each
// wired into the matching field of `screen`. The panel sits on the left for 1, the right for 2.
engine::GameObject* readout(modes::SelectionScene& screen, engine::GameObject* parent, int side);

// The one-fight boost panel "Boosts" at the top centre: it reads the screen on the
// SelectionScene's object, writes the player-1 read-out and takes boosts only while
// `lockedNotice` is hidden. The SelectionScene's RecalcBoosts is set to it.
economy::Boosts* boostPanel(modes::SelectionScene& screen, engine::GameObject* canvas,
                            engine::GameObject* lockedNotice);

// The fight button "FightButton" at the bottom centre: a LoadLevel that plays the ready
// animation of the screen's previews, blocks the UI, waits and then loads the fight loader
// "LoadingScene" behind its loading screen. With a `mode`, the button stores it as the game
// mode first. It also makes "FlashLights" (switched off).
modes::LoadLevel* fightButton(modes::SelectionScene& screen, engine::GameObject* canvas,
                              modes::ButtonSound* click, const char* mode);

// The back button "BackButton" at the top left: to the stored "MenuScene" when `toMenu`,
// else to `scene`.
modes::LoadLevel* backButton(engine::GameObject* canvas, modes::ButtonSound* click, bool toMenu,
                             const char* scene);

// The input blocker "UIBlocker" and the loading screen "LoadingScreen" of the loaders, both
// switched off. Call it after every other widget of the canvas, so that they cover the rest.
void loaderCovers(engine::GameObject* canvas, std::initializer_list<modes::LoadLevel*> loaders);

// A sound clip of the selection screens ("SelectionSounds/<name>").
engine::AudioClip* sound(const std::string& name);

}  // namespace scenes::faceoff
