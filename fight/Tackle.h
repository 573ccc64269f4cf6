#pragma once
// A fighter's grappling and ground fight (one on each fighter; AiBool on the computer's).
// It has no per-frame work: the fighter's clips call its events by name, the player's ground
// buttons call its strikes, submissions and reversals, the tap contest (CornerMiniGame) calls
// back with the outcome of every grapple, the ground intake (HealthScript.GetLifeGround) calls
// the escape and the reset, and the match calls the reset and the end.
//
// "Own" is the fighter that carries this component (Player1AnimC is its animator), "other" the
// opposite one. Player1GO / Player2GO, Player1SpeedF / Player2SpeedF and the idle floats name
// the player's and the computer's fighter absolutely. Every delay is scaled game time; the
// delayed steps that test StartScript::BetweenTheRoundBool do nothing when it is up as they wake.
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/render/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace fight {
class FightCamera;
}

namespace fight {

class Controller;
class CornerMiniGame;
class TouchScript;

class Tackle : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> JoyStickGO;
    // Where a reversal puts the other fighter, and where ContinueGroundIdle puts this one.
    engine::Handle<engine::Transform> EndGroundPosIdleGround;
    // The player's fighter lies at the bottom (both components hold the same value).
    bool Player1_LAY_On_Ground_Bool = false;
    engine::Handle<engine::GameObject> Passiv_Ground_Bar;  // bottom-position buttons
    engine::Handle<engine::GameObject> Activ_Ground_Bar;   // top-position buttons
    engine::Handle<engine::GameObject> GroundBarGO;        // the ground meter
    engine::Handle<engine::GameObject> AllButtonsGO;       // the stand-up attack buttons
    bool AiBool = false;                                   // the computer's copy
    engine::Handle<engine::GameObject> CornerMiniGame;     // the tap-bar object
    engine::Handle<engine::Animator> Player1AnimC;         // own animator
    engine::Handle<engine::Animator> Player2AnimC;         // the other's animator
    engine::Handle<engine::AudioSource> Player1AudioSource;
    engine::Handle<engine::AudioSource> Player2AudioSource;
    engine::Handle<engine::AudioClip> GroundSound;
    engine::Handle<engine::AudioClip> GrapSound;
    engine::Handle<engine::GameObject> Player1GO;  // the player's fighter
    engine::Handle<engine::GameObject> Player2GO;  // the computer's fighter
    float Player1_IdleFloat = 0;
    float Player2_IdleFloat = 0;
    // A hammer fist or elbow is under way: the top fighter's ordinary jab is ignored.
    bool RegularAttacksBool = false;
    // The next ground-strike event comes from a hammer fist or an elbow.
    bool SpecialGroundPunches = false;
    int HammerCounter = 0;
    int ElbowCounter = 0;
    // Top position's special buttons: elbow, hammer fist, submission.
    engine::Handle<engine::GameObject> SuperBunchBtn1;
    engine::Handle<engine::GameObject> SuperBunchBtn2;
    engine::Handle<engine::GameObject> SuperBunchBtn3;
    // Bottom position's three reversal buttons.
    engine::Handle<engine::GameObject> SuperPassivBtn1;
    engine::Handle<engine::GameObject> SuperPassivBtn2;
    engine::Handle<engine::GameObject> SuperPassivBtn3;
    engine::Handle<engine::Transform> GroundArmbarPos;
    float Player1SpeedF = 0;
    float Player2SpeedF = 0;
    int SubmissionCounter = 0;
    // One code per submission: 1 armbar, 2 kneebar, 3 guillotine.
    std::vector<int> SubmissionList;
    engine::Handle<engine::Transform> KneeBar_Start_Pos;
    // Seconds after a reset before the facing resumes (200: not again this fight).
    float RotationDelayF = 0;
    engine::Handle<engine::Transform> GuitineStartPos;
    engine::Handle<fight::FightCamera> CamScript;
    // Where this fighter lands on top after its own takedown.
    engine::Handle<engine::Transform> TackleFinalPos;
    engine::Handle<fight::TouchScript> touchscript;
    bool TutorialBool = false;
    engine::Handle<engine::GameObject> TutorialGO;
    // Impact damage of the slam, the throw-down and the trip (positive).
    std::vector<float> TakeDownDamageF = std::vector<float>(3, 0.0f);
    engine::Handle<fight::Controller> ControllerScript;
    float DamageValue2 = 0;      // the current ground strike's life change (negative)
    float MultiplyDmgValue = 0;  // minus the fighter's attack factor
    float Damage_RegularPunches = 0;
    float Damage_LeftGroundHammer = 0;
    float Damage_RightGroundHammer = 0;
    float Damage_LeftElbow = 0;
    float Damage_RightElbow = 0;
    float DelayTimeF = 0;
    // Set by the ending on both fighters: the next end or reset leaves the attack buttons
    // hidden, then clears it.
    bool GameOverBool = false;
    // Scene value: the next EndGround leaves the computer, the joystick and the hitboxes off.
    bool NotBetweenRoundBool = false;

