/*
 * Turns touch input into fighter movement, attacks and a two-finger block, chiefly by setting
 * animator parameters and calling the fight Controller. Each Update reads the virtual joystick
 * first and sets step flags from its direction and distance; swipes and the block follow unless
 * No_Tutorial_Punches is set. A touch is recorded from Began to Ended, and only on Ended is it
 * classified as a hook, uppercut, body punch or jab. Energy from HealthScript decides whether big
 * steps and attacks are available. In tutorial mode, chosen gestures are also reported by method
 * name to the tutorial object.
 */
#include "fight/TouchScript.h"

#include <cmath>

#include "fight/AnimatorIds.h"
#include "fight/Controller.h"
#include "fight/HealthScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/device/Screen.h"
#include "platform/ui/Input.h"
#include "platform/ui/VirtualJoystick.h"

namespace fight {

namespace {

// These three wrappers tolerate an empty animator handle. A missing animator counts as being in no
// state, which keeps the gated attack pass and the block closed.
bool inState(engine::Animator* a, int layer, int state) { return a && a->IsInState(layer, state); }

void setBool(engine::Animator* a, int id, bool value) {
    if (a) a->SetBool(id, value);
}

void setInt(engine::Animator* a, int id, int value) {
    if (a) a->SetInteger(id, value);
}

}  // namespace

// Both thresholds come from the screen height, so a swipe needs the same travel on either axis: 54
// pixels on a screen 1080 high. They are taken once, whereas classify reads the screen size for
// each gesture.
void TouchScript::Start() {
    Controller = getComponent<fight::Controller>();
    float h = static_cast<float>(engine::Screen::height());
    minDistanceY = h / 20.0f;
    minDistanceX = h / 20.0f;
}

bool TouchScript::dazed() const {
    fight::Controller* c = Controller.get();
    return c && c->NoPunchesKnockedOn;
}

void TouchScript::reportTutorial(const char* method) {
    engine::GameObject* tutorial = TutorialGO.get();
    if (!tutorial) return;
    // The tutorial's receivers are reached by name on the tutorial object.
    if (engine::Component* lessons = tutorial->getComponent("TutorialScript"))
        engine::Engine::current().callMethod(*lessons, method, {});
}

void TouchScript::Update() {
    joystickSteps();
    if (!No_Tutorial_Punches) {
        trackSwipes();
        twoFingerBlock();
    }
}

void TouchScript::ResetMovement() {
    engine::Animator* a = PlayerAnimator.get();
    if (!a) return;
    for (int flag : {anim::kStepForward, anim::kStepBackward, anim::kStepRight, anim::kStepLeft,
                     anim::kBigStepForward, anim::kBigStepBackward, anim::kBigStepRight,
                     anim::kBigStepLeft, anim::kInjured})
        a->SetBool(flag, false);
}

// Leaves the four big-step flags alone, so a big step under way is not interrupted while the small
// flags are rebuilt each frame.
void TouchScript::ResetSmalMovement() {
    engine::Animator* a = PlayerAnimator.get();
    if (!a) return;
    for (int flag : {anim::kStepForward, anim::kStepBackward, anim::kStepRight, anim::kStepLeft,
                     anim::kInjured})
        a->SetBool(flag, false);
}

void TouchScript::NormalMovment() {}

void TouchScript::joystickSteps() {
    engine::VirtualJoystick* stick = engine::VirtualJoystick::Get("Movement");
    engine::Vector2 raw = stick ? stick->position() : engine::Vector2(0, 0);
    // Only the direction is kept here, since Distance carries the deflection: (0.3, 0.4) becomes
    // (0.6, 0.8). The small cutoff avoids dividing by zero for a centred stick.
    JoyStickPos = raw.magnitude() < 0.00001f ? engine::Vector2(0, 0) : raw.normalized();
    Distance = stick ? stick->distance() : 0.0f;
    engine::Animator* a = PlayerAnimator.get();
    float x = JoyStickPos.x;
    float y = JoyStickPos.y;

    if (!stick || !stick->isHeld()) {
        DelayT = 0;
        ResetMovement();
        // A stick held past 0.2 s at zero distance and then let go counts as a dodge. Clearing the
        // flag makes it fire once per hold rather than on every released frame.
        if (Not_MovedJoystick) {
            if (fight::Controller* c = Controller.get()) c->DodgeActiv();
            Not_MovedJoystick = false;
        }
    } else {
        DelayT += engine::Time::deltaTime();
        // Inside 0.65 a step waits until the stick has been held for over 0.2 s, so a brief touch
        // moves nobody. The outer range below has no such wait.
        if (DelayT > 0.2f && Distance < 0.65f) {
            ResetMovement();
            smallSteps(x, y);
            Not_MovedJoystick = Distance == 0.0f;
            if (a) a->SetLayerWeight(3, 0.5f);
        }
        if (Distance >= 0.65f) {
            ResetSmalMovement();
            if (a) a->SetLayerWeight(3, 0.5f);
            fight::HealthScript* health = HealthScriptS.get();
            // Big steps need more than 30 energy and no tired flag. Without a HealthScript this is
            // false and the fighter takes small steps even at full deflection.
            bool fresh = health && health->energy > 30 && !(a && a->GetBool(anim::kTiredBool2));
            if (fresh)
                bigSteps(x, y);
            else
                smallSteps(x, y);
        }
    }
    // Has to come after the resets above, because both of them clear kInjured. It also applies
    // with the stick released.
    if (dazed()) {
        setInt(a, anim::kIdleInt, 0);
        setBool(a, anim::kInjured, true);
    }
}

void TouchScript::smallSteps(float x, float y) {
    engine::Animator* a = PlayerAnimator.get();
    bool moved = Distance > 0;
    // The ranges of neighbouring directions overlap, so a diagonal sets two flags: (0.707, 0.707)
    // gives forward and left together.
    if (x > 0.65f && y > -0.75f && y < 0.75f && moved) {
        setInt(a, anim::kIdleInt, 0);
        setBool(a, anim::kStepForward, true);
    }
    if (x < -0.65f && y > -0.75f && y < 0.75f && moved) {
        setInt(a, anim::kIdleInt, 0);
        setBool(a, dazed() ? anim::kInjured : anim::kStepBackward, true);
    }
    if (y < -0.65f && x > -0.75f && x < 0.75f && moved) {
        setInt(a, anim::kIdleInt, 0);
        setBool(a, anim::kStepRight, true);
    }
    if (y > 0.65f && x > -0.75f && x < 0.75f && moved) {
        setInt(a, anim::kIdleInt, 0);
        setBool(a, anim::kStepLeft, true);
    }
}

void TouchScript::bigSteps(float x, float y) {
    engine::Animator* a = PlayerAnimator.get();
    bool tutorial = TutorialBool;
    // The tutorial ignores the daze. Outside it, a dazed fighter gets no forward step, the injured
    // flag instead of a backward one, and a small step to the right.
    bool daze = !tutorial && dazed();
    auto tutorialStep = [&](int small, int big) {
        setInt(a, anim::kIdleInt, 0);
        setBool(a, No_BigSwipeBool ? small : big, true);
    };
    // Narrower than the other directions: with |y| under 0.45, x must be below about -0.89. A
    // backward-left diagonal therefore sets only the left flag.
    if (x < -0.65f && y > -0.45f && y < 0.45f) {
        if (tutorial) {
            tutorialStep(anim::kStepBackward, anim::kBigStepBackward);
            // Sent on every frame the stick stays in this range. The strings are looked up as
            // method names, so their spelling must match the receiver's.
            reportTutorial(No_BigSwipeBool ? "RecieveResult_Moevemnt_Backward_1"
                                           : "RecieveResult_Moevemnt_Backward_1_BIG");
        } else if (daze) {
            setInt(a, anim::kIdleInt, 0);
            setBool(a, anim::kInjured, true);
        } else {
            setBool(a, anim::kBigStepBackward, true);
        }
    }
    if (x > 0.65f && y > -0.75f && y < 0.75f) {
        if (tutorial)
            tutorialStep(anim::kStepForward, anim::kBigStepForward);
        else if (!daze)
            setBool(a, anim::kBigStepForward, true);
    }
    if (y < -0.65f && x > -0.75f && x < 0.75f) {
        if (tutorial) {
            tutorialStep(anim::kStepRight, anim::kBigStepRight);
        } else if (daze) {
            setInt(a, anim::kIdleInt, 0);
            setBool(a, anim::kStepRight, true);
        } else {
            setBool(a, anim::kBigStepRight, true);
        }
    }
    if (y > 0.65f && x > -0.75f && x < 0.75f) {
        if (tutorial)
            tutorialStep(anim::kStepLeft, anim::kBigStepLeft);
        else
            setBool(a, anim::kBigStepLeft, true);
    }
}

void TouchScript::trackSwipes() {
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        engine::Touch touch = engine::Input::GetTouch(i);
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                EndVector2 = engine::Vector2(0, 0);
                directionAttack = engine::Vector2(0, 0);
                ScreenScaleV2 = touch.position;
                StartVector2 = touch.position;
                startPosAttack = touch.position;
                break;
            case engine::TouchPhase::Moved:
                ScreenScaleV2 = touch.position;
                break;
            case engine::TouchPhase::Ended: {
                // Travel is measured to the last Moved position. A tap that never moved still has
                // its start position there, giving zero travel and a zero direction.
                EndVector2 = ScreenScaleV2 - StartVector2;
                directionAttack = EndVector2.magnitude() > 0.00001f ? EndVector2.normalized()
                                                                    : engine::Vector2(0, 0);
                // The sign is dropped only after the direction is taken, since classify needs a
                // signed direction but an absolute length. A drag from (1200, 500) to (1210, 350)
                // gives direction (0.07, -1.0) and lengths (10, 150), a downward swipe.
                EndVector2 = engine::Vector2(std::fabs(EndVector2.x), std::fabs(EndVector2.y));
                Punches();
                break;
            }
            default:
                break;
        }
    }
}

