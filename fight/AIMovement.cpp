/*
 * Picks the computer fighter's next step and passes it to the animator. Update measures the
 * distance, waits out a timer, has ResetMovement clear the last choice and then chooses again,
 * through MoveRandom2 and its helpers when the opponent is close. With energy above 30 the same
 * turn also writes Blockchance on the AICombat beside it. The clearing must come before the
 * choice, or flags of two different steps could be up together.
 */
#include "fight/AIMovement.h"

#include "fight/AICombat.h"
#include "fight/AnimatorIds.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/LookAtScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/RandomFacade.h"

namespace fight {

namespace {

int randomInclusive(int a, int b) { return engine::Random::Range(a, b + 1); }

}  // namespace

void AIMovement::set(const char* flag) {
    if (engine::Animator* a = AI_AnimC.get()) a->SetBool(flag, true);
}

void AIMovement::setBlockChance(float value) {
    if (auto* combat = getComponent<fight::AICombat>()) combat->Blockchance = value;
}

// A dazed computer staggers when a in 0..999 exceeds 800 - StepCounter.
bool AIMovement::staggerRoll() const { return randomInclusive(0, 999) > 800 - StepCounter; }

void AIMovement::Update() {
    ++notEveryFrame;
    if (notEveryFrame % 5 != 0) return;
    notEveryFrame = 0;
    // Only every fifth call gets here, so this frame's time counts five times: at 0.02 s a frame
    // Timer grows by 0.1. With uneven frames this is an estimate.
    Timer += 5 * engine::Time::deltaTime();
    if (engine::GameObject* other = OtherPlayer.get())
        Distance =
            engine::Vector3::Distance(transform()->position(), other->transform()->position());
    fight::HealthScript* health = health_.on(this);
    fight::InputScript* input = input_.on(this);
    // Without a HealthScript the energy counts as 0, which leads to the tired branch.
    float e = health ? health->energy : 0;
    bool dazed = input && input->NoPunchesKnockedOn;
    engine::Animator* a = AI_AnimC.get();
    const float d = Distance;

    if (e > 30) {
        // Add_ExtraTime comes from an earlier choice: 2 makes this wait 2.65 s, 0 makes it 0.65 s.
        if (Timer <= Add_ExtraTime + 0.65f) return;
        ResetMovement();
        if (d > 2.5f) {
            if (dazed) {
                // With StepCounter 0 the roll succeeds for 801 to 999, 199 draws in 1000; above
                // 800 it always succeeds.
                if (staggerRoll()) {
                    if (a) a->SetBool("Injured", true);
                    setBlockChance(StartBlockChance);
                } else {
                    if (a) a->SetBool("Injured", false);
                    // Dazed but not staggering: Blockchance goes to 100 and no step is set, so the
                    // flags stay as ResetMovement left them.
                    setBlockChance(100);
                    Add_ExtraTime = 2;
                }
            } else {
                setBlockChance(StartBlockChance);
                set("BigStepForward");
            }
        } else if (d > 2.05f) {
            if (dazed) {
                if (staggerRoll()) {
                    if (a) a->SetBool("Injured", true);
                    setBlockChance(StartBlockChance);
                } else {
                    if (a) a->SetBool("Injured", false);
                    setBlockChance(100);
                }
            } else {
                set("StepForward");
                setBlockChance(StartBlockChance);
                Add_ExtraTime = 0;
            }
        } else {
            RandomMovementInt = randomInclusive(1, 24);
            if (dazed) {
                if (staggerRoll()) {
                    setBlockChance(StartBlockChance);
                    if (a) a->SetBool("Injured", true);
                } else {
                    if (a) a->SetBool("Injured", false);
                    setBlockChance(100);
                }
                Add_ExtraTime = 2;
            } else {
                Add_ExtraTime = 0;
                setBlockChance(StartBlockChance);
                MoveRandom2();
            }
        }
        Timer = 0;
    } else {
        // When tired, neither Add_ExtraTime nor chance plays a part: beyond 2.35 the fighter steps
        // in, otherwise it steps back.
        if (Timer <= 0.65f) return;
        ResetMovement();
        set(d > 2.35f ? "BigStepForward" : "BigStepBackward");
        Add_ExtraTime = 0;
        Timer = 0;
    }
}

void AIMovement::ResetMovement() {
    engine::Animator* a = AI_AnimC.get();
    if (!a) return;
    for (int flag : {anim::kStepBackward, anim::kStepRight, anim::kStepForward, anim::kStepLeft,
                     anim::kBigStepLeft, anim::kBigStepRight, anim::kBigStepBackward,
                     anim::kBigStepForward, anim::kInjured})
        a->SetBool(flag, false);
    // Takes back the idle variant that WaitForOpponent may have set.
    a->SetInteger(anim::kIdleInt, 0);
}

void AIMovement::MoveRandom2() {
    // By RandomMovementInt 1 to 24: R right, L left, E escape, D defensive, W wait then back,
    // F forward when not too close (else turn round the opponent).
    static constexpr char kMoves[] = "RFLFFFFEDFEDEEFFFFFWEDFE";
    // Keeps the index below inside the 24 letters, since RandomMovementInt is a public field.
    if (RandomMovementInt < 1 || RandomMovementInt > 24) return;
    // A draw of 8 reads index 7, an E. Twelve letters are F, six E, three D, and R, L and W appear
    // once each.
    switch (kMoves[RandomMovementInt - 1]) {
        case 'R':
            set("StepRight");
            break;
        case 'L':
            set("StepLeft");
            break;
        case 'E':
            Escape();
            break;
        case 'D':
            DefensiveMovement();
            break;
        case 'W':
            WaitForOpponent();
            set("StepBackward");
            break;
        default: {
            // This is the LookAtScript's own Distance, not the one Update measured; without that
            // component the fighter circles.
            auto* facing = getComponent<fight::LookAtScript>();
            if (facing && facing->Distance > 1.05f)
                set("StepForward");
            else
                RotationMovement();
            break;
        }
    }
}

void AIMovement::DefensiveMovement() {
    // The division gives k from 0 to 4, but 4 comes only from 5000 to 5498, about half as often as
    // the others.
    int k = randomInclusive(1000, 5498) / 1000 - 1;
    set(k == 0 || k == 2 ? "StepLeft" : "StepBackward");
}

void AIMovement::Escape() {
    // Here k is 0 to 2: 1700 gives 0, a big step back, and 3200 gives 2, a big step left.
    int k = randomInclusive(1000, 3498) / 1000 - 1;
    set(k == 0 ? "BigStepBackward" : k == 1 ? "BigStepRight" : "BigStepLeft");
}

void AIMovement::WaitForOpponent() {
    // IdleInt becomes 1 to 5, never 0, because 0 is the value ResetMovement restores.
    int k = randomInclusive(1000, 5498) / 1000 - 1;
    if (engine::Animator* a = AI_AnimC.get()) a->SetInteger("IdleInt", k + 1);
}

void AIMovement::RotationMovement() {
    int k = randomInclusive(1000, 5498) / 1000 - 1;
    set(k == 0 || k == 4 ? "StepRight" : k == 1 ? "StepBackward" : "StepLeft");
}

void AIMovement::Reflect(engine::ClassBuilder<AIMovement>& c) {
    c.method("ResetMovement", &AIMovement::ResetMovement)
        .method("MoveRandom2", &AIMovement::MoveRandom2)
        .method("DefensiveMovement", &AIMovement::DefensiveMovement)
        .method("Escape", &AIMovement::Escape)
        .method("WaitForOpponent", &AIMovement::WaitForOpponent)
        .method("RotationMovement", &AIMovement::RotationMovement);
    c.field("Timer", &AIMovement::Timer)
        .field("RandomMovementInt", &AIMovement::RandomMovementInt)
        .field("AI_AnimC", &AIMovement::AI_AnimC)
        .field("OtherPlayer", &AIMovement::OtherPlayer)
        .field("Distance", &AIMovement::Distance)
        .field("StepCounter", &AIMovement::StepCounter)
        .field("notEveryFrame", &AIMovement::notEveryFrame)
        .field("Add_ExtraTime", &AIMovement::Add_ExtraTime)
        .field("StartBlockChance", &AIMovement::StartBlockChance);
}

ENGINE_REGISTER(AIMovement);

}  // namespace fight