    // --- clip events -----------------------------------------------------------------
    void RejectTacle();
    void TakeDownDamage(int TakeDownInt);
    void ActivateGroundLogic();
    void Player1GroundAttack(int PassivInt);
    void EndOFGroundSpecial();
    void SubmissionEndOF();
    void EndRegularAttack();
    void EndGroundPunch();
    void PlayGroundSound();
    void PlayGrapSound();
    void MoreIntensityBlock();
    void LessIntensityBlock();
    void ContinueGroundIdle();
    void DelayShoBorder();
    void ActivateRest();
    void ActivateColliders();
    void ActivatePhyisics();
    void StartFirstCorrectioN();
    void CorrectyMyPosB();
    void ExtraDelayEndGround();
    void SendHealthScriptPassiv();
    void FixTacklePosition();

    // --- the player's ground buttons ---------------------------------------------------
    void RegularAttacks();
    void ElbowGround();
    void HammerSlamGroundF();
    void RandomSubmission();
    void Submission2(int BtnInt);  // reversal from the bottom (0 from the computer)

    // --- called by the tap contest, the intake and the match -----------------------------
    void ContinueGround();
    void ContinueGroundDelay();
    void Correcty_MY_POSITION();
    void EndGroundDelay(float DelayT);
    void EndGround();
    void DeactivateGround();
    void GetOutOfGround_FromTop();
    void Submission1();  // armbar
    void Submission5();  // kneebar
    void Submission4();  // guillotine
    void Submission3();  // the special sequence

    // --- timed steps ---------------------------------------------------------------------
    engine::Sequence StartCornerMiniGameWithDelay(float DelayT);
    engine::Sequence ExtraDelay();
    engine::Sequence RotationDelay(float TimeF);
    engine::Sequence GetOutDelay();
    engine::Sequence DelayShowGroundBorder();
    engine::Sequence ContinueGroundDelayF();
    engine::Sequence DelayCamGround(float DelayTimerF);
    engine::Sequence DelayGroundEnd(float DelayTime);
    engine::Sequence delayCorrect();

    static void Reflect(engine::ClassBuilder<Tackle>& c);

  private:
    struct Hold;  // one submission's set-up

    // Sets DamageValue2 from the own layer-4 state (kept when none matches).
    void CheckDamageValue();
    engine::GameObject* ownFighter() const;
    engine::GameObject* otherFighter() const;
    engine::Animator* userAnimator() const;
    engine::Animator* computerAnimator() const;
    bool onTop() const;
    fight::CornerMiniGame* tapContest() const;
    void bothAnimators(float speed);
    void bothInt(const char* name, int value);
    void bothBool(const char* name, bool value);
    void ownSpeeds();
    void cameraGroundFlagsOff();
    void lookAtsOn();
    void resetGroundButtons();
    void reinitialiseAnimators();
    void tellTutorial(const char* method);
    void specialStrike(int& counter, const char* right, const char* left,
                       const engine::Handle<engine::GameObject>& button);
    void hold(const Hold& h);
};

}  // namespace fight
