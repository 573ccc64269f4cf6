#pragma once
// The computer's hands: every 5th frame it rolls for a grapple, takes its ground or
// stand-up decision (a strike by distance band and a random number, three-strike combos,
// super moves) and holds or drops a block raised against the player's strikes. Everything
// it does is a parameter written into the computer's animator.
//
// Time base: each turn (every 5th frame) the timers advance by 5 x the frame's game time.
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"

namespace fight {
class FightCamera;
}

namespace fight {

class AIMovement;
class Controller;
class CornerMiniGame;
class HealthScript;
class InputScript;
class LookAtScript;
class MidPosition;
class Tackle;
class TouchScript;

class AICombat : public engine::Behaviour {
  public:
    bool NoEventBool = false;
    bool AI_IsON_TOP_Ground_Bool = false;
    engine::Handle<engine::Animator> AI_Animator;
    int RandomAttack = 0;
    engine::Handle<fight::TouchScript> touchscript;
    engine::Handle<engine::GameObject> JoyStickGO;
    bool TutorialBool = false;
    engine::Vector3 Dir;
    engine::Handle<fight::InputScript> AI_Inputscript;
    engine::Handle<fight::Tackle> TackleScript;
    engine::Handle<fight::HealthScript> AI_HealthScript;
    engine::Handle<fight::LookAtScript> playerLookAtScript;
    engine::Handle<fight::LookAtScript> AI_LoockAtScript;
    engine::Handle<fight::HealthScript> player1HealthScript;
    int SpecialAttackPunches = 0;
    int Submission_ON_TopCounter = 0;
    bool GroundBool2 = false;
    std::vector<int> SuperPunchesF;
    int SuperPunchesCounter = 0;
    std::vector<int> SuperKicksF;
    int SuperKicksCounter = 0;
    bool LastPunchLeftBool = false;
    bool NoMoreAttack = false;
    float AttackTimer = 0;
    engine::Handle<fight::AIMovement> AIMovement;
    engine::Handle<engine::Animator> Player1Animator;
    // Seconds taken off the attack intervals.
    float MoreAgressivF = 0;
    bool BlockingBool = false;
    float BlockTimer = 0;
    // Percent chance (0 to 100) to raise a block against a player strike.
    float Blockchance = 0;
    bool NoAttacksAIBool2 = false;
    float GroundTimerF = 0;
    bool GroundStartedBool = false;
    // Percent chance of a grapple attempt per grapple roll.
    float RandomGroundF = 0;
    bool DeactivateGroundForNow = false;
    int ClinchTwice = 0;
    int NO_Clinch_Counter = 0;
    int notEveryFrame = 0;
    int NoTMoreThenOneClinchEvent = 0;
    float RandomBlockChanceTimer = 0;
    engine::Handle<fight::FightCamera> CamScript;
    float Player1SpeedF = 0;
    float Player2SpeedF = 0;
    engine::Handle<fight::Controller> ControllerPlayer1;
    engine::Handle<fight::MidPosition> MidPositionScript;
    int GroundTakeDown_Counter = 0;
    std::vector<int> TakeDownList;
    engine::Handle<fight::CornerMiniGame> MiniGameBorderScript;
    bool ClinchPosFixBool = false;
    engine::Handle<engine::Transform> ClinchStayPos;
    bool NotCloseToTheEndOfTheRound = false;

    void Start() override;
    void Update() override;

    // --- strike pickers and commands ---------------------------------------------------
    void CombatAI3();
    void CombatAI();
    void TapJabHead();
    void SwipeR();
    void SwipeUP();
    void TapJabBody();
    void SwipeRLow();
    void SwipeDown();
    void RandomSuperHit();
    void RandomSuperKick();
    // Three-strike combos: the opening strike is thrown by the caller; these wait 0.25 s,
    // throw the second strike, wait 0.5 s and throw a random third one.
    engine::Sequence DoubleAttackAI();
    engine::Sequence DoubleAttackAI2();
    engine::Sequence DoubleAttackAI3();
    // Block roll against a player strike (its argument does not change the outcome).
    void RandomBlock(bool HeadBlockBool);

    // Ready to strike (readiness of the stand-up decision and the combos).
    bool ReadyToStrike() const;

    // --- grapple and ground calls ------------------------------------------------------
    // The starters check their own entry conditions (distance, ring centre, a running grapple)
    // and do nothing when they fail (fight/GrappleStarters.cpp). ON_GroundAI is one ground
    // decision, RandomSubmissionEvent the choice of a hold (fight/AICombatGround.cpp).
    void GroundTakeDowns();
    void GroundFunction();
    void GroundFunction_ThrowDown();
    void ClinchFunction();
    void Clinch_Knee_Kick();
    void ON_GroundAI();
    void RandomSubmissionEvent();

    static void Reflect(engine::ClassBuilder<AICombat>& c);

  private:
    void grappleRoll(float dt);
    void groundTurn(float dt);
    void standUpDecision(float dt);
    void blockHold(float dt);
    void strike(const char* testedState, int leftCode, int rightCode);
    // A picker row's command and combo (the enums of the pickers' tables, as ints).
    void run(int command, int comboKind);
    engine::Sequence combo(int second);
    float distance() const;
    bool layerIs(engine::Animator* animator, int layer, const char* state) const;
    bool layerIs(engine::Animator* animator, int layer, int state) const;  // a state id
};

}  // namespace fight
