/*
 * Ends a fight on points in two stages. WinPoints scores the round, copies the totals to the board
 * and at once switches off input, AI, timer and controller. DelayLogo then waits through the
 * sounds, turns the totals into Ending's winner flag and starts the end scene. Both stages read
 * Player1Points and Player2Points, so the totals must not change in between.
 */
#include "match/WinningByPoints.h"

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/Controller.h"
#include "fight/InputScript.h"
#include "fight/Tackle.h"
#include "fight/TouchScript.h"
#include "match/Ending.h"
#include "match/RoundPoints.h"
#include "match/RoundTimer.h"
#include "match/Sounds.h"
#include "match/StartScript.h"
#include "match/WinBoard.h"
#include "platform/animation/Animator.h"
#include "platform/core/Fields.h"

namespace match {

namespace {
template <class T>
T* on(const engine::Handle<engine::GameObject>& go) {
    return go ? go->getComponent<T>() : nullptr;
}
}  // namespace

void WinningByPoints::WinPoints() {
    auto* input1 = on<fight::InputScript>(Player1);
    auto* input2 = on<fight::InputScript>(Player2);
    // The hits are read and scored before the input scripts are reset below, so scoring sees the
    // counts as the round left them.
    int hits1 = input1 ? input1->RoundHits : 0;
    int hits2 = input2 ? input2->RoundHits : 0;
    if (auto* points = getComponent<RoundPoints>()) points->ScoreRound(hits1, hits2);

    if (MiniGameGO) MiniGameGO->setActive(false);
    if (input1) input1->ResetInputScript();
    if (input2) input2->ResetInputScript();
    auto* ai = on<fight::AICombat>(Player2);
    // The ground state is ended through Player1's Tackle, but it is Player2's AI that tells
    // whether it is on. This is done before that AI is switched off.
    if (ai && ai->GroundBool2)
        if (auto* tackle = on<fight::Tackle>(Player1)) tackle->DeactivateGround();

    // Copied after ScoreRound, so that points added by the scoring reach the board.
    if (auto* board = on<WinBoard>(WinBoardGO)) {
        board->Player1_WinningByPoints = Player1Points;
        board->Player2_WinningByPoints = Player2Points;
    }

    if (JoyStickGO) JoyStickGO->setActive(false);
    if (auto* c = getComponent<fight::Controller>()) c->setEnabled(false);
    if (auto* t = getComponent<RoundTimer>()) t->setEnabled(false);
    if (auto* s = getComponent<StartScript>()) s->setEnabled(false);
    for (auto* anim : {on<engine::Animator>(Player1), on<engine::Animator>(Player2)})
        if (anim) anim->SetBool("StopFightBool", true);
    if (auto* touch = getComponent<fight::TouchScript>()) touch->setEnabled(false);
    if (input1) input1->setEnabled(false);
    if (input2) input2->setEnabled(false);
    if (ai) ai->setEnabled(false);
    if (auto* move = on<fight::AIMovement>(Player2)) move->setEnabled(false);

    startSequence(DelayLogo(), "DelayLogo");
    if (auto* s = on<Sounds>(SoundsGO)) s->BoxingBell2();
}

engine::Sequence WinningByPoints::DelayLogo() {
    co_await engine::WaitForSeconds{2.5f};
    if (auto* s = on<Sounds>(SoundsGO)) s->BoxLogoSoundPlay();
    co_await engine::WaitForSeconds{0.5f};
    if (auto* start = getComponent<StartScript>()) start->DisableAnimations();
    if (auto* s = on<Sounds>(SoundsGO)) s->WinSoundFunc();
    auto* ending = getComponent<Ending>();
    // Equal totals count as a win for Player1, the same way WinBoard::Start treats a draw.
    if (ending) ending->Player1WinsBool = Player1Points >= Player2Points;
    // Set before StartEndScene because WinBoard::Start uses this flag to choose between the point
    // totals and Ending's winner flag. Set later, the board could already have taken the other
    // branch.
    if (auto* board = on<WinBoard>(WinBoardGO)) board->WinningByPointsBool = true;
    if (ending) {
        ending->WinnerByDecissionBool = true;
        ending->StartEndScene(0);
    }
}

void WinningByPoints::Reflect(engine::ClassBuilder<WinningByPoints>& c) {
    c.method("WinPoints", &WinningByPoints::WinPoints)
        .method("DelayLogo", &WinningByPoints::DelayLogo)
        .field("Player1Points", &WinningByPoints::Player1Points)
        .field("Player2Points", &WinningByPoints::Player2Points);
}

ENGINE_REGISTER(WinningByPoints);

}  // namespace match
