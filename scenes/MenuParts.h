#pragma once
// Parts the menu scenes share: objects, canvas widgets, the loader with its input blocker and
// loading screen, the click sound and the menu music. Builders call these while their scene
// is being built.
#include <string>

#include "platform/math/Math.h"

namespace engine {
class AudioClip;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace modes {
class ButtonSound;
class LoadLevel;
}  // namespace modes

namespace scenes::menu {

engine::GameObject* make(const std::string& name, engine::GameObject* parent = nullptr,
                         bool active = true);
// A UI object with a rectangle at `pos` (from the parent's centre) of `size`.
engine::GameObject* ui(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                       engine::Vector2 size, bool active = true);
// A UI object stretched over its parent.
engine::GameObject* fullScreen(const std::string& name, engine::GameObject* parent,
                               bool active = true);
engine::Text* text(const std::string& name, engine::GameObject* parent, const std::string& content,
                   engine::Vector2 pos, engine::Vector2 size = {400, 60}, int fontSize = 36);
// A button with an image and a centred label "Label".
engine::Button* button(const std::string& name, engine::GameObject* parent,
                       const std::string& label, engine::Vector2 pos,
                       engine::Vector2 size = {420, 110});
// "Main Camera" with the listener.
engine::GameObject* mainCamera();
// The root canvas "Canvas", scaled from 1920 x 1080.
engine::GameObject* canvas();
engine::AudioClip* menuSound(const std::string& name);

// The loading screen "LoadingScreen" (full screen, switched off unless `shown`): a dark
// backdrop, the text "加载中", and three arrows "Arrow1".."Arrow3" that the LoadingScreen
// component fills one by one.
engine::GameObject* loadingScreen(engine::GameObject* canvas, bool shown);
// The full-screen, see-through input blocker "UIBlocker", switched off.
engine::GameObject* inputBlocker(engine::GameObject* canvas);

// The object "LevelLoader" with an audio source, a LoadLevel wired to a new input blocker and
// loading screen on `canvas`.
modes::LoadLevel* levelLoader(engine::GameObject* canvas, bool delay);
// The object "ButtonSound": an audio source and the click player with the menu's click clip.
modes::ButtonSound* buttonSound();
// The object "MusicBetweenScenes": the menu music on (a music scene) or off.
void menuMusic(bool musicScene);

}  // namespace scenes::menu
