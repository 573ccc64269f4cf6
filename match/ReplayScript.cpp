/*
 * Runs the replay, the celebration and the return to fighting as separately callable steps,
 * handing the view on by switching camera objects off and on. FirsCamStart stores the result in
 * Playerbool, which StartCelebration reads later, so it has to come first. StartCelebration ends
 * in LastCam, which passes control to WinScript through StartWinBoardBool. StartNextFight leads
 * back to MainCamera with both fighters' life restored. TouchScript, StartScript, WinScript and
 * Controller are looked up on this component's own object, the other components on the linked
 * objects.
 */
#include "match/ReplayScript.h"

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/Controller.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/TouchScript.h"
#include "match/ReplayCams.h"
#include "match/Sounds.h"
#include "match/StartScript.h"
#include "match/WinScript.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/core/Fields.h"

namespace match {

namespace {

using engine::GameObject;
using engine::Handle;

void show(const Handle<GameObject>& go, bool on) {
    if (go) go->setActive(on);
}

// Gives null both for an unset handle and for an object lacking the component, so callers need a
// single test.
template <class T>
T* on(const Handle<GameObject>& go) {
    return go ? go->getComponent<T>() : nullptr;
}

template <class T>
void enable(const Handle<GameObject>& go, bool enabled) {
    if (T* c = on<T>(go)) c->setEnabled(enabled);
}

void play(const Handle<GameObject>& go, const char* state) {
    if (auto* anim = on<engine::Animator>(go)) anim->Play(state);
}

}  // namespace

void ReplayScript::stopFighting() {
    if (auto* touch = getComponent<fight::TouchScript>()) touch->setEnabled(false);
    if (auto* start = getComponent<StartScript>()) start->DisableAnimations();
    enable<fight::InputScript>(Player1, true);
    enable<fight::InputScript>(Player2, true);
    enable<fight::AICombat>(Player2, false);
    enable<fight::AIMovement>(Player2, false);
}

void ReplayScript::logo() {
    if (auto* s = on<Sounds>(WhooshSoundsGO)) s->BoxLogoSoundPlay();
    play(BoxingLogo, "BoxingLogoAnim");
}

void ReplayScript::FirsCamStart(bool Player1Wins) {
    stopFighting();
    for (const auto& p : {Player1, Player2})
        if (auto* health = on<fight::HealthScript>(p)) health->GetEnergy(100);
    Playerbool = Player1Wins;
    // The sequence is started and not waited for, so the cameras below learn the result within
    // this same call.
    startSequence(FirstCamWait(), "FirstCamWait");
    for (const auto& cam : {ReplayCam1, ReplayCam2, ReplayCam3})
        if (auto* rc = on<ReplayCams>(cam)) rc->Player1WinsBool = Playerbool;
}

// Only writes a log line after its wait; no camera change depends on it.
engine::Sequence ReplayScript::FirstCamWait() {
    co_await engine::WaitForSeconds{2.5f};
    engine::Log::Info("FirstCam");
}

void ReplayScript::SecondCam() {
    show(ReplayCam1, false);
    show(ReplayCam2, true);
}

void ReplayScript::ThirdCam() {
    show(ReplayCam2, false);
    show(ReplayCam3, true);
}

void ReplayScript::LastCam() {
    show(CelebrationCamPlayerWin, false);
    show(CelebrationCamPlayer1Loose, false);
    show(WinCamera1, true);
    // Every camera of the earlier steps goes off, whichever was showing, so LastCam also works
    // when the replay was cut short.
    for (const auto& cam : {MainCamera, ReplayCam1, ReplayCam2, ReplayCam3}) show(cam, false);
    if (auto* win = getComponent<WinScript>()) win->StartWinBoardBool = true;
}

// Counted from the call, the confetti and logo come at 3 s, the sound and animations at 3.5 s, and
// the final camera at 6.5 s.
engine::Sequence ReplayScript::StartCelebration() {
    co_await engine::WaitForSeconds{3.0f};
    // CelebrateOnce is set at the very end, so a run started after a finished one waits its three
    // seconds and then stops here without effect.
    if (CelebrateOnce) co_return;
    stopFighting();
    show(ParticlePapersGO, true);
    logo();
    co_await engine::WaitForSeconds{0.5f};
    if (auto* s = on<Sounds>(SoundsGO)) s->WinSoundFunc();
    play(Player1, Playerbool ? "DefeatCelebration" : "VictoryJump");
    play(Player2, Playerbool ? "VictoryJump" : "DefeatCelebration");
    show(ReplayCam3, false);
    show(MainCamera, false);
    show(Playerbool ? CelebrationCamPlayer1Loose : CelebrationCamPlayerWin, true);
    co_await engine::WaitForSeconds{3.0f};
    LastCam();
    CelebrateOnce = true;
}

engine::Sequence ReplayScript::StartNextFight() {
    auto stop = [this] {
        enable<fight::AIMovement>(Player2, false);
        enable<fight::AICombat>(Player2, false);
        if (auto* c = getComponent<fight::Controller>()) c->setEnabled(false);
        if (auto* t = getComponent<fight::TouchScript>()) t->setEnabled(false);
    };
    stop();
    co_await engine::WaitForSeconds{3.0f};
    // Done a second time because other code runs during the wait: whatever was enabled again in
    // those three seconds is off before the view returns to the fight.
    stop();
    for (const auto& cam : {ReplayCam1, ReplayCam2, ReplayCam3}) show(cam, false);
    show(MainCamera, true);
    CamCounter = 0;
    if (auto* win = getComponent<WinScript>()) win->ActivaceWinAgain();
    // The fighters stand up with full life: a fighter left at none would fall again at the
    // first touch of the next fight.
    for (const auto& p : {Player1, Player2})
        if (auto* health = on<fight::HealthScript>(p)) {
            health->life = health->StartLife;
            health->LifeFloat = 0;
            // Called after life and LifeFloat are set, so that it works from the restored values.
            health->UpdateLife();
            health->ResetKO();
        }
    // Raised here and lowered 0.15 s later by ReSetStayUp, which makes it a short pulse for the
    // animator. Without that second half the flag would stay true.
    if (auto* anim = on<engine::Animator>(Player2)) anim->SetBool("StayUpKO", true);
    startSequence(ReSetStayUp(), "ReSetStayUp");
}

engine::Sequence ReplayScript::ReSetStayUp() {
    co_await engine::WaitForSeconds{0.15f};
    if (auto* anim = on<engine::Animator>(Player2)) anim->SetBool("StayUpKO", false);
    logo();
}

void ReplayScript::Reflect(engine::ClassBuilder<ReplayScript>& c) {
    c.method("FirsCamStart", &ReplayScript::FirsCamStart)
        .method("SecondCam", &ReplayScript::SecondCam)
        .method("ThirdCam", &ReplayScript::ThirdCam)
        .method("LastCam", &ReplayScript::LastCam)
        .method("StartCelebration", &ReplayScript::StartCelebration)
        .method("StartNextFight", &ReplayScript::StartNextFight)
        .method("ReSetStayUp", &ReplayScript::ReSetStayUp)
        .field("Playerbool", &ReplayScript::Playerbool)
        .field("CamCounter", &ReplayScript::CamCounter)
        .field("CelebrateOnce", &ReplayScript::CelebrateOnce);
}

ENGINE_REGISTER(ReplayScript);

}  // namespace match
