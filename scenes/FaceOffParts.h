#pragma once
// The pieces the two face-off scenes share ("CharacterScene", "Ch_Show_Fighter"): the camera
// and the stage with the two preview holders, the canvas, each side's read-out wired into the
// SelectionScene, buttons, the boost panel and the fight button with its loading screen.
//
// Units: the canvas is laid out for 1920x1080 (canvas units from the centre). The stage is
// scaled to 1/900, so that a preview body (body scale 30 on 16:9 under a holder scaled 30 for
// 182.5 cm) stands 1.8 m tall in the world.
#include <string>

#include "platform/GameObject.h"
#include "platform/Vector.h"

namespace engine {
class AudioClip;
class Button;
class Text;
}  // namespace engine

namespace economy {
class Boosts;
}

namespace modes {
class LoadLevel;
class SelectionScene;
}  // namespace modes

namespace scenes::faceoff {

// A child object (or a root when `parent` is null).
engine::GameObject* make(const std::string& name, engine::GameObject* parent = nullptr,
                         bool active = true);
// A UI object: a RectTransform at `pos` (from the parent's centre) of `size`.
engine::GameObject* ui(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                       engine::Vector2 size, bool active = true);
// A text that does not take clicks.
engine::Text* text(const std::string& name, engine::GameObject* parent, const std::string& content,
                   engine::Vector2 pos, engine::Vector2 size = {260, 40}, int fontSize = 28);
// A button with an image and a label.
engine::Button* button(const std::string& name, engine::GameObject* parent,
                       const std::string& label, engine::Vector2 pos,
                       engine::Vector2 size = {110, 80});

struct Stage {
    engine::GameObject* player1 = nullptr;  // holder of player 1 (left)
    engine::GameObject* player2 = nullptr;  // holder of player 2 (right)
};
// "Main Camera", "Directional Light" and "Stage" with the holders "Player1GO" and "Player2GO"
// (each with an animator), turned to the camera.
Stage stage();

// The root "Canvas", scaled with the screen for 1920x1080.
engine::GameObject* canvas();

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
// behind the loading screen. With a `mode`, the button stores it as the game mode first.
// Also makes the objects it shows: "UIBlocker", "LoadingScreen" (with its arrows) and
// "FlashLights", all switched off.
modes::LoadLevel* fightButton(modes::SelectionScene& screen, engine::GameObject* canvas,
                              const char* mode);

// The back button "BackButton" at the top left: to the stored "MenuScene" when `toMenu`,
// else to `scene`.
modes::LoadLevel* backButton(engine::GameObject* canvas, bool toMenu, const char* scene);

// A sound clip of the selection screens ("SelectionSounds/<name>").
engine::AudioClip* sound(const std::string& name);

}  // namespace scenes::faceoff
