#pragma once
// The fight's pause: an on-screen pause button and the panel it opens. Escape in the window
// presses the same buttons (the pause button, or the panel's resume while it shows).
//
// - "PauseBtn" (top of the screen, beside the clock): pauseGame.PauseGame, shows the panel,
//   hides itself.
// - "PausePanel": a veil over the fight, a dark plate with "暂停" and a column of buttons,
//   "PauseButtons": "ResumeBtn" (pauseGame.ReturnGame, hides the panel, shows the pause
//   button again) and "QuitBtn" (hides the panel, LoadLevel.Exit_InGame: back to the screen
//   of the fight's game mode). AddPausePanelButton puts more buttons into the column.
#include <string>

#include "platform/math/Math.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace modes {
class LoadLevel;
class pauseGame;
}  // namespace modes

namespace scenes {

struct PausePanel {
    engine::GameObject* root = nullptr;         // "Pause", carries the pauseGame component
    engine::GameObject* pauseButton = nullptr;  // "PauseBtn"
    engine::GameObject* panel = nullptr;        // "PausePanel", off until paused
    engine::GameObject* buttons = nullptr;      // "PauseButtons", the panel's column
    modes::pauseGame* pause = nullptr;
    int buttonCount = 0;
};

// Builds the pause on `canvas` (1920 x 1080 reference); `loader` takes the quit. Build it
// after the rest of the fight's UI so the panel draws over everything.
PausePanel BuildPausePanel(engine::GameObject* canvas, modes::LoadLevel* loader);

// A button at the foot of the panel's column (labelled `label`); the caller binds its clicks.
engine::Button* AddPausePanelButton(PausePanel& pause, const std::string& name,
                                    const std::string& label);

}  // namespace scenes
