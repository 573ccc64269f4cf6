// The grapple starters of both sides: the player's (Controller) and the computer's (AICombat).
// Every start runs one grab sequence in a single frame; a small table row says what each
// starter adds to it.
#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/Controller.h"
#include "fight/CornerMiniGame.h"
#include "fight/InputScript.h"
#include "fight/LookAtScript.h"
#include "fight/MidPosition.h"
#include "fight/Tackle.h"
#include "fight/TouchScript.h"
#include "fight/FightCamera.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace fight {

namespace {

// The numbers of the three takedowns are those used in TakeDownList. The lists are switched on as
// plain integers and not converted to Move, so the two have to be kept in step by hand. The
// clinches never come from a list.
enum class Move { Slam = 1, ThrowDown = 2, Trip = 3, Clinch, KneeClinch };

bool isTakedown(Move m) { return m == Move::Slam || m == Move::ThrowDown || m == Move::Trip; }

// What one starter adds to the shared sequence.
struct Starter {
    Move move;
    float distance;    // attacker to defender after placement
    bool resetReject;  // step 1: "RejectTacle" off on both
};

// Takedowns leave the two 1.25 to 1.35 apart, clinches 0.8 to 0.95. Only the computer's two
// clinches leave "RejectTacle" as it is. The computer has no trip, so its list handles just 1 and
// 2.
constexpr Starter kPlayerSlam{Move::Slam, 1.35f, true};
constexpr Starter kPlayerThrowDown{Move::ThrowDown, 1.35f, true};
constexpr Starter kPlayerTrip{Move::Trip, 1.35f, true};
constexpr Starter kPlayerClinch{Move::Clinch, 0.8f, true};
constexpr Starter kPlayerKneeClinch{Move::KneeClinch, 0.8f, true};
constexpr Starter kComputerSlam{Move::Slam, 1.35f, true};
constexpr Starter kComputerThrowDown{Move::ThrowDown, 1.25f, true};
constexpr Starter kComputerClinch{Move::Clinch, 0.8f, false};
constexpr Starter kComputerKneeClinch{Move::KneeClinch, 0.95f, false};

// Anything but a slam or a throw gets the trip's trigger, clinches included, so isTakedown has to
// be asked first. The same holds for defenderTrigger.
const char* attackerTrigger(Move m) {
    switch (m) {
        case Move::Slam:
            return "SlamAttacker";
        case Move::ThrowDown:
            return "ThrowDownAttacker";
        default:
            return "TripTakeDownAttacker";
    }
}

const char* defenderTrigger(Move m) {
    switch (m) {
        case Move::Slam:
            return "SlamDefender";
        case Move::ThrowDown:
            return "ThrowDownDefender";
        default:
            return "TripTakeDownDefender";
    }
}

// Finds a component on the animator's own object; a null animator gives null, so callers can chain
// it without a check.
template <class T>
T* on(engine::Animator* a) {
    return a ? a->getComponent<T>() : nullptr;
}

// Everything the sequence touches, gathered by the calling side.
struct Grab {
    // The same two animators are named twice: attacker and defender by role, player and computer
    // by side. A step that depends on who started the grab uses the first pair, one that treats
    // both sides alike the second.
    engine::Animator* attacker = nullptr;
    engine::Animator* defender = nullptr;
    engine::Animator* player = nullptr;
    engine::Animator* computer = nullptr;
    fight::InputScript* playerInput = nullptr;
    fight::AICombat* combat = nullptr;
    fight::TouchScript* touch = nullptr;
    engine::GameObject* joystick = nullptr;
    fight::Tackle* buttonsOwner = nullptr;  // whose AllButtonsGO is hidden
    fight::Controller* controller = nullptr;
    fight::LookAtScript* playerLook = nullptr;
    fight::LookAtScript* computerLook = nullptr;
    fight::FightCamera* camera = nullptr;  // MiddelPointsOnce
    engine::Transform* clinchSpot = nullptr;
    bool* attackerGlide = nullptr;  // ClinchPosFixBool of the attacking side
    // Set only by the computer's side, to its Dir. Like attackerGlide it points into the calling
    // component, so a Grab is meant for one call and must not be stored.
    engine::Vector3* dirOut = nullptr;
};

void turnBoth(const Grab& g) {
    if (g.playerLook) g.playerLook->InstantRotation();
    if (g.computerLook) g.computerLook->InstantRotation();
}

void resetTurning(const Grab& g) {
    for (fight::LookAtScript* look : {g.playerLook, g.computerLook})
        if (look) look->TimerFloat = 0;
}

// Steps 1 and 2: before the side's own additions.
void grabOpen(const Starter& s, const Grab& g) {
    // The attacker and defender are used unchecked here and in the later steps; each caller
    // returns before this if either is null.
    if (s.resetReject)
        for (engine::Animator* a : {g.attacker, g.defender}) a->SetBool("RejectTacle", false);
    // Marks an event as running on both sides. While it is set, AICombat's GroundTakeDowns and
    // ClinchFunction refuse to start, and none of the steps here clears it.
    if (g.playerInput) g.playerInput->NoEventBool = true;
    if (g.combat) g.combat->NoEventBool = true;
}

// Step 3: the player's controls go away.
void grabControlsOff(const Grab& g) {
    // This runs for the computer's grabs too: whoever attacks, the player loses the touch area,
    // the joystick and the attack buttons.
    if (g.touch) g.touch->setEnabled(false);
    if (g.joystick) g.joystick->setActive(false);
    if (g.buttonsOwner)
        if (engine::GameObject* buttons = g.buttonsOwner->AllButtonsGO.get())
            buttons->setActive(false);
}

// Steps 4 to 6.
void grabBodies(const Grab& g) {
    if (g.controller) g.controller->ColliderOff();
    for (engine::Animator* a : {g.player, g.computer}) {
        if (!a) continue;
        // As triggers the capsules no longer push each other apart, which matters because a clinch
        // places the fighters only 0.8 apart. A kinematic body is no longer moved by forces, and
        // it also tells GrappleSpotsRig to stop following, so the spots stay put for the whole
        // grab.
        if (auto* capsule = a->getComponent<engine::CapsuleCollider>()) capsule->isTrigger = true;
        if (auto* body = a->getComponent<engine::Rigidbody>()) body->isKinematic = true;
    }
    turnBoth(g);
    for (fight::LookAtScript* look : {g.playerLook, g.computerLook})
        if (look) look->FacingSmmoth = false;
    resetTurning(g);
}

// Step 7: attacker's animator first.
void grabRebind(const Grab& g) {
    // Rebinding returns an animator to its starting state, parameters included. It therefore has
    // to come before the triggers and integers of grabMoveAndPlace, which would otherwise be lost.
    g.attacker->Rebind();
    g.defender->Rebind();
}

// Steps 8 to 11.
void grabMoveAndPlace(const Starter& s, const Grab& g) {
    if (isTakedown(s.move)) {
        g.attacker->SetTrigger(attackerTrigger(s.move));
        g.defender->SetTrigger(defenderTrigger(s.move));
    } else {
        // Each clinch is a pair of neighbouring numbers, attacker then defender: 200 and 201 for
        // the plain one, 202 and 203 for the knee clinch.
        bool knee = s.move == Move::KneeClinch;
        g.attacker->SetInteger("SubmissionInt", knee ? 202 : 200);
        g.defender->SetInteger("SubmissionInt", knee ? 203 : 201);
        turnBoth(g);
    }

    engine::Transform* a = g.attacker->transform();
    engine::Transform* d = g.defender->transform();
    engine::Vector3 dir = a->position() - d->position();
    // Stored before it is normalised and before anyone is moved: the full offset from defender to
    // attacker.
    if (g.dirOut) *g.dirOut = dir;
    engine::Vector3 u = dir.normalized();
    // Only the attacker really moves. With the attacker at z -0.5, the defender at z 0.5 and a
    // distance of 1.35, u points along -z and the attacker goes to 0.5 - 1.35 = -0.85. The next
    // line puts the defender at -0.85 + 1.35 = 0.5, where it already was.
    a->setPosition(d->position() + u * s.distance);
    d->setPosition(a->position() - u * s.distance);

    if (g.camera) g.camera->MiddelPointsOnce = false;

    if (isTakedown(s.move)) {
        // A takedown turns the fighters after the placement, so that they face each other from
        // their new places; a clinch has turned them before it.
        resetTurning(g);
        turnBoth(g);
    } else {
        // Only the spot's rotation is taken here, not its position. It replaces the heading that
        // turnBoth gave the attacker; the defender keeps its own.
        if (g.clinchSpot) a->setRotation(g.clinchSpot->rotation());
        if (g.attackerGlide) *g.attackerGlide = true;
    }
}

void footworkOff(fight::AICombat* combat, engine::Animator* computer) {
    if (!combat) return;
    // The wired reference comes first, then a search on the computer's object. NoAttacksAIBool2 is
    // set even if neither finds any footwork.
    fight::AIMovement* footwork = combat->AIMovement.get();
    if (!footwork) footwork = on<fight::AIMovement>(computer);
    if (footwork) footwork->setEnabled(false);
    combat->NoAttacksAIBool2 = true;
}

}  // namespace

