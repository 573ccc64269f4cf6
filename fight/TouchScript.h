#pragma once
// The player's touch controls, every frame while enabled: the joystick "Movement" gives
// small and big steps (and the dazed shuffle), a still joystick released gives a dodge, a
// swipe that begins on the right half of the screen gives a punch command, and the
// joystick held together with exactly one other finger gives a block.
// Screen positions are pixels from the bottom-left corner, y upwards.
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

namespace fight {

class Controller;
class HealthScript;

class TouchScript : public engine::Behaviour {
  public:
    engine::Vector2 startPosAttack;
    engine::Vector2 directionAttack;
    engine::Handle<fight::Controller> Controller;
    bool TutorialBool = false;
    engine::Handle<engine::GameObject> TutorialGO;
    float minDistanceY = 0;
    float minDistanceX = 0;
    engine::Handle<engine::Animator> PlayerAnimator;
    engine::Handle<fight::HealthScript> HealthScriptS;
    bool BlockOnce = false;
    bool No_Tutorial_Punches = false;
    bool Not_MovedJoystick = false;
    // Seconds of game time the joystick has been held.
    float DelayT = 0;
    bool No_BigSwipeBool = false;
    engine::Vector2 StartVector2;
    engine::Vector2 ScreenScaleV2;
    engine::Vector2 EndVector2;
    engine::Vector2 JoyStickPos;
    // How far the joystick knob is pushed, 0 at rest to 1 at full deflection.
    float Distance = 0;

    void Start() override;
    void Update() override;

    void ResetMovement();
    void ResetSmalMovement();
    // Classifies the swipe that just ended.
    void Punches();
    void NormalMovment();

    static void Reflect(engine::ClassBuilder<TouchScript>& c);

  private:
    void joystickSteps();
    void smallSteps(float x, float y);
    void bigSteps(float x, float y);
    void trackSwipes();
    void classify(bool gated);
    void twoFingerBlock();
    void reportTutorial(const char* method);
    bool dazed() const;
};

}  // namespace fight