void TouchScript::Punches() {
    classify(true);
    // The tutorial pass skips the animator gate, so a gesture counts even while layer 5 or 2 is
    // busy.
    if (TutorialBool) classify(false);
}

void TouchScript::classify(bool gated) {
    engine::Animator* a = PlayerAnimator.get();
    if (gated && !(inState(a, 5, anim::kNoBlock) && inState(a, 2, anim::kNewState))) return;
    float w = static_cast<float>(engine::Screen::width());
    float h = static_cast<float>(engine::Screen::height());
    const engine::Vector2 p = startPosAttack;
    // The right half above the lowest 27.5 %: lower and left edges inside, upper and right not.
    float left = w / 2, bottom = 0.275f * h;
    // Only the starting point is tested, so a swipe may leave the area. At 1920 by 1080 it must
    // begin at x 960 or more and y 297 or more.
    bool inArea = p.x >= left && p.x < left + w / 2 && p.y >= bottom && p.y < bottom + 0.725f * h;
    if (!inArea) return;
    const engine::Vector2 d = directionAttack;
    const engine::Vector2 e = EndVector2;
    fight::HealthScript* health = HealthScriptS.get();
    bool stamina = health && health->energy > 20;
    fight::Controller* c = Controller.get();
    // The lesson is reported even when energy is 20 or less and the command is withheld.
    auto issue = [&](void (fight::Controller::*command)(), const char* lesson) {
        if (stamina && c) (c->*command)();
        if (TutorialBool) reportTutorial(lesson);
    };
    // At most one of the four tests passes. The 0.64 limit is the tighter one: it forces the main
    // component above about 0.77, so swipes near 45 degrees match nothing, nor do long leftward
    // ones.
    if (d.x > 0.65f && d.y > -0.64f && d.y < 0.64f && e.x > minDistanceX)
        issue(&fight::Controller::SwipeR, "TutorialHooks");
    if (d.y > 0.65f && d.x > -0.64f && d.x < 0.64f && e.y > minDistanceY)
        issue(&fight::Controller::SwipeUP, "Tutorial_UpperCut");
    if (d.y < -0.65f && d.x > -0.64f && d.x < 0.64f && e.y > minDistanceY)
        issue(&fight::Controller::SwipeDown2, "TutorialBodyPunches");
    // Direction is ignored here; travel must be under the threshold on both axes.
    if (e.y < minDistanceY && e.x < minDistanceX)
        issue(&fight::Controller::TapJabHead, "Tutorial_Jab");
}

