#include "fight/AIMovement.h"

#include "fight/AICombat.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/LookAtScript.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/RandomFacade.h"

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
    Timer += 5 * engine::Time::deltaTime();
    if (engine::GameObject* other = OtherPlayer.get())
        Distance =
            engine::Vector3::Distance(transform()->position(), other->transform()->position());
    fight::HealthScript* health = getComponent<fight::HealthScript>();
    fight::InputScript* input = getComponent<fight::InputScript>();
    float e = health ? health->energy : 0;
    bool dazed = input && input->NoPunchesKnockedOn;
    engine::Animator* a = AI_AnimC.get();
    const float d = Distance;

    if (e > 30) {
        if (Timer <= Add_ExtraTime + 0.65f) return;
        ResetMovement();
        if (d > 2.5f) {
            if (dazed) {
                if (staggerRoll()) {
                    if (a) a->SetBool("Injured", true);
                    setBlockChance(StartBlockChance);
                } else {
                    if (a) a->SetBool("Injured", false);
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
    for (const char* flag : {"StepBackward", "StepRight", "StepForward", "StepLeft", "BigStepLeft",
                             "BigStepRight", "BigStepBackward", "BigStepForward", "Injured"})
        a->SetBool(flag, false);
    a->SetInteger("IdleInt", 0);
}

void AIMovement::MoveRandom2() {
    switch (RandomMovementInt) {
        case 1:
            set("StepRight");
            break;
        case 3:
            set("StepLeft");
            break;
        case 8:
        case 11:
        case 13:
        case 14:
        case 21:
        case 24:
            Escape();
            break;
        case 9:
        case 12:
        case 22:
            DefensiveMovement();
            break;
        case 20:
            WaitForOpponent();
            set("StepBackward");
            break;
        case 2:
        case 4:
        case 5:
        case 6:
        case 7:
        case 10:
        case 15:
        case 16:
        case 17:
        case 18:
        case 19:
        case 23: {
            auto* facing = getComponent<fight::LookAtScript>();
            if (facing && facing->Distance > 1.05f)
                set("StepForward");
            else
                RotationMovement();
            break;
        }
        default:
            break;
    }
}

void AIMovement::DefensiveMovement() {
    int k = randomInclusive(1000, 5498) / 1000 - 1;
    set(k == 0 || k == 2 ? "StepLeft" : "StepBackward");
}

void AIMovement::Escape() {
    int k = randomInclusive(1000, 3498) / 1000 - 1;
    set(k == 0 ? "BigStepBackward" : k == 1 ? "BigStepRight" : "BigStepLeft");
}

void AIMovement::WaitForOpponent() {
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
