#pragma once
// "WindowDemo": a small ring scene that shows what the window draws and hears, built from the
// content's body visuals. Two dressed fighters ("Red" and "Blue") with an animator each
// (guard, jab, block keyed on their arm bones), a floor, corner posts and ropes, a crowd
// wall, floating dust (a particle system), health bars, names and a round clock, a "出拳"
// (jab) button, the "Movement" joystick, a crowd loop, the bell and punch sounds.
//
// Playing it (`mma --scene WindowDemo`): drag on the left to move Red, swipe on the right or
// press the button to jab, hold the right mouse button or space (with the stick held) to
// block. Each jab that lands shortens Blue's bar and flashes Blue's skin red.
//
// Not in the build order (index -1): the game never starts there. Tests and bench/window.cpp
// use it.
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/ClassInfo.h"
#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class GameObject;
class Material;
class RectTransform;
class Text;
}  // namespace engine

namespace window {

inline constexpr const char* kDemoScene = "WindowDemo";
// The bars' full width in canvas units.
inline constexpr float kDemoBarWidth = 452.0f;

class WindowDemoDirector : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> Red, Blue;
    engine::Handle<engine::Animator> RedAnimator;
    engine::Handle<engine::RectTransform> BlueHealth, Knob;
    engine::Handle<engine::Text> Clock;
    engine::Handle<engine::AudioSource> Sounds;
    std::shared_ptr<engine::AudioClip> PunchClip, BlockClip;
    engine::Handle<engine::Material> BlueSkin;
    float blueHealth = 1.0f;
    int jabs = 0;

    void Start() override;
    void Update() override;
    // Red jabs; Blue loses health unless Red is blocking.
    void Jab();

    static void Reflect(engine::ClassBuilder<WindowDemoDirector>& c);

  private:
    float flash_ = 0;
    std::vector<std::pair<int, engine::Vector2>> swipes_;  // finger, where it began
};

}  // namespace window
