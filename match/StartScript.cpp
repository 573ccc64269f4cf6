/*
 * Runs a match as a chain of timed steps: sequences carry the intro and the stop after a round,
 * while counters advanced in Update carry the corner scene and the walk-in delay. Start caches the
 * fighters' components and start poses, which later steps reuse. The intro ends in
 * FirstStartFight; a break goes from NextRound through StopFight to NextRound1, then by the timers
 * to BackToOldCam. Both paths meet in Update, which needs StartGameBool and StartDelaybool
 * together before it calls EnableALL. Scene objects are tested before use, so an absent one just
 * drops its part of a step.
 */
#include "match/StartScript.h"

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/ComboBarsScript.h"
#include "fight/Controller.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/JoyStickShow.h"
#include "fight/LookAtScript.h"
#include "fight/MidPosition.h"
#include "fight/Tackle.h"
#include "fight/TouchScript.h"
#include "match/CameraScript.h"
#include "match/MatchSetup.h"
#include "match/MatchUi.h"
#include "match/RoundPoints.h"
#include "match/RoundTimer.h"
#include "match/Sounds.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/core/RandomFacade.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"

namespace match {

namespace {

using engine::GameObject;
using engine::Handle;

void show(const Handle<GameObject>& go, bool on) {
    if (go) go->setActive(on);
}

// An empty handle and an object without a T both end as null here, so the helpers below need a
// single test.
template <class T>
T* on(const Handle<GameObject>& go) {
    return go ? go->getComponent<T>() : nullptr;
}

template <class T>
void enable(const Handle<GameObject>& go, bool enabled) {
    if (T* c = on<T>(go)) c->setEnabled(enabled);
}

void playState(const Handle<GameObject>& go, const std::string& state) {
    if (auto* anim = on<engine::Animator>(go)) anim->Play(state);
}

// Takes a raw pointer because callers pass get() from a cached handle or loop over both animators;
// null is skipped.
void setBool(engine::Animator* anim, const char* name, bool value) {
    if (anim) anim->SetBool(name, value);
}

void bell(const Handle<GameObject>& go) {
    if (auto* s = on<Sounds>(go)) s->BoxingBell2();
}

}  // namespace

// Start uses 0.164 for the opening view; RedCornerOn and FirstStartFight both set 0.039, so the
// value is also right when the red corner was skipped.
void StartScript::setShininess(float value) {
    if (Ring_Mesh && Ring_Mesh->materialCount() > 0)
        if (engine::Material* m = Ring_Mesh->material()) m->SetFloat("_Shininess", value);
}

void StartScript::Start() {
    // The components are cached first because the Play calls further down go through these
    // handles.
    if (Player1) {
        Player1_HealthScript = on<fight::HealthScript>(Player1);
        Player1_Animator = on<engine::Animator>(Player1);
        Player1_rigidbody = on<engine::Rigidbody>(Player1);
        player1Inputscript = on<fight::InputScript>(Player1);
    }
    if (Player2) {
        Player2_HealthScript = on<fight::HealthScript>(Player2);
        Player2_Animator = on<engine::Animator>(Player2);
        Player2_rigidbody = on<engine::Rigidbody>(Player2);
        player2Inputscript = on<fight::InputScript>(Player2);
    }
    if (VolumetricFogGO) {
        engine::RenderSettings::setFogColor(engine::Color(1, 1, 1, 0.09803922f));
        // Switched off and on after the colour change, so the object comes up again with the new
        // fog colour already in place.
        VolumetricFogGO->setActive(false);
        VolumetricFogGO->setActive(true);
    }
    setShininess(0.164f);
    if (Player1_Animator) Player1_Animator->Play("StartAnimation");
    if (Player2_Animator) Player2_Animator->Play("WarmingUp2");
    if (auto* s = on<Sounds>(SoundsGO)) s->StartingSoundFunc();
    if (Player1) {
        // FirstStartFight, NextRound1 and BackToOldCam put the fighters back to these poses, so
        // they must be taken before anything moves the fighters.
        StartPosPlayer1 = Player1->transform()->position();
        StartRotationPlayer1 = Player1->transform()->eulerAngles();
    }
    if (Player2) {
        StartPosPlayer2 = Player2->transform()->position();
        StartRotationPlayer2 = Player2->transform()->eulerAngles();
    }
    show(BigPlayerBorderGO, false);
    startSequence(ResetMiddle(), "ResetMiddle");
    show(FirstStartCam, true);
    startSequence(StartRedCornerOn(5.0f), "StartRedCornerOn");
    if (Crowd3D) {
        Crowd3D->setActive(true);
        show(Crowd2D, false);
    }
}

void StartScript::Update() {
    // Comes before the StartGameBool test because that flag is false during the corner scene, when
    // these timers have to run. BackToOldCam, which they trigger, is what raises the flag again.
    betweenRoundTimers();
    if (!StartGameBool) return;
    // Both flags drop once the delay passes 2.75 s, so EnableALL runs once per walk-in, and
    // clearing the timer gives the next walk-in its full delay. The bell and AttackBtnsGO belong
    // to this path; a direct call of EnableALL brings neither.
    if (StartDelaybool) {
        StartDelayTimer += engine::Time::deltaTime();
        if (StartDelayTimer > 2.75f) {
            EnableALL();
            bell(SoundGo);
            show(AttackBtnsGO, true);
            StartDelaybool = false;
            StartGameBool = false;
            StartDelayTimer = 0;
        }
    }
    // Stops the walking before the delay is over: at a distance of 3.2 StartFight drops while the
    // timer keeps counting. StopBool limits this to once per walk-in, and NextRound1 clears it for
    // the next one.
    if (!StopBool && Player1 && Player2) {
        float d = engine::Vector3::Distance(Player1->transform()->position(),
                                            Player2->transform()->position());
        if (d < 3.25f) {
            StopBool = true;
            setBool(Player1_Animator.get(), "StartFight", false);
            setBool(Player2_Animator.get(), "StartFight", false);
        }
    }
}

// SkipStartBool is tested again after each wait because it can change while the sequence is
// suspended; otherwise a skipped intro would still switch cameras. With 5.0 the corner object
// appears at 4.75 s and RedCornerOn runs at 5.0 s.
engine::Sequence StartScript::StartRedCornerOn(float waitTime) {
    if (SkipStartBool) co_return;
    co_await engine::WaitForSeconds{waitTime - 0.25f};
    if (SkipStartBool) co_return;
    show(RedCornerStart, true);
    co_await engine::WaitForSeconds{0.25f};
    if (SkipStartBool) co_return;
    RedCornerOn();
}

void StartScript::RedCornerOn() {
    setShininess(0.039f);
    show(GroundLightsGO, false);
    enable<engine::Camera>(RedCornerStart, true);
    show(FirstStartCam, false);
    // The last entry is never picked; with fewer than two entries there is no warm-up.
    if (WarmingUpList.size() >= 2) {
        // With the list {4, 7, 9}, last is 2 and the index is 0 or 1. Index 0 plays WarmingUp4 and
        // removes it, leaving {7, 9}, from which BlueCornerOn plays WarmingUp9. The removal keeps
        // both corners from using the same entry, and it means three entries are needed for both
        // to get a clip.
        int last = static_cast<int>(WarmingUpList.size()) - 1;
        auto index = static_cast<size_t>(engine::Random::Range(0, last));
        setBool(Player1_Animator.get(), "ExitBool", true);
        if (Player1_Animator)
            Player1_Animator->Play("WarmingUp" + std::to_string(WarmingUpList.at(index)));
        WarmingUpList.erase(WarmingUpList.begin() + static_cast<long>(index));
    } else {
        engine::Log::Warning("StartScript: the warm-up list is too short for the red corner");
    }
    startSequence(StartBlueCornerOn(4.0f), "StartBlueCornerOn");
}

// Same pattern as the red corner, but the wait counts from RedCornerOn: with 4.0 the corner object
// appears after 3.75 s and BlueCornerOn runs after 4.0 s.
engine::Sequence StartScript::StartBlueCornerOn(float waitTime) {
    if (SkipStartBool) co_return;
    co_await engine::WaitForSeconds{waitTime - 0.25f};
    if (SkipStartBool) co_return;
    show(BlueCornerStart, true);
    co_await engine::WaitForSeconds{0.25f};
    if (SkipStartBool) co_return;
    BlueCornerOn();
}

void StartScript::BlueCornerOn() {
    show(SkipBtn, false);
    enable<engine::Camera>(BlueCornerStart, true);
    show(RedCornerStart, false);
    setBool(Player2_Animator.get(), "ExitBool", true);
    // Reads the list as RedCornerOn left it and removes nothing. A list that began with two
    // entries has one left here and takes the warning branch.
    if (WarmingUpList.size() >= 2) {
        if (Player2_Animator)
            Player2_Animator->Play("WarmingUp" + std::to_string(WarmingUpList.at(1)));
    } else {
        engine::Log::Warning("StartScript: the warm-up list is too short for the blue corner");
    }
    startSequence(StartFight(4.0f), "StartFight");
}

// Must end quietly if the intro was skipped during the wait: a second FirstStartFight would throw
// the fighters back to their start poses and raise both walk-in flags again.
engine::Sequence StartScript::StartFight(float waitTime) {
    if (SkipStartBool) co_return;
    co_await engine::WaitForSeconds{waitTime};
    if (SkipStartBool) co_return;
    FirstStartFight();
}

// A null euler keeps the fighter's current rotation, which BackToOldCam uses; the other callers
// pass the angles saved in Start.
void StartScript::resetFighterPose(GameObject* fighter, const engine::Vector3& pos,
                                   const engine::Vector3* euler) {
    if (!fighter) return;
    fighter->transform()->setPosition(pos);
    if (euler) fighter->transform()->setEulerAngles(*euler);
}

void StartScript::FirstStartFight() {
    if (VolumetricFogGO) {
        VolumetricFogGO->setActive(false);
        show(Normal_Fog, true);
    }
    show(LogoTransitionGO, true);
    playState(LogoTransitionGO, "BoxingLogoAnim");
    if (Crowd3D) {
        show(Crowd2D, true);
        Crowd3D->setActive(false);
    }
    // StartGameBool lets Update get as far as the delay and StartDelaybool makes it count. With
    // either one missing, the round would not go live.
    StartDelaybool = StartGameBool = true;
    setShininess(0.039f);
    DisableAnimations();
    for (auto* anim : {Player1_Animator.get(), Player2_Animator.get()}) {
        setBool(anim, "StartFight", false);
        setBool(anim, "PlayerAhead", false);
    }
    DisableAnimations();
    show(MainCamera, true);
    show(BlueCornerStart, false);
    // The poses are restored while the bodies may still be kinematic, so physics takes over from
    // the start positions and not from where the intro left the fighters.
    resetFighterPose(Player1.get(), StartPosPlayer1, &StartRotationPlayer1);
    resetFighterPose(Player2.get(), StartPosPlayer2, &StartRotationPlayer2);
    for (auto* rb : {Player1_rigidbody.get(), Player2_rigidbody.get()})
        if (rb) rb->isKinematic = false;
    // Raised after DisableAnimations, which returns the animators to a clean state; set before it,
    // the walk-in flag could be lost.
    setBool(Player1_Animator.get(), "StartFight", true);
    setBool(Player2_Animator.get(), "StartFight", true);
    show(SkipBtn, false);
    show(ScoreGO, false);
    enable<fight::LookAtScript>(Player1, true);
    enable<fight::LookAtScript>(Player2, true);
    engine::Resources::UnloadUnusedAssets();
}

// Counterpart of NextRound and DisableInputScript: a control they switch off has to be switched on
// again here, or it stays off in the next round.
void StartScript::EnableALL() {
    BetweenTheRoundBool = false;
    show(LaserLightsGO, false);
    if (Player1_HealthScript) Player1_HealthScript->setEnabled(true);
    if (Player2_HealthScript) Player2_HealthScript->setEnabled(true);
    enable<fight::Tackle>(Player1, true);
    enable<fight::Tackle>(Player2, true);
    show(GroundBtns1, false);
    show(GroundBtns2, false);
    show(AllGround_PassivGO, false);
    show(AttackBtns, true);
    for (auto* anim : {Player1_Animator.get(), Player2_Animator.get()}) {
        if (!anim) continue;
        // Index 2 exists only with three or more layers. EndFight raises this same layer to 1, so
        // a new round takes it out again.
        if (anim->layerCount() > 2) anim->SetLayerWeight(2, 0.0f);
        // Also ends the walk for fighters who did not come within the distance tested in Update.
        anim->SetBool("StartFight", false);
    }
    if (auto* timer = getComponent<RoundTimer>()) timer->setEnabled(true);
    if (Controller_Script) Controller_Script->setEnabled(true);
    enable<fight::AICombat>(Player2, true);
    enable<fight::AIMovement>(Player2, true);
    if (player1Inputscript) player1Inputscript->setEnabled(true);
    if (player2Inputscript) player2Inputscript->setEnabled(true);
    show(SkipBtn, false);
    show(ScoreGO, false);
    if (auto* touch = getComponent<fight::TouchScript>()) touch->setEnabled(true);
    show(JoyStickGO, true);
    if (OptionsS) OptionsS->Playing_Bool = true;
    if (JoystickShowS) JoystickShowS->Playing_Bool = true;
    ui::relayoutJoystick("Movement");
    if (auto* bars = FindObjectOfType<fight::ComboBarsScript>()) bars->ShowComboBtns();
    show(BigPlayerBorderGO, true);
}

// The tutorial returns before anything changes, so a caller that must stop the controls there too,
// as NextRound does, has to switch them off itself.
void StartScript::DisableInputScript() {
    if (TutorialBool) return;
    if (auto* touch = getComponent<fight::TouchScript>()) touch->setEnabled(false);
    show(JoyStickGO, false);
    if (OptionsS) OptionsS->Playing_Bool = false;
    if (JoystickShowS) JoystickShowS->Playing_Bool = false;
    if (auto* timer = getComponent<RoundTimer>()) timer->setEnabled(false);
    for (auto* input : {player1Inputscript.get(), player2Inputscript.get()}) {
        if (!input) continue;
        input->setEnabled(false);
        input->ResetInputScript();
    }
}

// Called after each rebind, so both animators run with the values held in these fields and not
// with the controller's defaults.
void StartScript::setIdleAndSpeed() {
    if (Player1_Animator) {
        Player1_Animator->SetFloat("IdleFloat", Player1_IdleFloat);
        Player1_Animator->SetFloat("Speed", Player1SpeedF);
    }
    if (Player2_Animator) {
        Player2_Animator->SetFloat("IdleFloat", Player2_IdleFloat);
        Player2_Animator->SetFloat("Speed", Player2SpeedF);
    }
}

// Rebinds one fighter but writes the values of both; the repeated write for the other one gives
// the same values.
void StartScript::DisableAnimatorValues(GameObject* fighter) {
    if (auto* anim = fighter ? fighter->getComponent<engine::Animator>() : nullptr) anim->Rebind();
    setIdleAndSpeed();
}

void StartScript::DisableAnimations() {
    DisableAnimatorValues(Player1.get());
    DisableAnimatorValues(Player2.get());
    // If the load gives null, both animators keep the controller they have and are still rebound
    // below.
    if (auto* controller = engine::Resources::Load<engine::AnimatorController>("NewBoxerAC 1")) {
        if (Player1_Animator) Player1_Animator->setRuntimeAnimatorController(controller);
        if (Player2_Animator) Player2_Animator->setRuntimeAnimatorController(controller);
    }
    if (Player1_Animator) Player1_Animator->Rebind();
    if (Player2_Animator) Player2_Animator->Rebind();
    setIdleAndSpeed();
    // A slow motion or pause set elsewhere ends with this reset, so the walk-in and the corner
    // scene start at normal speed.
    engine::Time::setTimeScale(1.0f);
}

engine::Sequence StartScript::ResetMiddle() {
    // Has no exit of its own: one start in Start serves the whole match, with the first reset
    // after one second.
    for (;;) {
        co_await engine::WaitForSeconds{1.0f};
        ResetIt();
    }
}

void StartScript::ResetIt() {
    if (!PlayerMId_Script) return;
    GameObject* go = PlayerMId_Script->gameObject();
    go->setActive(false);
    // Zeroed while the object is inactive, so whatever is counted after it is switched on again
    // starts from 0.
    PlayerMId_Script->PlayersInTheRing = 0;
    go->setActive(true);
}

// --- between rounds ---------------------------------------------------------

void StartScript::NextRound() {
    // Stays true until EnableALL: with the waits used here that is 3 + 11 + 2.75 = 16.75 s later.
    BetweenTheRoundBool = true;
    ResetBetweenRound();
    auto* ai = on<fight::AICombat>(Player2);
    // A round can end while GroundBool2 is set. DeactivateGround is then called through Player1's
    // Tackle, and both bodies become kinematic so that forces no longer move them.
    if (ai && ai->GroundBool2) {
        if (auto* tackle = on<fight::Tackle>(Player1)) tackle->DeactivateGround();
        if (Player1_rigidbody) Player1_rigidbody->isKinematic = true;
        if (Player2_rigidbody) Player2_rigidbody->isKinematic = true;
    }
    if (ai) {
        ai->NoTMoreThenOneClinchEvent = 0;
        ai->NO_Clinch_Counter = 0;
    }
    if (auto* touch = getComponent<fight::TouchScript>()) touch->setEnabled(false);
    show(JoyStickGO, false);
    if (OptionsS) OptionsS->Playing_Bool = false;
    if (JoystickShowS) JoystickShowS->Playing_Bool = false;
    show(AttackBtnsGO, false);
    bell(SoundsGO);
    if (Controller_Script) Controller_Script->setEnabled(false);
    enable<fight::AICombat>(Player2, false);
    enable<fight::AIMovement>(Player2, false);
    if (player1Inputscript) player1Inputscript->setEnabled(false);
    if (player2Inputscript) player2Inputscript->setEnabled(false);
    setBool(Player1_Animator.get(), "StopFightBool", true);
    setBool(Player2_Animator.get(), "StopFightBool", true);
    // The hits are copied and scored before the counters return to 0; zeroing first would give
    // ScoreRound an empty round. A missing input script counts as 0 hits.
    int hits1 = player1Inputscript ? player1Inputscript->RoundHits : 0;
    int hits2 = player2Inputscript ? player2Inputscript->RoundHits : 0;
    if (auto* points = getComponent<RoundPoints>()) points->ScoreRound(hits1, hits2);
    if (player1Inputscript) player1Inputscript->RoundHits = 0;
    if (player2Inputscript) player2Inputscript->RoundHits = 0;
    // Does nothing in the tutorial, which is why the controls were already switched off one by one
    // above. Outside it, this call adds stopping RoundTimer and resetting the input scripts.
    DisableInputScript();
    for (auto* anim : {Player1_Animator.get(), Player2_Animator.get()})
        if (anim) anim->SetInteger("Attack", 0);
    startSequence(StopFight(2.5f), "StopFight");
    // Regeneration stays on through the stop and the corner scene, until CoachBetweenRoundReset
    // clears it.
    if (Player1_HealthScript) Player1_HealthScript->BetweenTheRoundsRegen = true;
    if (Player2_HealthScript) Player2_HealthScript->BetweenTheRoundsRegen = true;
    show(AttackBtnsGO, false);
}

void StartScript::ResetBetweenRound() {
    if (Controller_Script) Controller_Script->ColliderOff();
    for (auto* anim : {Player1_Animator.get(), Player2_Animator.get()}) {
        if (!anim) continue;
        anim->SetInteger("Attack", 0);
        anim->SetBool("BlockUp", false);
        anim->SetBool("Injured", false);
    }
}

engine::Sequence StartScript::StopFight(float waitTime) {
    co_await engine::WaitForSeconds{1.0f};
    if (auto* s = on<Sounds>(SoundsGO)) s->MusicBetweenRounds2();
    co_await engine::WaitForSeconds{waitTime - 0.5f};
    NextRound1();
}

void StartScript::NextRound1() {
    if (auto* cam = on<CameraScript>(MainCamera)) {
        cam->GroundBool = false;
        cam->CamShakingBool = false;
    }
    enable<fight::AIMovement>(Player2, false);
    enable<fight::AICombat>(Player2, false);
    // Only half of the walk-in condition is set. StartGameBool stays false, so the delay cannot
    // count while the fighters sit in their corners; BackToOldCam supplies the other half.
    StartDelaybool = true;
    StartGameBool = false;
    ShowNextRoundQuipment();
    // Has to come before CoachBetweenRound, because a rebind after it would throw the fighters out
    // of the sitting clip.
    DisableAnimations();
    for (auto* anim : {Player1_Animator.get(), Player2_Animator.get()}) {
        setBool(anim, "BlockUp", false);
        setBool(anim, "StopFightBool", false);
        setBool(anim, "PlayerAhead", false);
    }
    // This is the fallback pose: CoachBetweenRound moves a fighter on to its sitting position only
    // if one is assigned.
    resetFighterPose(Player1.get(), StartPosPlayer1, &StartRotationPlayer1);
    resetFighterPose(Player2.get(), StartPosPlayer2, &StartRotationPlayer2);
    show(NextRoundCamGO, true);
    show(MainCamera, false);
    CoachBetweenRound();
    for (auto* health : {Player1_HealthScript.get(), Player2_HealthScript.get()}) {
        if (!health) continue;
        // Recovery is 15% of the remaining life plus 10% of the starting life. With life 60 and
        // StartLife 100 it is 9 + 10 = 19; with life 20 it is 3 + 10 = 13, so the fighter in
        // better shape gains more. LifeFloat must be written before UpdateLife is called.
        float add = 0.15f * health->life + 0.1f * health->StartLife;
        (health == Player1_HealthScript.get() ? addlife1 : addlife2) = add;
        health->LifeFloat = add;
        health->UpdateLife();
        health->GetEnergy(200.0f);
    }
    if (auto* timer = getComponent<RoundTimer>()) timer->ResetTimer();
    StopBool = false;
}

void StartScript::ShowNextRoundQuipment() {
    if (SkipCornerBool) return;
    // Both timers start together from 0 and run side by side, so the 6 s and 8 s limits in
    // betweenRoundTimers both count from this moment.
    StartOutViewTimerBool = true;
    RedViewTimerBool = true;
    OutViewTimer = RedViewTimer = 0;
    startSequence(ShowCommercial(), "ShowCommercial");
}

// Puts the garbage collection one second into the corner scene, when nobody is fighting, rather
// than into a live round.
engine::Sequence StartScript::ShowCommercial() {
    co_await engine::WaitForSeconds{1.0f};
    engine::GC::Collect();
}

void StartScript::CoachBetweenRound() {
    show(AttackBtns, false);
    show(BetweenRoundAllGO, true);
    show(LogoTransitionGO, true);
    playState(LogoTransitionGO, "BoxingLogoAnim");
    playState(MMA_Coach1, "Yelling");
    playState(MMA_Coach2, "Kneeling");
    playState(MMA_Coach3, "Yelling");
    playState(MMA_Coach4, "Kneeling");
    if (Player1_Animator) Player1_Animator->Play("PlayerSitting");
    if (Player2_Animator) Player2_Animator->Play("PlayerSitting");
    // Kinematic and frozen on all axes, the bodies stay where the sitting positions put them;
    // BackToOldCam has to undo both.
    for (auto* rb : {Player1_rigidbody.get(), Player2_rigidbody.get()}) {
        if (!rb) continue;
        rb->isKinematic = true;
        rb->constraints = engine::RigidbodyConstraints::FreezeAll;
    }
    if (Player1 && Player1SittingPos) {
        Player1->transform()->setPosition(Player1SittingPos->transform()->position());
        Player1->transform()->setEulerAngles(Player1SittingPos->transform()->eulerAngles());
    }
    if (Player2 && Player2SittingPos) {
        Player2->transform()->setPosition(Player2SittingPos->transform()->position());
        Player2->transform()->setEulerAngles(Player2SittingPos->transform()->eulerAngles());
    }
    // Only the components are enabled here. The camera objects are activated later, by
    // OutsideViewNextRound and RedConerView.
    for (const auto& cam : {BlueCornerCam, RedCornerCam}) {
        enable<engine::Camera>(cam, true);
        if (auto* anim = on<engine::Animator>(cam)) anim->setEnabled(true);
    }
    show(GlasGO, true);
    // Recovery follows in NextRound1.
}

void StartScript::CoachBetweenRoundReset() {
    enable<fight::LookAtScript>(Player1, true);
    enable<fight::LookAtScript>(Player2, true);
    show(BetweenRoundAllGO, false);
    show(GlasGO, false);
    if (Player1_HealthScript) Player1_HealthScript->BetweenTheRoundsRegen = false;
    if (Player2_HealthScript) Player2_HealthScript->BetweenTheRoundsRegen = false;
}

// Each timer lowers its own flag before it acts, so its step runs once per break. From the start
// of the corner scene the first view change comes after 6 s, the second after 8 s, and the return
// to the ring after 8 + 3 = 11 s. While SkipCornerBool is set, none of them advances.
void StartScript::betweenRoundTimers() {
    if (SkipCornerBool) return;
    float dt = engine::Time::deltaTime();
    if (StartOutViewTimerBool) {
        OutViewTimer += dt;
        if (OutViewTimer > 6.0f) {
            StartOutViewTimerBool = false;
            OutViewTimer = 0;
            OutsideViewNextRound(false);
        }
    }
    if (RedViewTimerBool) {
        RedViewTimer += dt;
        if (RedViewTimer > 8.0f) {
            RedViewTimerBool = false;
            RedViewTimer = 0;
            RedConerView(false);
        }
    }
    // Stands after the red timer, so in the frame where RedConerView raises this flag the first dt
    // is already counted.
    if (StartNewRoundTimerBool) {
        StartNewRoundTimer += dt;
        if (StartNewRoundTimer > 3.0f) {
            StartNewRoundTimerBool = false;
            StartNewRoundTimer = 0;
            BackToOldCam(false);
        }
    }
}

// Passing true turns the call into a no-op; the timers pass false. RedConerView and BackToOldCam
// treat the argument the same way.
void StartScript::OutsideViewNextRound(bool DoItOnce) {
    if (DoItOnce) return;
    show(BlueCornerCam, true);
    if (Player1_Animator) Player1_Animator->Play("Drinking");
    show(NextRoundCamGO, false);
}

void StartScript::RedConerView(bool DoItOnce) {
    if (DoItOnce) return;
    show(RedCornerCam, true);
    show(BlueCornerCam, false);
    if (Player2_Animator) Player2_Animator->Play("Sitting2");
    // Nothing else in the corner scene starts the third timer, so without this step the fighters
    // would stay seated.
    StartNewRoundTimerBool = true;
    StartNewRoundTimer = 0;
}

// Undoes the corner scene in order: colliders and bodies become solid and movable, the coaches go,
// the main camera returns, and the fighters are placed and rebound. StartGameBool comes last and
// sets the walk-in delay going, as StartDelaybool has been waiting since NextRound1.
void StartScript::BackToOldCam(bool DoItOnce) {
    if (DoItOnce) return;
    for (const auto& fighter : {Player1, Player2}) {
        if (!fighter) continue;
        if (auto* capsule = fighter->getComponent<engine::CapsuleCollider>())
            capsule->isTrigger = false;
    }
    for (auto* rb : {Player1_rigidbody.get(), Player2_rigidbody.get()}) {
        if (!rb) continue;
        rb->isKinematic = false;
        rb->useGravity = true;
        rb->constraints = engine::RigidbodyConstraints::None;
        // Replaces the FreezeAll from CoachBetweenRound: the fighters can move again, but
        // collisions cannot tip them over.
        rb->constraints = engine::RigidbodyConstraints::FreezeRotation;
    }
    CoachBetweenRoundReset();
    show(MainCamera, true);
    show(RedCornerCam, false);
    // No angles are passed, so only the position is restored and the fighters keep the rotation
    // they had in the corner.
    resetFighterPose(Player1.get(), StartPosPlayer1, nullptr);
    resetFighterPose(Player2.get(), StartPosPlayer2, nullptr);
    if (Player1_Animator) Player1_Animator->Rebind();
    if (Player2_Animator) Player2_Animator->Rebind();
    setIdleAndSpeed();
    for (auto* rb : {Player1_rigidbody.get(), Player2_rigidbody.get()})
        if (rb) rb->isKinematic = false;
    setBool(Player1_Animator.get(), "StartFight", true);
    setBool(Player2_Animator.get(), "StartFight", true);
    StartGameBool = true;
    show(SkipBtn, false);
}

// --- operations for scene buttons and clips ---------------------------------

void StartScript::NextFight() {
    if (Crowd3D) {
        Crowd3D->setActive(true);
        show(Crowd2D, false);
    }
    if (Player1_Animator) Player1_Animator->Play("WarmingUpP1");
    if (Player2_Animator) Player2_Animator->Play("WarmingUpP2");
    if (auto* s = on<Sounds>(SoundsGO)) s->StartingSoundFunc();
    show(BigPlayerBorderGO, false);
    show(FirstStartCam, true);
    startSequence(StartRedCornerOn(4.0f), "StartRedCornerOn");
}

void StartScript::EndFight() {
    bell(SoundGo);
    if (Controller_Script) Controller_Script->setEnabled(false);
    float life1 = Player1_HealthScript ? Player1_HealthScript->life : 0.0f;
    float life2 = Player2_HealthScript ? Player2_HealthScript->life : 0.0f;
    // The comparison is strict, so equal life gives the win to Player2. A missing HealthScript
    // counts as 0, which also decides for Player2 when both are missing.
    engine::Animator* winner = life1 > life2 ? Player1_Animator.get() : Player2_Animator.get();
    if (winner) {
        winner->SetBool("StopFightBool", true);
        winner->Play("VictoryJump");
    }
    for (auto* anim : {Player1_Animator.get(), Player2_Animator.get()})
        if (anim && anim->layerCount() > 2) anim->SetLayerWeight(2, 1.0f);
    DisableInputScript();
    // Switched off here because DisableInputScript does not touch the AI, and in the tutorial it
    // does nothing at all.
    enable<fight::AIMovement>(Player2, false);
    enable<fight::AICombat>(Player2, false);
}

// Swaps the controller only: unlike DisableAnimations, it neither rebinds nor writes the idle and
// speed values again.
void StartScript::DisableAnimationPlayer1() {
    engine::Log::Info("NO ANIMATOR PLAYER 1");
    auto* controller = engine::Resources::Load<engine::AnimatorController>("NewBoxerAC 1");
    if (Player1_Animator && controller) Player1_Animator->setRuntimeAnimatorController(controller);
}

void StartScript::DisableAnimationPlayer2() {
    engine::Log::Info("NO ANIMATOR PLAYER 2");
    auto* controller = engine::Resources::Load<engine::AnimatorController>("NewBoxerAC 1");
    if (Player2_Animator && controller) Player2_Animator->setRuntimeAnimatorController(controller);
}

// The strings are separate from the C++ names, so renaming a method leaves its registered name as
// it was; changing a string breaks whatever looks the method up by it.
void StartScript::Reflect(engine::ClassBuilder<StartScript>& c) {
    c.method("FirstStartFight", &StartScript::FirstStartFight)
        .method("EnableALL", &StartScript::EnableALL)
        .method("DisableInputScript", &StartScript::DisableInputScript)
        .method("DisableAnimations", &StartScript::DisableAnimations)
        .method("NextRound", &StartScript::NextRound)
        .method("NextRound1", &StartScript::NextRound1)
        .method("ResetIt", &StartScript::ResetIt)
        .method("NextFight", &StartScript::NextFight)
        .method("EndFight", &StartScript::EndFight)
        .method("DisableAnimationPlayer1", &StartScript::DisableAnimationPlayer1)
        .method("DisableAnimationPlayer2", &StartScript::DisableAnimationPlayer2)
        .field("WarmingUpList", &StartScript::WarmingUpList)
        .field("SkipCornerBool", &StartScript::SkipCornerBool)
        .field("TutorialBool", &StartScript::TutorialBool);
}

ENGINE_REGISTER(StartScript);

}  // namespace match
