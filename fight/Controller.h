#pragma once
// The player's command layer on the GameLogic object. Punch commands pick the hand
// (alternating left and right) and write the strike's AttackId into "Attack"; the strike
// clip's events do the rest. Every frame it greys out special buttons that offer a grapple
// the fighters cannot start, stops a forward step at close range, reads the punch buttons
// "1" to "5" and the development shortcuts. It also holds the direction hold buttons, the
// dodge window, the hitbox switches and the grapple starters.
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/core/Transform.h"

namespace fight {
class FightCamera;
}
namespace engine {
class Button;
class Image;
}  // namespace engine

namespace fight {

class CornerMiniGame;
class HealthScript;
class LookAtScript;
class MidPosition;
class TouchScript;

class Controller : public engine::Behaviour {
  public:
    engine::Handle<engine::Animator> PlayerAnimator;
    engine::Handle<fight::TouchScript> touchscript;
    engine::Handle<engine::GameObject> JoyStickGO;
    engine::Handle<fight::HealthScript> MyHealthScript;
    bool LastPunchLeftBool = false;
    bool NoPunchesKnockedOn = false;
    engine::Handle<engine::Animator> OtherPlayerAnimC;
    engine::Handle<fight::CornerMiniGame> MiniGameBorderScript;
    engine::Handle<fight::MidPosition> MidPositionScript;
    engine::Handle<fight::FightCamera> CamScript;
    std::vector<engine::Handle<engine::GameObject>> Player1Collider;
    std::vector<engine::Handle<engine::GameObject>> Player2Collider;
    int GroundTakeDown_Counter = 0;
    std::vector<int> TakeDownList;
    engine::Handle<fight::FightCamera> camScript;
    bool ClinchPosFixBool = false;
    engine::Handle<engine::Transform> ClinchStayPos;
    engine::Handle<engine::GameObject> GroundBtnGO1;
    engine::Handle<engine::GameObject> GroundBtnGO2;
    engine::Handle<engine::GameObject> GroundBtnGO3;
    engine::Vector3 SmoothV;
    float SmoothF = 0;
    bool NotCloseToTheEndOfTheRound = false;

    void Update() override;

    // --- punch commands ------------------------------------------------------------
    void TapJabHead();
    void SwipeR();
    void SwipeUP();
    void TapJabBody();
    void SwipeRLow();
    void SwipeDown2();

    // --- direction hold buttons ------------------------------------------------------
    void Forward();
    void Backward();
    void Up();
    void Down();
    void ForwardEnd();
    void BackwardEnd();
    void UpEnd();
    void DownEnd();
    void SendInput2(int InputInt);
    void SendInput(int InputInt);

    // Opens the dodge window: the player's DodgeChance 100 for 0.6 s of game time.
    void DodgeActiv();
    engine::Sequence ActiveDodge();
    void ContinueTime();

    // --- hitbox switches -------------------------------------------------------------
    void ColliderOff();
    void ColliderON();

    // --- grapple starters --------------------------------------------------------------
    // No checks of their own: the buttons that call them are greyed out while a grapple
    // cannot start. GroundTakeDowns cycles through TakeDownList (fight/GrappleStarters.cpp).
    void GroundTakeDowns();
    void GroundFunction();
    void GroundFunction_ThrowDown();
    void GroundFunction_TripTakedown();
    void ClinchFunction();
    void Clinch_Knee_Kick();

    static void Reflect(engine::ClassBuilder<Controller>& c);

  private:
    void punch(const char* testedState, int leftCode, int rightCode);
    void clinchGlide();
    void specialButtonAvailability(int slot, engine::GameObject* button);
    void devShortcutsAttack();
    void devShortcutsKeys();
    void devShortcutsGround();
    void devShortcutsStepsUp();

    // Looked up every frame: the player's facing script and the special buttons' parts.
    engine::KeptComponent<fight::LookAtScript> facing_;
    engine::KeptComponent<engine::Image> buttonImages_[3];
    engine::KeptComponent<engine::Button> buttonParts_[3];
};

}  // namespace fight
