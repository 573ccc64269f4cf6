/*
 * Shuts a fight down and later changes cameras on a timer. Win switches the match components off,
 * keeps the verdict and starts the replay. Update idles until StartWinBoardBool is set, which this
 * class itself only clears, then counts the delay, shows WinCamera1 and starts StartWinCam2 for
 * the change to WinCamera2. ActivaceWinAgain turns StartScript and the displays back on but leaves
 * the input scripts and Player2's AI off.
 */
#include "match/WinScript.h"

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/Controller.h"
#include "fight/InputScript.h"
#include "match/ReplayScript.h"
#include "match/RoundTimer.h"
#include "match/StartScript.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"

namespace match {

namespace {

using engine::GameObject;
using engine::Handle;

void show(const Handle<GameObject>& go, bool on) {
    if (go) go->setActive(on);
}

template <class T>
void enable(const Handle<GameObject>& go, bool enabled) {
    if (go)
        if (T* c = go->getComponent<T>()) c->setEnabled(enabled);
}

}  // namespace

void WinScript::displays(bool on) {
    for (const auto& go : {BigBorderGO, ButtonsGO, ButtonsGO1, ButtonsGO2, ButtonsGO3,
                           KOBarBorder1, KOBarBorder2, SuperPunchBorder})
        show(go, on);
}

// Each component is optional, and a missing one does not stop the remaining steps.
void WinScript::Win(bool Player1KO) {
    auto* start = getComponent<StartScript>();
    if (start) start->DisableInputScript();
    if (auto* c = getComponent<fight::Controller>()) c->setEnabled(false);
    if (auto* t = getComponent<RoundTimer>()) t->setEnabled(false);
    if (start) start->setEnabled(false);
    Player1KOs = Player1KO;
    if (auto* replay = getComponent<ReplayScript>()) replay->FirsCamStart(Player1KOs);
    displays(false);
}

void WinScript::ActivaceWinAgain() {
    if (auto* start = getComponent<StartScript>()) start->setEnabled(true);
    displays(true);
    enable<fight::AIMovement>(Player2, false);
    enable<fight::AICombat>(Player2, false);
    enable<fight::InputScript>(Player2, false);
    enable<fight::InputScript>(Player1, false);
}

void WinScript::Update() {
    if (!StartWinBoardBool) return;
    timer += engine::Time::deltaTime();
    // The delay must be exceeded, not just reached: at 0.5 s a frame, five frames give exactly 2.5
    // and the sixth triggers the change.
    if (timer <= kFinalCamDelay) return;
    engine::Log::Info("LastCAM!!!!");
    show(OldCarema, false);
    show(WinCamera1, true);
    startSequence(StartWinCam2(kFinalCamDelay), "StartWinCam2");
    timer = 0;
    show(HidePlayerBorder, false);
    // Clearing the flag makes the change happen once per request; left set, it would start another
    // sequence after each further delay. The timer is zeroed too, so the next request waits the
    // full time.
    StartWinBoardBool = false;
}

engine::Sequence WinScript::StartWinCam2(float waitTime) {
    co_await engine::WaitForSeconds{waitTime};
    // The second camera goes on before the first goes off, so there is no moment in the swap with
    // both off.
    show(WinCamera2, true);
    show(WinCamera1, false);
}

void WinScript::WinAnimation(bool DoItOnce) { (void)DoItOnce; }

void WinScript::Reflect(engine::ClassBuilder<WinScript>& c) {
    c.method("Win", &WinScript::Win)
        .method("ActivaceWinAgain", &WinScript::ActivaceWinAgain)
        .method("StartWinCam2", &WinScript::StartWinCam2)
        .method("WinAnimation", &WinScript::WinAnimation)
        .field("StartWinBoardBool", &WinScript::StartWinBoardBool)
        .field("timer", &WinScript::timer)
        .field("Player1KOs", &WinScript::Player1KOs);
}

ENGINE_REGISTER(WinScript);

}  // namespace match
