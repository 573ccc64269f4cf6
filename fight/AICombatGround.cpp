// The computer's decisions on the ground: one ground decision, and its choice of a submission.
#include "fight/AICombat.h"
#include "fight/Tackle.h"
#include "platform/core/RandomFacade.h"

namespace fight {

namespace {

// A whole number from a to b, both included.
int randomInclusive(int a, int b) { return engine::Random::Range(a, b + 1); }

// On top, a series of strikes ends at its 6th decision: a hammer fist when that decision rolled
// 1, a jab when it rolled 2.
constexpr int kSeries = 6;
// At the bottom, the reversal is tried once more than this many jabs were thrown.
constexpr int kJabsBeforeReversal = 7;
// On top, the computer looks for a submission after this many finished series...
constexpr int kSeriesBeforeSubmission = 3;
// ...and goes for it when a draw of 1499..9999 is above this.
constexpr int kSubmissionDraw = 5000;

}  // namespace

// One ground decision (every 0.45 s of turns while GroundBool2 is up).
//
// On top it throws series of six strikes; every finished series (whichever roll ends it) counts
// in Submission_ON_TopCounter. From the third finished series on, a decision that rolled 2
// while the player lies idle or punches from the bottom draws for a submission: above 5000
// (and not in the tutorial) it starts RandomSubmissionEvent and pauses its ground decisions
// (DeactivateGroundForNow, cleared by the next takedown start; AttackTimer -3). The count
// returns to 0 after each such draw. The computer throws no ground elbows.
void AICombat::ON_GroundAI() {
    if (engine::Animator* a = AI_Animator.get()) a->SetBool("BlockUp", false);
    BlockTimer = 0;
    BlockingBool = false;
    fight::Tackle* tackle = TackleScript.get();
    if (!tackle) return;

    auto endOfSeries = [this] {
        if (SpecialAttackPunches < kSeries) return;
        SpecialAttackPunches = 0;
        ++Submission_ON_TopCounter;
    };

    if (RandomAttack == 1) {
        if (!AI_IsON_TOP_Ground_Bool) {
            tackle->RegularAttacks();
            return;
        }
        ++SpecialAttackPunches;
        if (SpecialAttackPunches > kSeries - 1)
            tackle->HammerSlamGroundF();
        else
            tackle->RegularAttacks();
        endOfSeries();
        return;
    }
    if (RandomAttack != 2) return;

    if (AI_IsON_TOP_Ground_Bool) {
        ++SpecialAttackPunches;
        tackle->RegularAttacks();
        endOfSeries();
        if (Submission_ON_TopCounter >= kSeriesBeforeSubmission &&
            (layerIs(Player1Animator.get(), 4, "IdleDefender") ||
             layerIs(Player1Animator.get(), 4, "RightPunchDefender") ||
             layerIs(Player1Animator.get(), 4, "LeftPunchDefender"))) {
            RandomAttack = randomInclusive(1499, 9999);
            if (RandomAttack > kSubmissionDraw && !TutorialBool) {
                RandomSubmissionEvent();
                DeactivateGroundForNow = true;
                AttackTimer = -3;
            }
            Submission_ON_TopCounter = 0;
        }
        return;
    }

    if (SpecialAttackPunches <= kJabsBeforeReversal) {
        tackle->RegularAttacks();
        ++SpecialAttackPunches;
        return;
    }
    if (layerIs(Player1Animator.get(), 4, "IdleAttacker") ||
        layerIs(Player1Animator.get(), 4, "Ground_RightJab") ||
        layerIs(Player1Animator.get(), 4, "GroundLeftJab")) {
        if (!TutorialBool) tackle->Submission2(0);
        SpecialAttackPunches = 0;
    }
}

// Armbar 999, kneebar 1000 and guillotine 49 in 2048; the computer's move set is not consulted.
void AICombat::RandomSubmissionEvent() {
    fight::Tackle* tackle = TackleScript.get();
    if (!tackle) return;
    int n = randomInclusive(1001, 3048);
    if (n >= 1000 && n < 2000)
        tackle->Submission1();
    else if (n >= 2000 && n < 3000)
        tackle->Submission5();
    else if (n >= 3000 && n < 4000)
        tackle->Submission4();
}

}  // namespace fight