void TouchScript::twoFingerBlock() {
    engine::Animator* a = PlayerAnimator.get();
    engine::VirtualJoystick* stick = engine::VirtualJoystick::Get("Movement");
    // Exactly two touches are required, so a third finger ends the block just as lifting one does.
    bool holds = stick && stick->isHeld() && engine::Input::touchCount() == 2 &&
                 inState(a, 1, anim::kNoAttack) && inState(a, 4, anim::kNewState);
    if (holds) {
        // The flag is raised once per hold. If something else clears it meanwhile, it is not
        // raised again until the hold is broken.
        if (!BlockOnce) {
            setBool(a, anim::kBlockUp, true);
            BlockOnce = true;
        }
        return;
    }
    // Runs on every frame without a hold, so BlockCounter stays at zero until the next block
    // begins.
    BlockOnce = false;
    setBool(a, anim::kBlockUp, false);
    if (fight::HealthScript* health = HealthScriptS.get()) health->BlockCounter = 0;
}

void TouchScript::Reflect(engine::ClassBuilder<TouchScript>& c) {
    c.method("ResetMovement", &TouchScript::ResetMovement)
        .method("ResetSmalMovement", &TouchScript::ResetSmalMovement)
        .method("Punches", &TouchScript::Punches)
        .method("NormalMovment", &TouchScript::NormalMovment);
    // PlayerAnimator, HealthScriptS and TutorialGO are not assigned by any method here and must be
    // supplied from outside. The strings are the names used for lookup, so renaming a member does
    // not change them.
    c.field("startPosAttack", &TouchScript::startPosAttack)
        .field("directionAttack", &TouchScript::directionAttack)
        .field("Controller", &TouchScript::Controller)
        .field("TutorialBool", &TouchScript::TutorialBool)
        .field("TutorialGO", &TouchScript::TutorialGO)
        .field("minDistanceY", &TouchScript::minDistanceY)
        .field("minDistanceX", &TouchScript::minDistanceX)
        .field("PlayerAnimator", &TouchScript::PlayerAnimator)
        .field("HealthScriptS", &TouchScript::HealthScriptS)
        .field("BlockOnce", &TouchScript::BlockOnce)
        .field("No_Tutorial_Punches", &TouchScript::No_Tutorial_Punches)
        .field("Not_MovedJoystick", &TouchScript::Not_MovedJoystick)
        .field("DelayT", &TouchScript::DelayT)
        .field("No_BigSwipeBool", &TouchScript::No_BigSwipeBool)
        .field("StartVector2", &TouchScript::StartVector2)
        .field("ScreenScaleV2", &TouchScript::ScreenScaleV2)
        .field("EndVector2", &TouchScript::EndVector2)
        .field("JoyStickPos", &TouchScript::JoyStickPos)
        .field("Distance", &TouchScript::Distance);
}

ENGINE_REGISTER(TouchScript);

}  // namespace fight
