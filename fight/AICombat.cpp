/*
 * Turns timers, distances and random draws into animator parameters for the computer's fighter. On
 * its turns Update first considers a grapple, then takes either the ground or the stand-up
 * decision, and last ages a raised block. A stand-up decision draws RandomAttack, which CombatAI3
 * or CombatAI uses as a row number in a table; run then throws that row's strike and may start a
 * combo. BlockingBool and NoMoreAttack hold back new decisions while a block is up or a combo is
 * running, and both decisions share AttackTimer.
 */
#include "fight/AICombat.h"

#include "fight/AIMovement.h"
#include "fight/AnimatorIds.h"
#include "fight/Controller.h"
#include "fight/CornerMiniGame.h"
#include "fight/FightCamera.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/LookAtScript.h"
#include "fight/MidPosition.h"
#include "fight/Tackle.h"
#include "fight/TouchScript.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/RandomFacade.h"
#include "platform/ui/Input.h"

namespace fight {

namespace {

// A whole number from a to b, both included.
int randomInclusive(int a, int b) { return engine::Random::Range(a, b + 1); }

}  // namespace

// A null animator counts as not being in the state, so callers may pass an unresolved handle.
// Conditions that require a state then fail.
bool AICombat::layerIs(engine::Animator* animator, int layer, const char* state) const {
    return animator && animator->IsInState(layer, state);
}

bool AICombat::layerIs(engine::Animator* animator, int layer, int state) const {
    return animator && animator->IsInState(layer, state);
}

// With neither script this returns 0, which the stand-up decision takes as the closest band.
float AICombat::distance() const {
    if (fight::AIMovement* footwork = AIMovement.get()) return footwork->Distance;
    if (fight::LookAtScript* facing = AI_LoockAtScript.get()) return facing->Distance;
    return 0;
}

void AICombat::Start() {
    AI_Inputscript = getComponent<fight::InputScript>();
    TackleScript = getComponent<fight::Tackle>();
    AI_HealthScript = getComponent<fight::HealthScript>();
    AI_LoockAtScript = getComponent<fight::LookAtScript>();
    if (engine::Animator* player = Player1Animator.get())
        player1HealthScript = player->getComponent<fight::HealthScript>();
    // Hands over the block chance as it stands at start; later changes to Blockchance are not
    // passed on from here.
    if (fight::AIMovement* footwork = AIMovement.get()) footwork->StartBlockChance = Blockchance;
}

void AICombat::Update() {
    // The keys are read before the frame divider because a key-down lasts a single frame and would
    // be missed on four frames out of five.
    if (engine::DevInput::GetKeyDown(engine::KeyCode::Z)) {
        GroundTakeDowns();
        engine::Log::Info("Z");
    }
    if (engine::DevInput::GetKeyDown(engine::KeyCode::U)) {
        RandomSubmissionEvent();
        engine::Log::Info("U");
    }
    ++notEveryFrame;
    // Only one frame's delta is taken on a turn; the factor 5 in the timers stands in for the four
    // skipped frames. At a steady 0.02 s per frame a turn adds 0.1 s.
    if (notEveryFrame % 5 != 0) return;
    notEveryFrame = 0;
    float dt = engine::Time::deltaTime();
    if (!TutorialBool) grappleRoll(dt);
    if (GroundBool2)
        groundTurn(dt);
    else
        standUpDecision(dt);
    blockHold(dt);
}

// --- grapple roll -----------------------------------------------------------------------------

void AICombat::grappleRoll(float dt) {
    // The timer keeps growing while the other conditions fail, so once it has passed 19 the roll
    // comes on the first turn on which they all hold.
    GroundTimerF += 5 * dt;
    fight::MidPosition* mid = MidPositionScript.get();
    fight::LookAtScript* facing = AI_LoockAtScript.get();
    float d = facing ? facing->Distance : 0;
    bool due = GroundTimerF > 19 && mid && mid->PlayersInTheRing == 2 && !NoEventBool &&
               !GroundBool2 && !GroundStartedBool &&
               layerIs(Player1Animator.get(), 4, anim::kNewState) && d > 0.35f && d < 1.5f;
    if (!due) return;
    // One draw decides both whether and what. With RandomGroundF at 40, r from 0 to 2499 goes to
    // the clinch list, 2500 to 3999 goes straight to a takedown, and 4000 or more does nothing. At
    // 25 or below, a successful roll always has r under 2500.
    int r = randomInclusive(0, 9999);
    // r / 100 is a whole number from 0 to 99, so RandomGroundF works as a percentage. A set
    // NotCloseToTheEndOfTheRound stops the attempt, though the timer below is still reset.
    if (RandomGroundF > static_cast<float>(r / 100) && !NotCloseToTheEndOfTheRound) {
        if (r >= 2500) {
            GroundTakeDowns();
        } else {
            fight::HealthScript* player = player1HealthScript.get();
            size_t count = player ? player->SpecialGenerationList.size() : 0;
            for (size_t i = 0; i < count; ++i) {
                // The entry is copied and count is read again at the end of each pass, so the
                // index stays in range even if a starter changes the list.
                const std::string entry = player->SpecialGenerationList.at(i);
                // The first clinch raises NoTMoreThenOneClinchEvent to 1, which blocks further
                // entries in this loop and in later rolls for as long as it is not 0. ClinchTwice
                // caps the total at two.
                bool allowed = ClinchTwice <= 1 && NoTMoreThenOneClinchEvent == 0;
                if (entry == "CD" && allowed) {
                    ClinchFunction();
                    ++NoTMoreThenOneClinchEvent;
                    ++ClinchTwice;
                    ++NO_Clinch_Counter;
                }
                allowed = ClinchTwice <= 1 && NoTMoreThenOneClinchEvent == 0;
                if (entry == "CK" && allowed) {
                    Clinch_Knee_Kick();
                    ++NoTMoreThenOneClinchEvent;
                    ++ClinchTwice;
                    ++NO_Clinch_Counter;
                }
                count = player->SpecialGenerationList.size();
            }
            // An empty list or one without a usable entry falls through to a takedown. The limits
            // also admit a count of 1, so the call can follow a clinch started just above; the
            // starter's own entry check then decides.
            if (NO_Clinch_Counter <= 1 && NoTMoreThenOneClinchEvent <= 1) GroundTakeDowns();
        }
    }
    // A failed roll also costs the full wait: the next one is at least another 19 timer units
    // away.
    GroundTimerF = 0;
}

void AICombat::groundTurn(float dt) {
    if (DeactivateGroundForNow) return;
    AttackTimer += 5 * dt;
    // Integer division leaves 1 for draws of 1499 to 1999 and 2 for 2000 to 2498, nearly an even
    // choice. The value is redrawn each turn, and the one current when the timer fires is what
    // stands at the call.
    RandomAttack = randomInclusive(1499, 2498) / 1000;
    if (AttackTimer > 0.45f) {
        ON_GroundAI();
        AttackTimer = 0;
    }
}

// --- stand-up decision ----------------------------------------------------------------------

void AICombat::standUpDecision(float dt) {
    fight::InputScript* input = AI_Inputscript.get();
    bool dazed = input && input->NoPunchesKnockedOn;
    // Leaving before the timer is advanced freezes AttackTimer, so time spent blocking, dazed or
    // in a combo does not count towards the next strike.
    if (NoAttacksAIBool2 || BlockingBool || dazed || NoMoreAttack ||
        !layerIs(AI_Animator.get(), 2, anim::kNewState))
        return;
    AttackTimer += 5 * dt;
    // Tested after the timer has advanced, so waiting time still builds up while the player's
    // layer 4 is in another state, and a strike can come as soon as it returns.
    if (!layerIs(Player1Animator.get(), 4, anim::kNewState)) return;
    float t = AttackTimer;
    float m = MoreAgressivF;
    fight::HealthScript* health = AI_HealthScript.get();
    // Without a health script the energy is 0, which fails the test for more than 20 in each band,
    // so no strike is picked.
    float e = health ? health->energy : 0;
    float d = distance();
    // MoreAgressivF shortens the wait: at 0.5 the close band acts after 1.45 instead of 1.95. The
    // timer is reset even when energy is too low, so a tired fighter waits a whole interval before
    // trying again.
    if (t > 1.95f - m && d < 1.25f) {
        // Gives 1 to 20 after truncation. The end values are about half as likely as the rest: 1
        // comes from 501 draws and 20 from 499, against 1000 for each number between.
        RandomAttack = randomInclusive(1499, 20498) / 1000;
        if (e > 20) CombatAI3();
        AttackTimer = 0;
        t = 0;
    }
    if (t > 2.05f - m) {
        // The limits are strict, so at exactly 1.25 or 1.65 no band applies and the timer runs on
        // until the distance changes.
        if (d > 1.25f && d < 1.65f) {
            RandomAttack = randomInclusive(1499, 9498) / 1000;
            if (e > 20) CombatAI();
            AttackTimer = 0;
            t = 0;
        }
        // The extra limit of 1.75 matters once MoreAgressivF exceeds 0.3: at 0.5 the outer test
        // passes at 1.55, but the far band still waits for 1.75. The draw gives only 1 or 2, so
        // just the first two rows of kCloseAndFar are used here.
        if (d > 1.65f && d < 2.0f && t > 1.75f) {
            RandomAttack = randomInclusive(1499, 2498) / 1000;
            if (e > 20) CombatAI3();
            AttackTimer = 0;
        }
    }
}

bool AICombat::ReadyToStrike() const {
    engine::Animator* a = AI_Animator.get();
    if (!a) return false;
    fight::InputScript* input = AI_Inputscript.get();
    // NoMoreAttack is deliberately absent from this test: a running combo sets it and must still
    // pass here for its own follow-up strikes. standUpDecision checks it separately.
    return !BlockingBool && layerIs(a, 3, anim::kNoPassiv) && !a->GetBool(anim::kBlockUp) &&
           a->GetInteger(anim::kDodgeInt) == 0 && layerIs(a, 5, anim::kNoBlock) &&
           !(input && input->NoPunchesKnockedOn) && layerIs(a, 2, anim::kNewState) &&
           !GroundBool2 && !NoAttacksAIBool2;
}

namespace {

// These values only select a branch in run and are not the attack codes written to the animator.
// They travel as ints because the enums are local to this file and the class declaration cannot
// name them.
enum class Cmd {
    None,
    TapJabHead,
    SwipeR,
    SwipeUP,
    TapJabBody,
    SwipeRLow,
    SwipeDown,
    SuperHit,
    SuperKick,
    Defensive,
    BigStepBackward
};
enum class Combo { None, First, Second, Third };

// One row of a strike picker: the strike, the combo started after it, and (close and far
// bands) what is thrown instead at super time.
struct Pick {
    Cmd strike;
    Combo combo;
    // Read only by CombatAI3, and there only for rows 1 to 16; kMiddle leaves it at None.
    Cmd atSuperTime;
};

using C = Cmd;
using K = Combo;

// CombatAI3 by RandomAttack 1 to 20.
constexpr Pick kCloseAndFar[20] = {
    {C::TapJabHead, K::First, C::SuperKick}, {C::SwipeR, K::Second, C::SuperKick},
    {C::SwipeUP, K::None, C::SuperKick},     {C::TapJabHead, K::First, C::SuperKick},
    {C::SwipeR, K::First, C::SuperHit},      {C::SwipeDown, K::Third, C::SuperHit},
    {C::TapJabHead, K::Second, C::SuperHit}, {C::SwipeR, K::First, C::SuperHit},
    {C::TapJabHead, K::First, C::SuperHit},  {C::SwipeDown, K::First, C::SuperKick},
    {C::SwipeRLow, K::Second, C::SuperHit},  {C::TapJabBody, K::Third, C::SuperHit},
    {C::TapJabHead, K::First, C::SuperKick}, {C::SwipeR, K::Second, C::SuperHit},
    {C::SwipeUP, K::None, C::SuperHit},      {C::SwipeR, K::None, C::SuperKick},
    {C::SuperHit, K::None, C::SuperHit},     {C::SuperKick, K::None, C::SuperKick},
    {C::SuperHit, K::None, C::SuperHit},     {C::SuperKick, K::None, C::SuperKick},
};

// CombatAI by RandomAttack 1 to 9 (no super moves).
constexpr Pick kMiddle[9] = {
    {C::TapJabHead, K::First, C::None},     {C::SwipeR, K::Second, C::None},
    {C::SwipeUP, K::Third, C::None},        {C::TapJabHead, K::First, C::None},
    {C::SwipeR, K::First, C::None},         {C::SwipeDown, K::Third, C::None},
    {C::TapJabHead, K::Second, C::None},    {C::Defensive, K::None, C::None},
    {C::BigStepBackward, K::None, C::None},
};

}  // namespace

// The strike goes out before the combo is started, since the combo supplies only the second and
// third strikes. None in either argument skips that half.
void AICombat::run(int command, int comboKind) {
    switch (static_cast<Cmd>(command)) {
        case C::TapJabHead:
            TapJabHead();
            break;
        case C::SwipeR:
            SwipeR();
            break;
        case C::SwipeUP:
            SwipeUP();
            break;
        case C::TapJabBody:
            TapJabBody();
            break;
        case C::SwipeRLow:
            SwipeRLow();
            break;
        case C::SwipeDown:
            SwipeDown();
            break;
        case C::SuperHit:
            RandomSuperHit();
            break;
        case C::SuperKick:
            RandomSuperKick();
            break;
        case C::Defensive:
            if (fight::AIMovement* footwork = AIMovement.get()) footwork->DefensiveMovement();
            break;
        case C::BigStepBackward:
            if (engine::Animator* a = AI_Animator.get()) a->SetBool("BigStepBackward", true);
            break;
        case C::None:
            break;
    }
    switch (static_cast<Combo>(comboKind)) {
        case K::First:
            startSequence(DoubleAttackAI(), "DoubleAttackAI");
            break;
        case K::Second:
            startSequence(DoubleAttackAI2(), "DoubleAttackAI2");
            break;
        case K::Third:
            startSequence(DoubleAttackAI3(), "DoubleAttackAI3");
            break;
        case K::None:
            break;
    }
}

void AICombat::CombatAI3() {
    if (!ReadyToStrike()) return;
    BlockTimer = 0;
    // RandomAttack is a public, registered field and can hold other values, so it is checked
    // before it becomes a table index.
    if (RandomAttack < 1 || RandomAttack > 20) return;
    const Pick& pick = kCloseAndFar[RandomAttack - 1];
    fight::InputScript* input = AI_Inputscript.get();
    // Due when the punch count is a multiple of 5 other than 0.
    bool superTime = input && input->TotalPunches != 0 && input->TotalPunches % 5 == 0;
    if (RandomAttack <= 16 && superTime) {
        // Moves the count off the multiple so that the next pick is not a super move again. With
        // TotalPunches at 10 and RandomAttack at 6, the count becomes 11 and SuperHit replaces
        // SwipeDown and its combo. Rows 17 to 20 are super moves already and leave the count
        // alone.
        ++input->TotalPunches;
        run(static_cast<int>(pick.atSuperTime), static_cast<int>(K::None));
        return;
    }
    run(static_cast<int>(pick.strike), static_cast<int>(pick.combo));
}

// Rows 8 and 9 move the fighter instead of striking. TotalPunches is not looked at here, so this
// band neither throws nor uses up a due super move.
void AICombat::CombatAI() {
    if (!ReadyToStrike()) return;
    BlockTimer = 0;
    if (RandomAttack < 1 || RandomAttack > 9) return;
    const Pick& pick = kMiddle[RandomAttack - 1];
    run(static_cast<int>(pick.strike), static_cast<int>(pick.combo));
}

// --- strike commands ------------------------------------------------------------------------

void AICombat::strike(const char* testedState, int leftCode, int rightCode) {
    if (NoAttacksAIBool2) return;
    engine::Animator* a = AI_Animator.get();
    if (!a) return;
    // If layer 1 is still in the tested state, the flag is forced so that rightCode is sent,
    // whatever the last command left in it.
    if (layerIs(a, 1, testedState)) LastPunchLeftBool = true;
    a->SetBool("BlockUp", false);
    a->SetInteger("Attack", LastPunchLeftBool ? rightCode : leftCode);
    // The flag is shared by the six basic strikes, so sides alternate across different ones. From
    // false, TapJabHead sends 1 and sets it; a following SwipeR then sends 5 and clears it, unless
    // the tested state interferes.
    LastPunchLeftBool = !LastPunchLeftBool;
}

void AICombat::TapJabHead() { strike("LeftJab", 1, 4); }
void AICombat::SwipeR() { strike("LeftHook", 2, 5); }
void AICombat::SwipeUP() { strike("LeftUppercut", 3, 6); }
void AICombat::TapJabBody() { strike("LeftJabBody", 7, 10); }
void AICombat::SwipeRLow() { strike("RightUppercutBody", 8, 11); }
void AICombat::SwipeDown() { strike("LeftHookBody", 9, 12); }

// An empty list throws nothing: the set-up fills both, and without a super move there is
// nothing to throw.
void AICombat::RandomSuperHit() {
    if (NoAttacksAIBool2 || SuperPunchesF.empty()) return;
    engine::Animator* a = AI_Animator.get();
    if (!a) return;
    // The list is walked in order, not at random: three entries give 0, 1, 2, then 0 again. The
    // counter is a registered field and the list can change length, so the index is brought back
    // into range before at() would throw.
    if (SuperPunchesCounter < 0 || SuperPunchesCounter >= static_cast<int>(SuperPunchesF.size()))
        SuperPunchesCounter = 0;
    a->SetBool("BlockUp", false);
    a->SetInteger("Attack", SuperPunchesF.at(static_cast<size_t>(SuperPunchesCounter)));
    ++SuperPunchesCounter;
    if (SuperPunchesCounter > static_cast<int>(SuperPunchesF.size()) - 1) SuperPunchesCounter = 0;
}

// Works like RandomSuperHit with its own list and counter, so punches and kicks advance through
// their lists independently.
void AICombat::RandomSuperKick() {
    if (NoAttacksAIBool2 || SuperKicksF.empty()) return;
    engine::Animator* a = AI_Animator.get();
    if (!a) return;
    if (SuperKicksCounter < 0 || SuperKicksCounter >= static_cast<int>(SuperKicksF.size()))
        SuperKicksCounter = 0;
    a->SetBool("BlockUp", false);
    a->SetInteger("Attack", SuperKicksF.at(static_cast<size_t>(SuperKicksCounter)));
    ++SuperKicksCounter;
    if (SuperKicksCounter > static_cast<int>(SuperKicksF.size()) - 1) SuperKicksCounter = 0;
}

// --- combos ----------------------------------------------------------------------------------

engine::Sequence AICombat::combo(int second) {
    // The reach of 1.95 is shorter than the far band's 2.0, so an opening strike picked between
    // the two gets no follow-up unless the gap has closed by this check.
    auto ready = [this] { return ReadyToStrike() && distance() < 1.95f; };
    if (!ready()) co_return;
    // Set only after the check, so a combo that ends at once never blocks the stand-up decision.
    // While it is set that decision leaves AttackTimer alone, so the 0 written next gives a full
    // wait after the combo.
    NoMoreAttack = true;
    AttackTimer = 0;
    co_await engine::WaitForSeconds{0.25f};
    // Readiness is tested again after each wait because a block, a daze or a step back may have
    // come in between. A failed second strike does not cancel the third.
    if (ready()) {
        if (second == 1)
            TapJabHead();
        else if (second == 2)
            SwipeUP();
        else
            SwipeR();
    }
    co_await engine::WaitForSeconds{0.5f};
    if (ready())
        if (engine::Animator* a = AI_Animator.get())
            a->SetInteger("Attack", randomInclusive(1499, 7498) / 1000);
    // Cleared whether or not the follow-ups were thrown; otherwise the stand-up decision would
    // stay blocked.
    NoMoreAttack = false;
}

// The number selects the second strike: 1 for TapJabHead, 2 for SwipeUP, 3 for SwipeR.
engine::Sequence AICombat::DoubleAttackAI() { return combo(1); }
engine::Sequence AICombat::DoubleAttackAI2() { return combo(2); }
engine::Sequence AICombat::DoubleAttackAI3() { return combo(3); }

// --- block -----------------------------------------------------------------------------------

void AICombat::RandomBlock(bool /*HeadBlockBool*/) {
    engine::Animator* a = AI_Animator.get();
    // A null animator fails these tests too, so the pointer can be used without a check further
    // down.
    if (!(layerIs(a, 5, anim::kNoBlock) && layerIs(a, 4, anim::kNewState) &&
          layerIs(a, 1, anim::kNoAttack)))
        return;
    fight::HealthScript* health = AI_HealthScript.get();
    // With attacks switched off the block roll still runs, but it clears BlockCounter on each call
    // and keeps the previous RandomBlockChanceTimer instead of drawing a new one.
    if (NoAttacksAIBool2) {
        if (health) health->BlockCounter = 0;
        if (!BlockingBool) {
            int r = randomInclusive(0, 99);
            if (Blockchance > static_cast<float>(r)) {
                a->SetBool("BlockUp", true);
                BlockTimer = 0;
                BlockingBool = true;
            } else {
                BlockingBool = false;
                a->SetBool("BlockUp", false);
            }
        }
        return;
    }
    // A block already up is neither rolled again nor prolonged, since BlockTimer is left running.
    if (BlockingBool) {
        if (health) health->BlockCounter = 0;
        return;
    }
    int r = randomInclusive(0, 99);
    // r runs from 0 to 99, so a Blockchance of 30 succeeds for 0 to 29; 0 never blocks and 100
    // always does.
    if (Blockchance > static_cast<float>(r)) {
        a->SetBool("BlockUp", true);
        // Drawn from 0 to 0.99 and subtracted from the hold time in blockHold, so that blocks
        // differ in length.
        RandomBlockChanceTimer = static_cast<float>(randomInclusive(0, 99)) / 100.0f;
        BlockTimer = 0;
        BlockingBool = true;
    } else {
        BlockingBool = false;
        a->SetBool("BlockUp", false);
    }
}

void AICombat::blockHold(float dt) {
    if (!BlockingBool) return;
    BlockTimer += 5 * dt;
    // The hold limit lies between 0.26 and 1.25: a draw of 0.5 lowers the block once BlockTimer
    // passes 0.75. Clearing BlockingBool is what lets stand-up decisions resume.
    if (BlockTimer > 1.25f - RandomBlockChanceTimer) {
        if (engine::Animator* a = AI_Animator.get()) a->SetBool("BlockUp", false);
        BlockTimer = 0;
        BlockingBool = false;
    }
}

// Members are registered under these strings. ReadyToStrike and the private helpers are not, so
// they can be reached only from C++.
void AICombat::Reflect(engine::ClassBuilder<AICombat>& c) {
    c.method("CombatAI3", &AICombat::CombatAI3)
        .method("CombatAI", &AICombat::CombatAI)
        .method("TapJabHead", &AICombat::TapJabHead)
        .method("SwipeR", &AICombat::SwipeR)
        .method("SwipeUP", &AICombat::SwipeUP)
        .method("TapJabBody", &AICombat::TapJabBody)
        .method("SwipeRLow", &AICombat::SwipeRLow)
        .method("SwipeDown", &AICombat::SwipeDown)
        .method("RandomSuperHit", &AICombat::RandomSuperHit)
        .method("RandomSuperKick", &AICombat::RandomSuperKick)
        .method("DoubleAttackAI", &AICombat::DoubleAttackAI)
        .method("DoubleAttackAI2", &AICombat::DoubleAttackAI2)
        .method("DoubleAttackAI3", &AICombat::DoubleAttackAI3)
        .method("RandomBlock", &AICombat::RandomBlock)
        .method("GroundTakeDowns", &AICombat::GroundTakeDowns)
        .method("GroundFunction", &AICombat::GroundFunction)
        .method("GroundFunction_ThrowDown", &AICombat::GroundFunction_ThrowDown)
        .method("ClinchFunction", &AICombat::ClinchFunction)
        .method("Clinch_Knee_Kick", &AICombat::Clinch_Knee_Kick)
        .method("ON_GroundAI", &AICombat::ON_GroundAI)
        .method("RandomSubmissionEvent", &AICombat::RandomSubmissionEvent);
    c.field("NoEventBool", &AICombat::NoEventBool)
        .field("AI_IsON_TOP_Ground_Bool", &AICombat::AI_IsON_TOP_Ground_Bool)
        .field("AI_Animator", &AICombat::AI_Animator)
        .field("RandomAttack", &AICombat::RandomAttack)
        .field("touchscript", &AICombat::touchscript)
        .field("JoyStickGO", &AICombat::JoyStickGO)
        .field("TutorialBool", &AICombat::TutorialBool)
        .field("Dir", &AICombat::Dir)
        .field("AI_Inputscript", &AICombat::AI_Inputscript)
        .field("TackleScript", &AICombat::TackleScript)
        .field("AI_HealthScript", &AICombat::AI_HealthScript)
        .field("playerLookAtScript", &AICombat::playerLookAtScript)
        .field("AI_LoockAtScript", &AICombat::AI_LoockAtScript)
        .field("player1HealthScript", &AICombat::player1HealthScript)
        .field("SpecialAttackPunches", &AICombat::SpecialAttackPunches)
        .field("Submission_ON_TopCounter", &AICombat::Submission_ON_TopCounter)
        .field("GroundBool2", &AICombat::GroundBool2)
        .field("SuperPunchesF", &AICombat::SuperPunchesF)
        .field("SuperPunchesCounter", &AICombat::SuperPunchesCounter)
        .field("SuperKicksF", &AICombat::SuperKicksF)
        .field("SuperKicksCounter", &AICombat::SuperKicksCounter)
        .field("LastPunchLeftBool", &AICombat::LastPunchLeftBool)
        .field("NoMoreAttack", &AICombat::NoMoreAttack)
        .field("AttackTimer", &AICombat::AttackTimer)
        .field("AIMovement", &AICombat::AIMovement)
        .field("Player1Animator", &AICombat::Player1Animator)
        .field("MoreAgressivF", &AICombat::MoreAgressivF)
        .field("BlockingBool", &AICombat::BlockingBool)
        .field("BlockTimer", &AICombat::BlockTimer)
        .field("Blockchance", &AICombat::Blockchance)
        .field("NoAttacksAIBool2", &AICombat::NoAttacksAIBool2)
        .field("GroundTimerF", &AICombat::GroundTimerF)
        .field("GroundStartedBool", &AICombat::GroundStartedBool)
        .field("RandomGroundF", &AICombat::RandomGroundF)
        .field("DeactivateGroundForNow", &AICombat::DeactivateGroundForNow)
        .field("ClinchTwice", &AICombat::ClinchTwice)
        .field("NO_Clinch_Counter", &AICombat::NO_Clinch_Counter)
        .field("notEveryFrame", &AICombat::notEveryFrame)
        .field("NoTMoreThenOneClinchEvent", &AICombat::NoTMoreThenOneClinchEvent)
        .field("RandomBlockChanceTimer", &AICombat::RandomBlockChanceTimer)
        .field("CamScript", &AICombat::CamScript)
        .field("Player1SpeedF", &AICombat::Player1SpeedF)
        .field("Player2SpeedF", &AICombat::Player2SpeedF)
        .field("ControllerPlayer1", &AICombat::ControllerPlayer1)
        .field("MidPositionScript", &AICombat::MidPositionScript)
        .field("GroundTakeDown_Counter", &AICombat::GroundTakeDown_Counter)
        .field("TakeDownList", &AICombat::TakeDownList)
        .field("MiniGameBorderScript", &AICombat::MiniGameBorderScript)
        .field("ClinchPosFixBool", &AICombat::ClinchPosFixBool)
        .field("ClinchStayPos", &AICombat::ClinchStayPos)
        .field("NotCloseToTheEndOfTheRound", &AICombat::NotCloseToTheEndOfTheRound);
}

ENGINE_REGISTER(AICombat);

}  // namespace fight