// --- the player's starters ------------------------------------------------------------------

namespace {

// The computer's parts are found through its animator's object, as the Controller is asked only
// for the two animators, the touch script, the joystick, the cameras and the clinch spot. Missing
// parts stay null and their steps are skipped.
Grab playerGrab(Controller& c) {
    Grab g;
    g.attacker = g.player = c.PlayerAnimator.get();
    g.defender = g.computer = c.OtherPlayerAnimC.get();
    g.playerInput = on<fight::InputScript>(g.player);
    g.combat = on<fight::AICombat>(g.computer);
    g.touch = c.touchscript.get();
    g.joystick = c.JoyStickGO.get();
    g.buttonsOwner = on<fight::Tackle>(g.player);
    g.controller = &c;
    g.playerLook = on<fight::LookAtScript>(g.player);
    g.computerLook = on<fight::LookAtScript>(g.computer);
    g.camera = c.CamScript.get();
    g.clinchSpot = c.ClinchStayPos.get();
    g.attackerGlide = &c.ClinchPosFixBool;
    return g;
}

void playerTakedown(Controller& c, const Starter& s) {
    Grab g = playerGrab(c);
    // This comes before the first change, so a start without both fighters leaves the controls and
    // flags as they were.
    if (!g.attacker || !g.defender) return;
    grabOpen(s, g);
    // True when the player took the fight down; computerTakedown sets the same flag to false.
    if (fight::FightCamera* cam = c.camScript.get()) cam->Player1TopBool = true;
    if (g.combat) g.combat->DeactivateGroundForNow = false;
    grabControlsOff(g);
    footworkOff(g.combat, g.computer);
    if (g.combat) g.combat->AttackTimer = 0;
    grabBodies(g);
    grabRebind(g);
    grabMoveAndPlace(s, g);
    // The contest starts last, once both fighters are placed and the controls are hidden.
    if (fight::CornerMiniGame* contest = c.MiniGameBorderScript.get())
        contest->StartMiniGameTackleDown();
}

void playerClinch(Controller& c, const Starter& s) {
    Grab g = playerGrab(c);
    if (!g.attacker || !g.defender) return;
    grabOpen(s, g);
    grabControlsOff(g);
    footworkOff(g.combat, g.computer);
    if (s.move == Move::KneeClinch)
        if (auto* tackle = on<fight::Tackle>(g.computer))
            tackle->Player1_LAY_On_Ground_Bool = false;
    grabBodies(g);
    grabRebind(g);
    grabMoveAndPlace(s, g);
    if (fight::CornerMiniGame* contest = c.MiniGameBorderScript.get())
        contest->StartStay_Clinch_Attacker(true);
}

}  // namespace

