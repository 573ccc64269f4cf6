/*
 * Runs the ground phase of the fight, from the takedown through strikes and holds back to
 * standing. ActivateGroundLogic freezes both bodies, swaps the stand-up controls for the ground
 * bar and records who is on top. The buttons then start strikes and holds through animator
 * parameters, and clip events call back here to deal the damage. Holds lead to the tap contest,
 * after which ContinueGround resumes the phase, or EndGround or DeactivateGround closes it. Both
 * fighters can carry this component; AiBool tells whose it is, and the two copies must agree on
 * who lies at the bottom.
 */
#include "fight/Tackle.h"

#include <array>

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/Controller.h"
#include "fight/CornerMiniGame.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/LookAtScript.h"
#include "fight/TouchScript.h"
#include "fight/FightCamera.h"
#include "fight/FightRounds.h"
#include "platform/physics/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Sequence.h"
#include "platform/ui/VirtualJoystick.h"

namespace fight {

namespace {

// Heights of a fighter's origin on the ground and standing, 0.037 apart. EndGroundDelay and
// DeactivateGround write the second one to lift both fighters again.
constexpr float kGroundHeight = 0.973f;
constexpr float kStandHeight = 1.01f;

// Gives null for a null object, so lookups can be chained inside an if. The other helpers here
// accept a missing object or animator in the same way and then do nothing or return false.
template <class T>
T* on(engine::GameObject* go) {
    return go ? go->getComponent<T>() : nullptr;
}

void show(const engine::Handle<engine::GameObject>& go, bool visible) {
    if (engine::GameObject* g = go.get()) g->setActive(visible);
}

// A flag shared by the whole match. Sequences read it after their wait, because the round may have
// ended in the meantime.
bool betweenRounds() { return fight::FightRounds::BetweenTheRoundBool; }

bool layer4Is(engine::Animator* a, const char* state) { return a && a->IsInState(4, state); }

bool layer4In(engine::Animator* a, std::initializer_list<const char*> states) {
    for (const char* s : states)
        if (layer4Is(a, s)) return true;
    return false;
}

void setInt(engine::Animator* a, const char* name, int value) {
    if (a) a->SetInteger(name, value);
}
void trigger(engine::Animator* a, const char* name) {
    if (a) a->SetTrigger(name);
}
void setSpeed(engine::Animator* a, float speed) {
    if (a) a->setSpeed(speed);
}
void setLayerWeight(engine::Animator* a, int layer, float weight) {
    if (a) a->SetLayerWeight(layer, weight);
}

// Changes y alone, so the fighter keeps its place on the mat.
void setHeight(engine::GameObject* go, float y) {
    if (!go) return;
    engine::Vector3 p = go->transform()->position();
    p.y = y;
    go->transform()->setPosition(p);
}

// Pitch and roll to 0, the yaw kept.
void upright(engine::GameObject* go) {
    if (!go) return;
    engine::Vector3 e = go->transform()->eulerAngles();
    go->transform()->setRotation(engine::Quaternion::Euler(0, e.y, 0));
}

// Leaves the object where it is when either side is missing. Without withRotation it takes the
// spot's position and keeps its own facing.
void placeAt(engine::GameObject* go, engine::Transform* spot, bool withRotation) {
    if (!go || !spot) return;
    go->transform()->setPosition(spot->position());
    if (withRotation) go->transform()->setRotation(spot->rotation());
}

void capsuleTrigger(engine::GameObject* go, bool isTrigger) {
    if (auto* c = on<engine::CapsuleCollider>(go)) c->isTrigger = isTrigger;
}

// Takes the body out of the simulation, so that the fighter stays where the code and the clips put
// it. standUpPhysics has to reverse the three settings together.
void groundPhysics(engine::GameObject* go) {
    if (auto* b = on<engine::Rigidbody>(go)) {
        b->useGravity = false;
        b->isKinematic = true;
        b->constraints = engine::RigidbodyConstraints::FreezeAll;
    }
}

void standUpPhysics(engine::GameObject* go) {
    if (auto* b = on<engine::Rigidbody>(go)) {
        b->useGravity = true;
        b->isKinematic = false;
        // Rotation stays frozen when standing, so that a push cannot tip the capsule over;
        // position is free again.
        b->constraints = engine::RigidbodyConstraints::FreezeRotation;
    }
}

void constrain(engine::GameObject* go, engine::RigidbodyConstraints c) {
    if (auto* b = on<engine::Rigidbody>(go)) b->constraints = c;
}

void resetJoystick() {
    if (engine::VirtualJoystick* stick = engine::VirtualJoystick::Get("Movement")) stick->Reset();
}

}  // namespace

// What distinguishes one hold from another, so that hold() can run the same steps for each. The
// pointers to members name which camera flag and which contest flag to raise. The attacker and
// defender names must be both set or both null, since hold() tests the attacker's alone.
struct Tackle::Hold {
    bool fight::FightCamera::*cameraFlag;  // null: none
    int eventInt;                           // the contest's SubmissionEventInt; 0: unchanged
    const char* attacker;                   // null: "SubmissionInt" 5 / 6 instead of triggers
    const char* defender;
    // May be null, in which case the fighter is not moved.
    engine::Transform* spot;
    bool withRotation;
    bool fight::CornerMiniGame::*contestFlag;  // null: none
    // Seconds between the start of the hold and the start of the tap contest.
    float delay;
};

// --- the two fighters ------------------------------------------------------------------------

engine::GameObject* Tackle::ownFighter() const { return gameObject(); }

// Player1AnimC and Player2AnimC are relative here: the component's own fighter and the opponent.
// Player1GO and Player2GO are fixed sides, the user and the computer, so the fallback has to
// choose between them by AiBool.
engine::GameObject* Tackle::otherFighter() const {
    if (engine::Animator* a = Player2AnimC.get()) return a->gameObject();
    return AiBool ? Player1GO.get() : Player2GO.get();
}

// Converts from own and opponent to user and computer: on the computer's component the user is the
// opponent, hence Player2AnimC.
engine::Animator* Tackle::userAnimator() const {
    return AiBool ? Player2AnimC.get() : Player1AnimC.get();
}

engine::Animator* Tackle::computerAnimator() const {
    return AiBool ? Player1AnimC.get() : Player2AnimC.get();
}

// The flag means that the user lies at the bottom. On the user's component (AiBool false) a false
// flag gives true, and on the computer's (AiBool true) a true flag does, so one comparison serves
// both.
bool Tackle::onTop() const { return AiBool == Player1_LAY_On_Ground_Bool; }

CornerMiniGame* Tackle::tapContest() const {
    // Inside the class the plain name CornerMiniGame is the handle member, which hides the type,
    // so the type needs its namespace.
    return on<fight::CornerMiniGame>(CornerMiniGame.get());
}

// Both get the same speed, so that paired clips stay in step.
void Tackle::bothAnimators(float speed) {
    setSpeed(Player1AnimC.get(), speed);
    setSpeed(Player2AnimC.get(), speed);
}

void Tackle::bothInt(const char* name, int value) {
    setInt(Player1AnimC.get(), name, value);
    setInt(Player2AnimC.get(), name, value);
}

void Tackle::bothBool(const char* name, bool value) {
    if (engine::Animator* a = Player1AnimC.get()) a->SetBool(name, value);
    if (engine::Animator* a = Player2AnimC.get()) a->SetBool(name, value);
}

// Player1SpeedF and Player2SpeedF belong to the user and the computer, not to own and opponent, so
// they go through the two side lookups and not straight to Player1AnimC and Player2AnimC.
void Tackle::ownSpeeds() {
    if (engine::Animator* a = userAnimator()) a->SetFloat("Speed", Player1SpeedF);
    if (engine::Animator* a = computerAnimator()) a->SetFloat("Speed", Player2SpeedF);
}

// Clears the flags of the three holds together with the ground flag, so the caller need not know
// which hold was running.
void Tackle::cameraGroundFlagsOff() {
    if (fight::FightCamera* cam = CamScript.get()) {
        cam->GroundBool = false;
        cam->Armbar_Cam_Bool = false;
        cam->Guitine_Cam_Bool = false;
        cam->Knee_Bar_Cam_Bool = false;
    }
}

// EndGround calls this at once; DeactivateGround leaves it to RotationDelay, so that the fighters
// are not turned while they are still getting up.
void Tackle::lookAtsOn() {
    for (engine::GameObject* f : {ownFighter(), otherFighter()})
        if (auto* look = on<LookAtScript>(f)) {
            look->setEnabled(true);
            look->ResetSmooth();
        }
}

void Tackle::resetGroundButtons() {
    for (engine::GameObject* f : {ownFighter(), otherFighter()})
        if (auto* health = on<HealthScript>(f)) health->ResetGroundBtns();
}

// Rebinds both animators and puts back each fighter's idle stance and speed.
void Tackle::reinitialiseAnimators() {
    // The rebind has to come first, or it would undo the values set below. Callers fire their
    // triggers after this returns for the same reason.
    for (engine::Animator* a : {Player1AnimC.get(), Player2AnimC.get()})
        if (a) a->Rebind();
    if (engine::Animator* a = userAnimator()) {
        a->SetFloat("IdleFloat", Player1_IdleFloat);
        a->SetFloat("Speed", Player1SpeedF);
    }
    if (engine::Animator* a = computerAnimator()) {
        a->SetFloat("IdleFloat", Player2_IdleFloat);
        a->SetFloat("Speed", Player2SpeedF);
    }
    bothInt("GroundInt", 0);
}

void Tackle::tellTutorial(const char* method) {
    engine::GameObject* tutorial = TutorialGO.get();
    if (!tutorial) return;
    // The tutorial's receivers are reached by name on the tutorial object.
    if (engine::Component* lessons = tutorial->getComponent("TutorialScript"))
        engine::Engine::current().callMethod(*lessons, method, {});
}

// --- clip events -----------------------------------------------------------------------------

void Tackle::RejectTacle() {
    // Opens the contest over a takedown that is still in progress, with the stand-up buttons
    // hidden and the smooth facing of both fighters stopped.
    show(AllButtonsGO, false);
    show(CornerMiniGame, true);
    for (engine::GameObject* f : {ownFighter(), otherFighter()})
        if (auto* look = on<LookAtScript>(f)) {
            look->FacingSmmoth = false;
            look->TimerFloat = 0;
        }
    bothBool("RejectTacle", false);
    // At a twentieth of normal speed one second of clip lasts twenty, which leaves time for the
    // contest. ContinueGround, EndGroundDelay, EndGround and DeactivateGround set the speed back
    // to 1.
    bothAnimators(0.05f);
}

// An index outside the table applies nothing.
void Tackle::TakeDownDamage(int TakeDownInt) {
    if (TakeDownInt < 0 || TakeDownInt >= static_cast<int>(TakeDownDamageF.size())) return;
    HealthScript* victim = on<HealthScript>(otherFighter());
    if (!victim) return;
    // The table holds positive amounts and a loss of life is negative: an entry of 12 becomes -12.
    // GetLifeGround is given just the reaction code, so the amount and the flag are stored before
    // the call.
    victim->LifeFloat = -TakeDownDamageF.at(static_cast<size_t>(TakeDownInt));
    victim->DoNot_KO_HIM_Now = true;
    victim->GetLifeGround(0);
}

// Called on the component of the fighter who made the takedown, which is why AiBool alone decides
// who is on top. It hides the stand-up controls, shows the ground bar with the button group for
// the user's role, and then fixes both bodies in place.
void Tackle::ActivateGroundLogic() {
    if (TutorialBool) tellTutorial("FreezeGround");
    if (TouchScript* touch = touchscript.get()) touch->setEnabled(false);
    show(JoyStickGO, false);
    show(Passiv_Ground_Bar, false);
    show(Activ_Ground_Bar, false);
    for (engine::GameObject* f : {ownFighter(), otherFighter()}) {
        if (auto* ai = on<AICombat>(f)) ai->GroundBool2 = true;
        if (auto* footwork = on<AIMovement>(f)) footwork->setEnabled(false);
    }
    if (fight::FightCamera* cam = CamScript.get()) cam->GroundBool = true;
    show(AllButtonsGO, false);
    show(GroundBarGO, true);

    // Both components get the same flag, because onTop and DeactivateGround read their own copy.
    Tackle* other = on<Tackle>(otherFighter());
    if (auto* health = on<HealthScript>(ownFighter())) health->ResetGroundBtns();
    bool computerOnTop = AiBool;
    Player1_LAY_On_Ground_Bool = computerOnTop;
    if (other) other->Player1_LAY_On_Ground_Bool = computerOnTop;
    // Both branches tell the computer's AICombat which role it has. In the first this component is
    // the computer's, so its own fighter is meant; in the second it is the user's, and the
    // computer is reached through Player2GO.
    if (computerOnTop) {
        show(Passiv_Ground_Bar, true);
        if (auto* ai = on<AICombat>(ownFighter())) ai->AI_IsON_TOP_Ground_Bool = true;
    } else {
        show(Activ_Ground_Bar, true);
        if (auto* ai = on<AICombat>(Player2GO.get())) ai->AI_IsON_TOP_Ground_Bool = false;
    }

    // The bodies are frozen before they are placed, so that gravity and collisions do not shift
    // them afterwards.
    groundPhysics(ownFighter());
    groundPhysics(otherFighter());
    // The attacker alone is moved to the mark; the other fighter just has its height adjusted.
    placeAt(ownFighter(), TackleFinalPos.get(), true);
    setHeight(ownFighter(), kGroundHeight);
    setHeight(otherFighter(), kGroundHeight);
    // DeactivateGround takes this layer back to 0.
    setLayerWeight(Player1AnimC.get(), 7, 0.9f);
    setLayerWeight(Player2AnimC.get(), 7, 0.9f);
}

// Classifies the strike by the attacker's layer-4 state; an unknown state keeps the previous
// value.
void Tackle::CheckDamageValue() {
    engine::Animator* a = Player1AnimC.get();
    // Damage_RegularPunches is used with its own sign, while the hammer and elbow values are
    // negated, so it must be stored negative to cost life as they do. With -3 and a multiplier of
    // 2 a jab is -6, and a punch from the bottom is half that, -3. A hammer stored as 8 gives -8,
    // and the multiplier does not touch it.
    float jab = Damage_RegularPunches * MultiplyDmgValue;
    if (layer4Is(a, "Ground_RightJab") || layer4Is(a, "GroundLeftJab")) DamageValue2 = jab;
    if (layer4Is(a, "GroundHammerRight")) DamageValue2 = -Damage_RightGroundHammer;
    if (layer4Is(a, "GroundHammerLeft")) DamageValue2 = -Damage_LeftGroundHammer;
    if (layer4Is(a, "ElbowRight")) DamageValue2 = -Damage_RightElbow;
    if (layer4Is(a, "ElbowLeft")) DamageValue2 = -Damage_LeftElbow;
    if (layer4Is(a, "RightPunchDefender")) DamageValue2 = jab * 0.5f;
    if (layer4Is(a, "PassivGroundLeft")) DamageValue2 = jab * 0.5f;
}

// Deals the damage of a ground hit, with PassivInt as the victim's reaction. Code 700 takes its
// strength from the tap contest, unless a special strike is pending; the other hits use the value
// that CheckDamageValue has just set from the animator state.
void Tackle::Player1GroundAttack(int PassivInt) {
    CheckDamageValue();
    HealthScript* victim = on<HealthScript>(otherFighter());
    if (!SpecialGroundPunches && PassivInt == 700) {
        float x = 0;
        if (fight::CornerMiniGame* contest = tapContest()) {
            if (contest->Player1_Started_Clinch)
                x = contest->MaxSizeF > 0 ? contest->BarHeight() / contest->MaxSizeF : 0;
            else
                x = contest->RegenPowerClinch_AI;
        }
        if (victim) {
            // With the bar half full, a punch value of -3 and a multiplier of 1 this is 1 * (0.5 *
            // -3) * 4 = -6. An empty bar costs nothing.
            victim->LifeFloat = MultiplyDmgValue * (x * Damage_RegularPunches) * 4;
            victim->GetLifeGround(700);
        }
    } else if (victim) {
        victim->LifeFloat = DamageValue2;
        victim->GetLifeGround(PassivInt);
    }
    // A special strike covers one hit, so the next 700 is measured by the contest again.
    SpecialGroundPunches = false;
}

// Lets the user jab from the top again after specialStrike has blocked it.
void Tackle::EndOFGroundSpecial() { RegularAttacksBool = false; }
void Tackle::SubmissionEndOF() { setInt(Player1AnimC.get(), "SubmissionInt", 0); }
void Tackle::EndRegularAttack() { setInt(Player1AnimC.get(), "GroundInt", 0); }
void Tackle::EndGroundPunch() { setInt(Player1AnimC.get(), "GroundInt", 0); }

void Tackle::PlayGroundSound() {
    if (engine::AudioSource* source = Player1AudioSource.get()) {
        source->setClip(GroundSound.get());
        source->Play();
    }
}

void Tackle::PlayGrapSound() {
    if (engine::AudioSource* source = Player2AudioSource.get()) {
        source->setClip(GrapSound.get());
        source->Play();
    }
}

void Tackle::MoreIntensityBlock() { setLayerWeight(Player1AnimC.get(), 5, 1.0f); }
void Tackle::LessIntensityBlock() { setLayerWeight(Player1AnimC.get(), 5, 0.65f); }

void Tackle::ContinueGroundIdle() {
    if (engine::Transform* spot = EndGroundPosIdleGround.get())
        ownFighter()->transform()->setPosition(spot->position());
}

void Tackle::DelayShoBorder() { startSequence(DelayShowGroundBorder(), "DelayShowGroundBorder"); }

// Makes the capsules solid again but leaves the bodies as they are; ActivateColliders also gives
// back gravity and movement.
void Tackle::ActivateRest() {
    capsuleTrigger(ownFighter(), false);
    capsuleTrigger(otherFighter(), false);
}

void Tackle::ActivateColliders() {
    if (Controller* c = ControllerScript.get()) c->ColliderON();
    for (engine::GameObject* f : {ownFighter(), otherFighter()}) {
        standUpPhysics(f);
        capsuleTrigger(f, false);
    }
}

void Tackle::ActivatePhyisics() {
    standUpPhysics(ownFighter());
    standUpPhysics(otherFighter());
}

// Turns the smooth facing that RejectTacle stopped back on, with its timer starting from 0.
void Tackle::StartFirstCorrectioN() {
    for (engine::GameObject* f : {ownFighter(), otherFighter()})
        if (auto* look = on<LookAtScript>(f)) {
            look->FacingSmmoth = true;
            look->TimerFloat = 0;
        }
}

// Steps along the fighter's current forward direction before turning, because the turn changes
// that direction. A yaw of 90 becomes 115. Both changes are relative, so a second call would add
// to the first.
void Tackle::CorrectyMyPosB() {
    engine::Transform* t = ownFighter()->transform();
    t->setPosition(t->position() + t->forward() * (AiBool ? 0.4f : 0.35f));
    engine::Vector3 e = t->eulerAngles();
    t->setEulerAngles(engine::Vector3(e.x, e.y + 25.0f, e.z));
}

void Tackle::ExtraDelayEndGround() { startSequence(ExtraDelay(), "ExtraDelay"); }
void Tackle::SendHealthScriptPassiv() {}
void Tackle::FixTacklePosition() {}

// --- the player's ground buttons ---------------------------------------------------------------

void Tackle::RegularAttacks() {
    engine::Animator* a = Player1AnimC.get();
    if (!a) return;
    if (onTop()) {
        // From the top a special strike blocks jabs until it has ended. From the bottom there is
        // no such block.
        if (RegularAttacksBool) return;
        if (layer4Is(a, "IdleAttacker")) a->SetTrigger("GroundJabLeft");
        a->SetTrigger(layer4Is(a, "GroundLeftJab") ? "GroundJabLeft" : "GroundJabRight");
    } else {
        // Asks for the right punch while the left one is playing and for the left one otherwise,
        // so repeated presses alternate the hands.
        a->SetTrigger(layer4Is(a, "LeftPunchDefender") ? "GroundJabRDefender"
                                                       : "GroundJabLDefender");
    }
}

// Common part of the elbow and hammer buttons. The counter is passed by reference, so each kind
// alternates its hands independently.
void Tackle::specialStrike(int& counter, const char* right, const char* left,
                           const engine::Handle<engine::GameObject>& button) {
    if (engine::Animator* a = Player1AnimC.get()) {
        // Drops jabs that were requested but not yet played, so that they do not follow or replace
        // the special strike.
        a->ResetTrigger("GroundJabRight");
        a->ResetTrigger("GroundJabLeft");
    }
    // The first flag makes the next hit use the strike's own damage instead of the contest's. The
    // second holds back jabs until EndOFGroundSpecial, ContinueGround or DeactivateGround clears
    // it.
    SpecialGroundPunches = true;
    RegularAttacksBool = true;
    ++counter;
    // The counter is raised before the test, so going from 0 to 1 gives the right side and from 1
    // to 2 the left.
    trigger(Player1AnimC.get(), counter % 2 != 0 ? right : left);
    show(button, false);
}

void Tackle::ElbowGround() {
    specialStrike(ElbowCounter, "GRElbowRight", "GRElbowLeft", SuperBunchBtn1);
}

void Tackle::HammerSlamGroundF() {
    specialStrike(HammerCounter, "GRHammerRight", "GRHammerLeft", SuperBunchBtn2);
}

// Cycles through the fighter's own submissions in list order. An empty list starts nothing
// (the button stays); a code other than 1, 2 or 3 is passed over.
void Tackle::RandomSubmission() {
    // The tutorial uses one fixed hold, whatever the fighter's list contains.
    if (TutorialBool) {
        Submission4();
        ++SubmissionCounter;
        return;
    }
    if (SubmissionList.empty()) return;
    // The increment at the end may leave the counter one past the list; it wraps here on the next
    // press. With two entries the counter goes 0, 1, 2, and the 2 becomes 0 before it is used.
    if (SubmissionCounter < 0 || SubmissionCounter >= static_cast<int>(SubmissionList.size()))
        SubmissionCounter = 0;
    // The list's codes are not the method numbers: 2 starts Submission5 and 3 starts Submission4.
    switch (SubmissionList.at(static_cast<size_t>(SubmissionCounter))) {
        case 1:
            Submission1();
            break;
        case 2:
            Submission5();
            break;
        case 3:
            Submission4();
            break;
        default:
            break;
    }
    ++SubmissionCounter;
}

// Starts the clinch from the bottom: this fighter plays the bottom part and the opponent the top.
// Unlike the holds it opens the contest at once, without a wait. A button number outside 1 to 3
// hides no button, but the clinch still starts.
void Tackle::Submission2(int BtnInt) {
    // Pointers to the handles, so that the number can select one without copying them.
    const std::array<const engine::Handle<engine::GameObject>*, 3> buttons{
        &SuperPassivBtn1, &SuperPassivBtn2, &SuperPassivBtn3};
    if (BtnInt >= 1 && BtnInt <= 3) show(*buttons.at(static_cast<size_t>(BtnInt - 1)), false);
    show(AllButtonsGO, false);
    show(GroundBarGO, false);
    // Has to precede the two triggers, which the rebind would otherwise discard.
    reinitialiseAnimators();
    trigger(Player1AnimC.get(), "GroundClinchBottom");
    trigger(Player2AnimC.get(), "GroundClinchTop");
    placeAt(otherFighter(), EndGroundPosIdleGround.get(), true);
    // The contest's object is made visible before its component is told to start.
    show(CornerMiniGame, true);
    if (fight::CornerMiniGame* contest = tapContest()) {
        if (AiBool)
            contest->StartContinueMiniGame();
        else
            contest->StartContinueMiniGame_Player_On_Ground();
    }
}

// --- called by the tap contest, the intake and the match ----------------------------------------

void Tackle::ContinueGround() {
    // Returns both fighters to the ground phase after a contest: jabs are allowed again, clips run
    // at normal speed, and this fighter goes back to the takedown mark. The camera follows two
    // seconds later.
    RegularAttacksBool = false;
    bothAnimators(1.0f);
    startSequence(DelayCamGround(2.0f), "DelayCamGround");
    show(GroundBarGO, true);
    capsuleTrigger(ownFighter(), false);
    capsuleTrigger(otherFighter(), false);
    startSequence(DelayShowGroundBorder(), "DelayShowGroundBorder");
    // Gravity and movement are switched off as in groundPhysics, but the constraints stay as they
    // were.
    for (engine::GameObject* f : {ownFighter(), otherFighter()})
        if (auto* b = on<engine::Rigidbody>(f)) {
            b->useGravity = false;
            b->isKinematic = true;
        }
    placeAt(ownFighter(), TackleFinalPos.get(), true);
    setHeight(ownFighter(), kGroundHeight);
}

void Tackle::ContinueGroundDelay() {
    startSequence(ContinueGroundDelayF(), "ContinueGroundDelayF");
}

void Tackle::Correcty_MY_POSITION() { startSequence(delayCorrect(), "delayCorrect"); }

// Lifts and straightens both fighters now and leaves the controls, the computer and the normal
// physics to EndGround, DelayT seconds later.
void Tackle::EndGroundDelay(float DelayT) {
    DelayTimeF = DelayT;
    cameraGroundFlagsOff();
    bothAnimators(1.0f);
    upright(ownFighter());
    upright(otherFighter());
    // Holds the height during the wait; EndGround replaces it with the standing constraints.
    constrain(ownFighter(), engine::RigidbodyConstraints::FreezePositionY);
    setHeight(ownFighter(), kStandHeight);
    setHeight(otherFighter(), kStandHeight);
    startSequence(DelayGroundEnd(DelayTimeF), "DelayGroundEnd");
    // Runs beside the other sequence, not after it: events are allowed again after 1.5 seconds,
    // however long DelayT is.
    startSequence(ExtraDelay(), "ExtraDelay");
}

// Once the fight is over (the ending has set GameOverBool or switched this component off) the
// controls, the computer and the hitboxes stay off: the ending's own end of the ground phase
// must not hand the fight back to the fighters.
void Tackle::EndGround() {
    // Read at the start, because GameOverBool is cleared further down.
    bool fightOver = GameOverBool || !enabled();
    bothAnimators(1.0f);
    resetGroundButtons();
    cameraGroundFlagsOff();
    if (fight::FightCamera* cam = CamScript.get()) cam->GroundTONormal_Cam();
    lookAtsOn();
    for (engine::GameObject* f : {ownFighter(), otherFighter()}) {
        capsuleTrigger(f, false);
        standUpPhysics(f);
    }
    for (engine::GameObject* f : {otherFighter(), ownFighter()}) {
        auto* ai = on<AICombat>(f);
        if (!ai) continue;
        ai->GroundBool2 = false;
        ai->NoAttacksAIBool2 = false;
        ai->GroundStartedBool = false;
        // The ground flags above are cleared in either case; what follows gives control back, so
        // it is skipped when the fight is over or NotBetweenRoundBool asks for the controls to
        // stay off.
        if (NotBetweenRoundBool || fightOver) continue;
        ai->setEnabled(true);
        if (auto* footwork = on<AIMovement>(f)) footwork->setEnabled(true);
        show(JoyStickGO, true);
        resetJoystick();
        if (Controller* c = ControllerScript.get()) c->ColliderON();
    }
    if (!fightOver) {
        if (TouchScript* touch = touchscript.get()) touch->setEnabled(true);
        if (!NotBetweenRoundBool) show(JoyStickGO, true);
        resetJoystick();
    }
    // Applies to one ending, so it is cleared after its last use above.
    NotBetweenRoundBool = false;
    ownSpeeds();
    // Has to come before GameOverBool is cleared on the next line, or the buttons would appear
    // after the fight is over.
    show(AllButtonsGO, !GameOverBool);
    GameOverBool = false;
    show(GroundBarGO, false);
    // Standing again: the ground button groups go with the ground phase (its start shows
    // them), so no ground button stays on the stand-up screen.
    show(Activ_Ground_Bar, false);
    show(Passiv_Ground_Bar, false);
    ActivatePhyisics();
}

// Ends the ground phase at once and chooses how the fighters leave it, from this fighter's layer-4
// state and from whether both still have life. Facing each other comes back after a delay that
// depends on the same choice.
void Tackle::DeactivateGround() {
    engine::GameObject* own = ownFighter();
    engine::GameObject* other = otherFighter();
    RegularAttacksBool = false;
    if (Tackle* t = on<Tackle>(other)) t->RegularAttacksBool = false;
    // With the capsules as triggers the fighters no longer block each other while they rise from
    // the same spot, and the frozen y keeps them at standing height. ActivateRest or
    // ActivateColliders makes the capsules solid again.
    for (engine::GameObject* f : {own, other}) {
        setHeight(f, kStandHeight);
        upright(f);
        capsuleTrigger(f, true);
        constrain(f, engine::RigidbodyConstraints::FreezePositionY);
    }
    bothInt("GroundInt", 0);
    if (fight::CornerMiniGame* contest = tapContest()) contest->ResetMiniBarAll();
    show(CornerMiniGame, false);
    bothBool("RejectTacle", true);

    auto* ownHealth = on<HealthScript>(own);
    auto* otherHealth = on<HealthScript>(other);
    // A fighter without a HealthScript counts as alive.
    bool alive = (!ownHealth || ownHealth->life > 0) && (!otherHealth || otherHealth->life > 0);
    engine::Animator* mine = Player1AnimC.get();
    // The user's fighter is at the bottom when the flag says so.
    engine::Animator* bottom = Player1_LAY_On_Ground_Bool ? userAnimator() : computerAnimator();
    // The opposite choice to the line above, so the two roles go to different fighters whichever
    // component this runs on.
    engine::Animator* top = Player1_LAY_On_Ground_Bool ? computerAnimator() : userAnimator();
    // Only this fighter's animator is examined. It may be in either role, so the list names the
    // states of both the attacker and the defender.
    bool groundState = layer4In(
        mine, {"IdleAttacker", "ElbowLeft", "Ground_RightJab", "GroundLeftJab", "GroundHammerLeft",
               "ElbowRight", "IdleDefender", "PassivGroundRight", "RightPunchDefender",
               "PassivGroundLeft", "LeftPunchDefender", "ClinchIdleP", "ClinchIdleA"});
    if (groundState) {
        RotationDelayF = 0;
        if (alive) {
            // With both alive, each fighter gets the stand-up for its role, and facing returns
            // without a delay.
            trigger(bottom, "InstantTransitionClinchBottom");
            trigger(top, "InstantTransitionClinchTop");
        } else {
            // After a knockout the two roles get different codes, and the 200-second delay keeps
            // lookAtsOn from turning a fighter who is still lying down.
            setInt(bottom, "SubmissionInt", 602);
            setInt(top, "SubmissionInt", 603);
            RotationDelayF = 200;
        }
    } else if (alive) {
        // Outside the listed states, such as in a hold, both fighters get the same code: 500 when
        // alive, 501 after a knockout. The live case leaves RotationDelayF to the tests below, or
        // as it was if none of them matches.
        bothInt("SubmissionInt", 500);
    } else {
        bothInt("SubmissionInt", 501);
        RotationDelayF = 200;
    }
    // The holds override the delay. Leaving this one alive takes 0.75 seconds before the fighters
    // turn, while the other two need no wait.
    if (layer4In(mine, {"Guitine Attacker Idle", "GuitineDefenderIdle"}))
        RotationDelayF = alive ? 0.75f : 200;
    if (layer4In(mine, {"ArmBarLooped", "ArmBarLoppedPassiv"})) RotationDelayF = alive ? 0 : 200;
    if (layer4In(mine, {"KneeBarAttackerIdle", "KneeBarDefenderIdle"}))
        RotationDelayF = alive ? 0 : 200;
    startSequence(RotationDelay(RotationDelayF), "RotationDelay");

    bothAnimators(1.0f);
    resetGroundButtons();
    cameraGroundFlagsOff();
    if (fight::FightCamera* cam = CamScript.get()) {
        cam->GroundTONormal_Cam();
        cam->CamShakingBool = false;
    }

    // Cancels a strike the opponent had begun, both the request and the clip, so that it does not
    // land during the rise.
    if (engine::Animator* a = Player2AnimC.get()) {
        a->SetInteger("Attack", 0);
        a->Play("NoAttack");
    }
    if (auto* ai = on<AICombat>(other)) {
        ai->setEnabled(false);
        ai->GroundBool2 = false;
        ai->NoAttacksAIBool2 = false;
        ai->GroundStartedBool = false;
    }
    for (engine::GameObject* f : {own, other})
        if (auto* footwork = on<AIMovement>(f)) footwork->setEnabled(true);

    ownSpeeds();
    // Uses GameOverBool before the next line clears it, as in EndGround.
    show(AllButtonsGO, !GameOverBool);
    GameOverBool = false;
    show(GroundBarGO, false);
    setLayerWeight(Player1AnimC.get(), 7, 0);
    setLayerWeight(Player2AnimC.get(), 7, 0);
}

// Plays the clinch clips first and starts the way out half a second later, in GetOutDelay.
void Tackle::GetOutOfGround_FromTop() {
    bothInt("GroundInt", 0);
    trigger(Player1AnimC.get(), "GroundClinchBottom");
    trigger(Player2AnimC.get(), "GroundClinchTop");
    startSequence(GetOutDelay(), "GetOutDelay");
}

// --- the holds ---------------------------------------------------------------------------------

void Tackle::hold(const Hold& h) {
    // Common course of the holds: set the camera and contest, restart both animators, start the
    // paired clips, move this fighter to the hold's mark and start the contest after the delay.
    // The calling component is the attacker, so its own animator gets the attacker's part.
    if (fight::FightCamera* cam = CamScript.get()) {
        if (h.cameraFlag) cam->*h.cameraFlag = true;
    }
    fight::CornerMiniGame* contest = tapContest();
    if (contest && h.eventInt != 0) contest->SubmissionEventInt = h.eventInt;
    show(GroundBarGO, false);
    show(SuperBunchBtn3, false);
    // Comes before the triggers and integers below, so that the rebind does not wipe them out.
    reinitialiseAnimators();
    if (h.attacker) {
        trigger(Player1AnimC.get(), h.attacker);
        trigger(Player2AnimC.get(), h.defender);
    } else {
        // SubmissionInt takes the place of the triggers when the hold names none.
        setInt(Player1AnimC.get(), "SubmissionInt", 5);
        setInt(Player2AnimC.get(), "SubmissionInt", 6);
    }
    // Leaves position free where groundPhysics had frozen everything. Gravity and the kinematic
    // setting are not changed.
    constrain(ownFighter(), engine::RigidbodyConstraints::FreezeRotation);
    constrain(otherFighter(), engine::RigidbodyConstraints::FreezeRotation);
    placeAt(ownFighter(), h.spot, h.withRotation);
    if (contest && h.contestFlag) contest->*h.contestFlag = true;
    startSequence(StartCornerMiniGameWithDelay(h.delay), "StartCornerMiniGameWithDelay");
}

void Tackle::Submission1() {
    hold({&fight::FightCamera::Armbar_Cam_Bool, 1, "ArmbarAttacker", "ArmbarDefender",
          GroundArmbarPos.get(), true, &fight::CornerMiniGame::ArmBarBool, 3.0f});
}

// The one hold here that takes over the mark's position without its rotation, so the fighter keeps
// its current facing.
void Tackle::Submission5() {
    hold({&fight::FightCamera::Knee_Bar_Cam_Bool, 5, "KneebarAttacker", "KneebarDefender",
          KneeBar_Start_Pos.get(), false, &fight::CornerMiniGame::KneeBarBool, 3.0f});
}

void Tackle::Submission4() {
    hold({&fight::FightCamera::Guitine_Cam_Bool, 4, "GuitineAttacker", "GuitineDefender",
          GuitineStartPos.get(), true, &fight::CornerMiniGame::GuitineBool, 3.0f});
}

// Uses the same mark as Submission4 but sets no camera or contest flag, keeps the contest's event
// number and waits 5 seconds instead of 3.
void Tackle::Submission3() {
    hold({nullptr, 0, nullptr, nullptr, GuitineStartPos.get(), true, nullptr, 5.0f});
}

// --- timed steps -------------------------------------------------------------------------------

engine::Sequence Tackle::StartCornerMiniGameWithDelay(float DelayT) {
    // The delay arrives by value, so it stays valid although the Hold it came from is gone by the
    // time the sequence resumes.
    co_await engine::WaitForSeconds{DelayT};
    if (betweenRounds()) co_return;
    if (fight::CornerMiniGame* contest = tapContest()) {
        // The contest has a separate start for each side, chosen by whose component holds.
        if (AiBool)
            contest->StartMiniGameDMG_Player2();
        else
            contest->StartMiniGameDMG_Player1();
    }
}

engine::Sequence Tackle::ExtraDelay() {
    // Frees the events of the user and the computer by their fixed objects, so the result is the
    // same whichever component runs it.
    co_await engine::WaitForSeconds{1.5f};
    if (auto* input = on<InputScript>(Player1GO.get())) input->NoEventBool = false;
    if (auto* ai = on<AICombat>(Player2GO.get())) ai->NoEventBool = false;
}

engine::Sequence Tackle::RotationDelay(float TimeF) {
    co_await engine::WaitForSeconds{TimeF};
    lookAtsOn();
}

engine::Sequence Tackle::GetOutDelay() {
    co_await engine::WaitForSeconds{0.5f};
    bothInt("SubmissionInt", 500);
    cameraGroundFlagsOff();
    // The wait before this adds to the ones it starts: events return 0.5 + 1.5 = 2 seconds after
    // GetOutOfGround_FromTop, and EndGround runs after 0.5 + 2 = 2.5 seconds.
    EndGroundDelay(2.0f);
}

engine::Sequence Tackle::DelayShowGroundBorder() {
    co_await engine::WaitForSeconds{1.45f};
    if (betweenRounds()) co_return;
    show(GroundBarGO, true);
}

engine::Sequence Tackle::ContinueGroundDelayF() {
    co_await engine::WaitForSeconds{1.25f};
    if (betweenRounds()) co_return;
    ContinueGround();
}

engine::Sequence Tackle::DelayCamGround(float DelayTimerF) {
    co_await engine::WaitForSeconds{DelayTimerF};
    if (fight::FightCamera* cam = CamScript.get()) cam->GroundBool = true;
}

engine::Sequence Tackle::DelayGroundEnd(float DelayTime) {
    co_await engine::WaitForSeconds{DelayTime};
    // If the round ended during the wait, EndGround must not hand the controls back.
    if (betweenRounds()) co_return;
    EndGround();
}

engine::Sequence Tackle::delayCorrect() {
    co_await engine::WaitForSeconds{0.35f};
    // The correction is for the computer's fighter alone, which steps back 0.1 against its facing.
    if (!AiBool) co_return;
    engine::Transform* t = ownFighter()->transform();
    t->setPosition(t->position() - t->forward() * 0.1f);
}

void Tackle::Reflect(engine::ClassBuilder<Tackle>& c) {
    // Makes the methods callable by name, as clip events need. The strings have to keep their
    // spelling, odd ones included, because a changed name is not noticed until the call is made.
    c.method("RejectTacle", &Tackle::RejectTacle)
        .method("TakeDownDamage", &Tackle::TakeDownDamage)
        .method("ActivateGroundLogic", &Tackle::ActivateGroundLogic)
        .method("Player1GroundAttack", &Tackle::Player1GroundAttack)
        .method("EndOFGroundSpecial", &Tackle::EndOFGroundSpecial)
        .method("SubmissionEndOF", &Tackle::SubmissionEndOF)
        .method("EndRegularAttack", &Tackle::EndRegularAttack)
        .method("EndGroundPunch", &Tackle::EndGroundPunch)
        .method("PlayGroundSound", &Tackle::PlayGroundSound)
        .method("PlayGrapSound", &Tackle::PlayGrapSound)
        .method("MoreIntensityBlock", &Tackle::MoreIntensityBlock)
        .method("LessIntensityBlock", &Tackle::LessIntensityBlock)
        .method("ContinueGroundIdle", &Tackle::ContinueGroundIdle)
        .method("DelayShoBorder", &Tackle::DelayShoBorder)
        .method("ActivateRest", &Tackle::ActivateRest)
        .method("ActivateColliders", &Tackle::ActivateColliders)
        .method("ActivatePhyisics", &Tackle::ActivatePhyisics)
        .method("StartFirstCorrectioN", &Tackle::StartFirstCorrectioN)
        .method("CorrectyMyPosB", &Tackle::CorrectyMyPosB)
        .method("ExtraDelayEndGround", &Tackle::ExtraDelayEndGround)
        .method("SendHealthScriptPassiv", &Tackle::SendHealthScriptPassiv)
        .method("FixTacklePosition", &Tackle::FixTacklePosition)
        .method("RegularAttacks", &Tackle::RegularAttacks)
        .method("ElbowGround", &Tackle::ElbowGround)
        .method("HammerSlamGroundF", &Tackle::HammerSlamGroundF)
        .method("RandomSubmission", &Tackle::RandomSubmission)
        .method("Submission2", &Tackle::Submission2)
        .method("ContinueGround", &Tackle::ContinueGround)
        .method("ContinueGroundDelay", &Tackle::ContinueGroundDelay)
        .method("Correcty_MY_POSITION", &Tackle::Correcty_MY_POSITION)
        .method("EndGroundDelay", &Tackle::EndGroundDelay)
        .method("EndGround", &Tackle::EndGround)
        .method("DeactivateGround", &Tackle::DeactivateGround)
        .method("GetOutOfGround_FromTop", &Tackle::GetOutOfGround_FromTop)
        .method("Submission1", &Tackle::Submission1)
        .method("Submission5", &Tackle::Submission5)
        .method("Submission4", &Tackle::Submission4)
        .method("Submission3", &Tackle::Submission3)
        .method("StartCornerMiniGameWithDelay", &Tackle::StartCornerMiniGameWithDelay)
        .method("ExtraDelay", &Tackle::ExtraDelay)
        .method("RotationDelay", &Tackle::RotationDelay)
        .method("GetOutDelay", &Tackle::GetOutDelay)
        .method("DelayShowGroundBorder", &Tackle::DelayShowGroundBorder)
        .method("ContinueGroundDelayF", &Tackle::ContinueGroundDelayF)
        .method("DelayCamGround", &Tackle::DelayCamGround)
        .method("DelayGroundEnd", &Tackle::DelayGroundEnd)
        .method("delayCorrect", &Tackle::delayCorrect);
    // The fields are bound by name too, so renaming a string here would cut the link to data
    // stored under the old one.
    c.field("JoyStickGO", &Tackle::JoyStickGO)
        .field("EndGroundPosIdleGround", &Tackle::EndGroundPosIdleGround)
        .field("Player1_LAY_On_Ground_Bool", &Tackle::Player1_LAY_On_Ground_Bool)
        .field("Passiv_Ground_Bar", &Tackle::Passiv_Ground_Bar)
        .field("Activ_Ground_Bar", &Tackle::Activ_Ground_Bar)
        .field("GroundBarGO", &Tackle::GroundBarGO)
        .field("AllButtonsGO", &Tackle::AllButtonsGO)
        .field("AiBool", &Tackle::AiBool)
        .field("CornerMiniGame", &Tackle::CornerMiniGame)
        .field("Player1AnimC", &Tackle::Player1AnimC)
        .field("Player2AnimC", &Tackle::Player2AnimC)
        .field("Player1AudioSource", &Tackle::Player1AudioSource)
        .field("Player2AudioSource", &Tackle::Player2AudioSource)
        .field("GroundSound", &Tackle::GroundSound)
        .field("GrapSound", &Tackle::GrapSound)
        .field("Player1GO", &Tackle::Player1GO)
        .field("Player2GO", &Tackle::Player2GO)
        .field("Player1_IdleFloat", &Tackle::Player1_IdleFloat)
        .field("Player2_IdleFloat", &Tackle::Player2_IdleFloat)
        .field("RegularAttacksBool", &Tackle::RegularAttacksBool)
        .field("SpecialGroundPunches", &Tackle::SpecialGroundPunches)
        .field("HammerCounter", &Tackle::HammerCounter)
        .field("ElbowCounter", &Tackle::ElbowCounter)
        .field("SuperBunchBtn1", &Tackle::SuperBunchBtn1)
        .field("SuperBunchBtn2", &Tackle::SuperBunchBtn2)
        .field("SuperBunchBtn3", &Tackle::SuperBunchBtn3)
        .field("SuperPassivBtn1", &Tackle::SuperPassivBtn1)
        .field("SuperPassivBtn2", &Tackle::SuperPassivBtn2)
        .field("SuperPassivBtn3", &Tackle::SuperPassivBtn3)
        .field("GroundArmbarPos", &Tackle::GroundArmbarPos)
        .field("Player1SpeedF", &Tackle::Player1SpeedF)
        .field("Player2SpeedF", &Tackle::Player2SpeedF)
        .field("SubmissionCounter", &Tackle::SubmissionCounter)
        .field("SubmissionList", &Tackle::SubmissionList)
        .field("KneeBar_Start_Pos", &Tackle::KneeBar_Start_Pos)
        .field("RotationDelayF", &Tackle::RotationDelayF)
        .field("GuitineStartPos", &Tackle::GuitineStartPos)
        .field("CamScript", &Tackle::CamScript)
        .field("TackleFinalPos", &Tackle::TackleFinalPos)
        .field("touchscript", &Tackle::touchscript)
        .field("TutorialBool", &Tackle::TutorialBool)
        .field("TutorialGO", &Tackle::TutorialGO)
        .field("TakeDownDamageF", &Tackle::TakeDownDamageF)
        .field("ControllerScript", &Tackle::ControllerScript)
        .field("DamageValue2", &Tackle::DamageValue2)
        .field("MultiplyDmgValue", &Tackle::MultiplyDmgValue)
        .field("Damage_RegularPunches", &Tackle::Damage_RegularPunches)
        .field("Damage_LeftGroundHammer", &Tackle::Damage_LeftGroundHammer)
        .field("Damage_RightGroundHammer", &Tackle::Damage_RightGroundHammer)
        .field("Damage_LeftElbow", &Tackle::Damage_LeftElbow)
        .field("Damage_RightElbow", &Tackle::Damage_RightElbow)
        .field("DelayTimeF", &Tackle::DelayTimeF)
        .field("GameOverBool", &Tackle::GameOverBool)
        .field("NotBetweenRoundBool", &Tackle::NotBetweenRoundBool);
}

ENGINE_REGISTER(Tackle);

}  // namespace fight
