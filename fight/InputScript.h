#pragma once
// Each fighter's animation-event hub. Input or the computer only writes "Attack"; the strike
// clip then calls AttackFunction with the strike's AttackId, which arms one hitbox, pays the
// stamina cost, loads the damage into the defender's health model and picks the defender's
// reaction. The clips' other events end strikes, reactions, blocks and knockouts, try a
// dodge, ask the computer to block and play sounds.
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/render/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace fight {

class AICombat;
class Controller;
class HealthScript;
class HitScript;
class LookAtScript;

class InputScript : public engine::Behaviour {
  public:
    InputScript();

    int RoundHits = 0;
    engine::Handle<engine::GameObject> GroundBtnGO1;
    engine::Handle<engine::GameObject> GroundBtnGO2;
    engine::Handle<engine::GameObject> GroundBtnGO3;
    engine::Handle<fight::HitScript> MyRightHand;
    engine::Handle<fight::HitScript> MyLeftHand;
    engine::Handle<fight::HitScript> MyRightLegLow;
    engine::Handle<fight::HitScript> MyLeftLegLow;
    engine::Handle<engine::Animator> PlayerAnimator;
    float BlockChanceF = 0;
    std::vector<int> HardKickList;
    int TotalBlocks = 0;
    int TotalKicks = 0;
    int TotalPunches = 0;
    int TotalPunchesStarted = 0;
    int TotalKicksStarted = 0;
    engine::Handle<engine::AudioClip> GroundKOSound;
    engine::Handle<engine::GameObject> KnockDownSoundGO;
    // Percent chance to dodge a punch of the player's fighter (see SendDodge).
    float DodgeChance = 0;
    // Damage per AttackId (index 0 to 149), negative numbers.
    std::vector<float> AttackListDmg;
    bool NoPunchesKnockedOn = false;
    // Own facing component (its Distance is the fighters' distance).
    engine::Handle<fight::LookAtScript> LookAtScript;
    engine::Handle<engine::AudioClip> KorvashPunchClip;
    engine::Handle<engine::AudioClip> KorvashKick1Clip;
    engine::Handle<engine::AudioClip> KorvashKick2Clip;
    bool KorvashBool = false;
    bool YouCanCounterBool = false;
    bool AI_Bool = false;
    // The computer's combat component (the player's fighter asks it to block).
    engine::Handle<fight::AICombat> AI_CombatScript;
    engine::Handle<engine::Animator> OtherPlayerAnimC;
    bool HittedEnemyBool = false;
    bool NoEventBool = false;
    // The opponent's health model: the defender of this fighter's strikes.
    engine::Handle<fight::HealthScript> HealthScript;
    engine::Handle<engine::GameObject> SuperPunchBtn1;
    engine::Handle<engine::GameObject> SuperPunchBtn2;
    engine::Handle<engine::GameObject> SuperPunchBtn3;
    int SuperPunchAvaibleCounter = 0;
    std::vector<int> SuperPunchesF;
    int SuperPunchCounter = 0;
    engine::Handle<fight::Controller> ControllerScript;
    int SuperBtn1Counter = 0;
    int SuperBtn1Int = 0;
    int SuperBtn2Int = 0;
    int SuperBtn3Int = 0;
    int Check_Activ_PunchesInt = 0;
    int Punch_ID1 = 0;
    int Punch_ID2 = 0;
    int Punch_ID3 = 0;
    int SuperKicksAvaibleCounter = 0;
    std::vector<int> SuperKicksF;
    int SuperKicksCounter = 0;
    int Check_Activ_KicksInt = 0;
    int Kick_ID1 = 0;
    int Kick_ID2 = 0;
    int Kick_ID3 = 0;
    engine::Handle<engine::AudioClip> PunchSound1;
    engine::Handle<engine::AudioClip> PunchSound2;
    engine::Handle<engine::AudioClip> KickSound1;
    engine::Handle<engine::AudioClip> KickSound2;
    // PassivCode picked by the last AttackFunction, applied when the hit lands.
    int AttackInt_Passiv = 0;

    void Awake() override;
    // Every physics step: the computer's strike cancel, then the special buttons' refresh.
    void FixedUpdate() override;

    // --- clip events -----------------------------------------------------------------
    void AttackFunction(int AttackInt);
    void PassivFunction();
    void GotHitted2();
    void SendDodge(int DodgeInt);
    void CancledDodge();
    void CheckDistance(float neededDistance);
    void EndOfAttack();
    void EndOfHitTrigger();
    void EndOfPassiv();
    void EndOfBlock();
    void EndOFKO();
    void EndingEnd();
    void IdleEnd();
    void EndOfEtnry();
    void EndOfMovement();
    void BlockBreaker();
    void HardBreakFalse();
    void YouCanCounter();
    void HeadBlockBool();
    void BodyBlockBool();
    void KnockDown_SoundF();
    void KorvashPunchSound();
    void KorvashKickSound_Smal();
    void KorvashKickSound_Big();
    // Empty operations (the match calls ResetInputScript when it stops the fight).
    void ResetInputScript();
    void CheckGeneration();

    // --- special buttons (the player's) -------------------------------------------------
    // Press handlers of special buttons 1 to 3: run what the button's code offers, then clear
    // the code and hide the button.
    void SuperBtn1();
    void SuperBtn2();
    void SuperBtn3();
    // Throw the super strike stored for button 1, 2 or 3 (any other number sets nothing).
    void SuperPunchesFunc(int btnPressed);
    void SuperHardKicksFunc(int BtnPressed);
    // Kick 15 at once; hides special button 3 and keeps its code.
    void HighKick();
    // Every physics step (player only): strike buttons grey and disabled unless the fighter
    // is free to strike; grapple buttons are left to the Controller.
    void RefreshSpecialButtons();

    static void Reflect(engine::ClassBuilder<InputScript>& c);

  private:
    void disarm(fight::HitScript* hitbox, bool hideObject);
    void playOwn(engine::AudioClip* clip);
    fight::HealthScript* ownHealth() const;
    fight::InputScript* opponentInput() const;
    void pressSpecial(int k);
    void superStrike(int k, const std::vector<int>& list, int id1, int id2, int id3);
    // The special buttons' parts, looked up every physics step.
    engine::KeptComponent<engine::Image> superImages_[3];
    engine::KeptComponent<engine::Button> superButtons_[3];
};

}  // namespace fight