void Controller::GroundTakeDowns() {
    // An empty list (or a counter out of the list) starts over at the first entry.
    if (GroundTakeDown_Counter < 0 ||
        GroundTakeDown_Counter > static_cast<int>(TakeDownList.size()) - 1)
        GroundTakeDown_Counter = 0;
    if (TakeDownList.empty()) return;
    // The entry is used first and the counter moves afterwards. With the list 1, 3 and the counter
    // at 0 the calls give slam, trip, then 2 is past the end and it is slam again. An unknown
    // entry does nothing but still uses up a turn.
    switch (TakeDownList.at(static_cast<size_t>(GroundTakeDown_Counter))) {
        case 1:
            GroundFunction();
            break;
        case 2:
            GroundFunction_ThrowDown();
            break;
        case 3:
            GroundFunction_TripTakedown();
            break;
        default:
            break;
    }
    ++GroundTakeDown_Counter;
}

void Controller::GroundFunction() { playerTakedown(*this, kPlayerSlam); }
void Controller::GroundFunction_ThrowDown() { playerTakedown(*this, kPlayerThrowDown); }
void Controller::GroundFunction_TripTakedown() { playerTakedown(*this, kPlayerTrip); }
void Controller::ClinchFunction() { playerClinch(*this, kPlayerClinch); }
void Controller::Clinch_Knee_Kick() { playerClinch(*this, kPlayerKneeClinch); }

// --- the computer's starters ----------------------------------------------------------------

