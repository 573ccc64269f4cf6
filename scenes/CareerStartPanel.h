#pragma once
// The career start screen: a panel of the main menu, opened by its "生涯拳手" button. One
// owned fighter at a time by weight class with its career stage; the start button makes it
// the career fighter and opens "Career".
namespace engine {
class GameObject;
}
namespace modes {
class ButtonSound;
}

namespace scenes::careerstart {

// Builds the panel "CareerStart" (switched off) on `canvas` and its preview holder in front of
// the menu camera; returns the panel.
engine::GameObject* BuildPanel(engine::GameObject* canvas, modes::ButtonSound* click);

}  // namespace scenes::careerstart