namespace {

Grab computerGrab(AICombat& ai) {
    Grab g;
    g.attacker = g.computer = ai.AI_Animator.get();
    g.defender = g.player = ai.Player1Animator.get();
    g.playerInput = on<fight::InputScript>(g.player);
    g.combat = &ai;
    g.touch = ai.touchscript.get();
    g.joystick = ai.JoyStickGO.get();
    g.buttonsOwner = ai.TackleScript.get();
    // Either Tackle would do where the rig was built by BuildGrappleRig, since both hold the same
    // AllButtonsGO.
    if (!g.buttonsOwner) g.buttonsOwner = on<fight::Tackle>(g.computer);
    g.controller = ai.ControllerPlayer1.get();
    g.playerLook = ai.playerLookAtScript.get();
    if (!g.playerLook) g.playerLook = on<fight::LookAtScript>(g.player);
    g.computerLook = ai.AI_LoockAtScript.get();
    if (!g.computerLook) g.computerLook = on<fight::LookAtScript>(g.computer);
    g.camera = ai.CamScript.get();
    g.clinchSpot = ai.ClinchStayPos.get();
    g.attackerGlide = &ai.ClinchPosFixBool;
    g.dirOut = &ai.Dir;
    return g;
}

// The fighters are close but not touching, and both inside the ring centre.
bool entryCheck(AICombat& ai) {
    fight::LookAtScript* look = ai.AI_LoockAtScript.get();
    if (!look) look = on<fight::LookAtScript>(ai.AI_Animator.get());
    fight::MidPosition* mid = ai.MidPositionScript.get();
    // Without a look-at script or a MidPosition there is nothing to measure by, so the computer
    // does not start. The limits are exclusive, and the player's starters have no such check.
    if (!look || !mid) return false;
    float d = look->Distance;
    return d > 0.35f && d < 1.5f && mid->PlayersInTheRing == 2;
}

void computerTakedown(AICombat& ai, const Starter& s) {
    if (!entryCheck(ai)) return;
    Grab g = computerGrab(ai);
    if (!g.attacker || !g.defender) return;
    grabOpen(s, g);
    ai.Submission_ON_TopCounter = 0;
    if (fight::FightCamera* cam = ai.CamScript.get()) cam->Player1TopBool = false;
    ai.DeactivateGroundForNow = false;
    ai.GroundBool2 = true;
    grabControlsOff(g);
    grabBodies(g);
    grabRebind(g);
    // This has to follow the rebind, which would reset "Speed" again.
    g.player->SetFloat("Speed", ai.Player1SpeedF);
    g.computer->SetFloat("Speed", ai.Player2SpeedF);
    grabMoveAndPlace(s, g);
    if (fight::CornerMiniGame* contest = ai.MiniGameBorderScript.get()) contest->AI_TackleDown();
}

void computerClinch(AICombat& ai, const Starter& s) {
    if (!entryCheck(ai)) return;
    Grab g = computerGrab(ai);
    if (!g.attacker || !g.defender) return;
    grabOpen(s, g);
    grabControlsOff(g);
    // Unlike the computer's takedown, its clinch also switches its own footwork off.
    footworkOff(&ai, g.computer);
    grabBodies(g);
    grabRebind(g);
    grabMoveAndPlace(s, g);
    if (fight::CornerMiniGame* contest = ai.MiniGameBorderScript.get())
        contest->StartStay_Clinch_Attacker(false);
}

}  // namespace

void AICombat::GroundTakeDowns() {
    if (NoEventBool) return;
    // The counter moves before the entry is used, the other way round from the player's. With the
    // list 1, 2 and the counter at 0 the first call is a throw and the second wraps round to the
    // slam. It also moves when entryCheck then refuses the start.
    ++GroundTakeDown_Counter;
    if (GroundTakeDown_Counter < 0 ||
        GroundTakeDown_Counter > static_cast<int>(TakeDownList.size()) - 1)
        GroundTakeDown_Counter = 0;
    if (TakeDownList.empty()) return;
    switch (TakeDownList.at(static_cast<size_t>(GroundTakeDown_Counter))) {
        case 1:
            // Cleared before the distance is checked, so the count is lost even if the takedown
            // does not start.
            SpecialAttackPunches = 0;
            GroundFunction();
            break;
        case 2:
            SpecialAttackPunches = 0;
            GroundFunction_ThrowDown();
            break;
        default:
            break;
    }
}

// NoEventBool is tested in GroundTakeDowns and not here, so a direct call starts even while an
// event runs.
void AICombat::GroundFunction() { computerTakedown(*this, kComputerSlam); }
void AICombat::GroundFunction_ThrowDown() { computerTakedown(*this, kComputerThrowDown); }

void AICombat::ClinchFunction() {
    if (NoEventBool) return;
    computerClinch(*this, kComputerClinch);
}

// Unlike the clinch, the knee clinch does not wait for a running event to end.
void AICombat::Clinch_Knee_Kick() { computerClinch(*this, kComputerKneeClinch); }

}  // namespace fight
