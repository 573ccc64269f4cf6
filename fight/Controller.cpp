/*
 * Turns the player's input into animator parameters and keeps the special buttons, the clinch
 * glide and the hitboxes up to date. Each frame Update runs the developer keys, moves a clinching
 * fighter, refreshes three buttons, stops a forward step at close range and finally reads the
 * punch buttons. The punch commands all go through punch, which alternates hands by one shared
 * flag. Hold buttons come in pairs, one call raising a flag and another lowering it, while the
 * dodge window closes itself after a delay.
 */
#include "fight/Controller.h"

#include <string>

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/AnimatorIds.h"
#include "fight/CornerMiniGame.h"
#include "fight/FightCamera.h"
#include "fight/HealthScript.h"
#include "fight/HitScript.h"
#include "fight/InputScript.h"
#include "fight/LookAtScript.h"
#include "fight/MidPosition.h"
#include "fight/TouchScript.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/RandomFacade.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Input.h"
#include "platform/ui/TouchControls.h"
#include "platform/ui/Widgets.h"

namespace fight {

namespace {

// A missing animator counts as not being in the state, so callers may pass null.
bool inState(engine::Animator* a, int layer, const char* state) {
    return a && a->IsInState(layer, state);
}

bool inState(engine::Animator* a, int layer, int state) { return a && a->IsInState(layer, state); }

void setBool(engine::Animator* a, const char* name, bool value) {
    if (a) a->SetBool(name, value);
}

// Finds a component on the same object as the animator; null when either is missing.
template <class T>
T* onObjectOf(engine::Animator* a) {
    return a ? a->getComponent<T>() : nullptr;
}

}  // namespace

// --- frame ------------------------------------------------------------------------------

void Controller::Update() {
    // The order matters further down: the distance check must follow devShortcutsGround, which can
    // raise StepForward.
    devShortcutsAttack();
    clinchGlide();
    devShortcutsKeys();
    specialButtonAvailability(0, GroundBtnGO1.get());
    specialButtonAvailability(1, GroundBtnGO2.get());
    specialButtonAvailability(2, GroundBtnGO3.get());
    devShortcutsGround();
    engine::Animator* a = PlayerAnimator.get();
    if (auto* facing = facing_.on(a))
        if (facing->Distance < 0.75f && a) a->SetBool(anim::kStepForward, false);
    devShortcutsStepsUp();

    fight::HealthScript* health = MyHealthScript.get();
    // Buttons 1 to 5 punch only with at least 30 energy and with layers 3 and 4 at rest. The punch
    // methods do not repeat this test, so a direct call to TapJabHead skips it.
    if (health && health->energy >= 30 && inState(a, 3, anim::kNoPassiv) &&
        inState(a, 4, anim::kNewState)) {
        if (engine::TouchControls::GetButtonDown("1")) TapJabHead();
        if (engine::TouchControls::GetButtonDown("2")) SwipeR();
        if (engine::TouchControls::GetButtonDown("3")) SwipeUP();
        if (engine::TouchControls::GetButtonDown("4")) TapJabBody();
        if (engine::TouchControls::GetButtonDown("5")) SwipeRLow();
        if (engine::DevInput::GetKeyDown(engine::KeyCode::Alpha6)) engine::Time::setTimeScale(0.4f);
        if (engine::DevInput::GetKeyDown(engine::KeyCode::Alpha7)) engine::Time::setTimeScale(1.0f);
    }
}

void Controller::devShortcutsAttack() {
    if (!engine::DevInput::enabled()) return;
    engine::Animator* a = PlayerAnimator.get();
    static constexpr std::pair<const char*, int> kCheats[] = {{"y", 114}, {"x", 36}, {"c", 37},
                                                              {"v", 38},  {"b", 39}, {"n", 41}};
    // Each key writes its Attack code straight to the animator, past punch, so the alternation of
    // hands is not touched.
    for (const auto& [button, attack] : kCheats)
        if (engine::DevInput::GetButtonDown(button) && a) a->SetInteger("Attack", attack);
    if (engine::DevInput::GetKeyDown(engine::KeyCode::Space))
        if (auto* computer = onObjectOf<fight::HealthScript>(OtherPlayerAnimC.get()))
            computer->life = 100;
}

void Controller::devShortcutsKeys() {
    if (!engine::DevInput::enabled()) return;
    engine::Animator* a = PlayerAnimator.get();
    if (engine::DevInput::GetKeyDown(engine::KeyCode::Alpha0)) {
        if (a) a->SetInteger("GroundInt", 202);
        if (engine::Animator* other = OtherPlayerAnimC.get()) other->SetInteger("GroundInt", 201);
        // Both bodies end with only their rotation frozen, which leaves them free to change
        // position during the ground animation.
        for (engine::Animator* fighter : {a, OtherPlayerAnimC.get()}) {
            if (auto* body = onObjectOf<engine::Rigidbody>(fighter)) {
                body->constraints = engine::RigidbodyConstraints::None;
                body->constraints = engine::RigidbodyConstraints::FreezeRotation;
            }
        }
    }
    fight::HealthScript* health = MyHealthScript.get();
    // The guard lasts as long as Q is held, and BlockCounter starts from 0 at both the press and
    // the release.
    if (engine::DevInput::GetKeyDown(engine::KeyCode::Q)) {
        if (health) health->BlockCounter = 0;
        setBool(a, "BlockUp", true);
    }
    if (engine::DevInput::GetKeyUp(engine::KeyCode::Q)) {
        if (health) health->BlockCounter = 0;
        setBool(a, "BlockUp", false);
    }
}

void Controller::devShortcutsGround() {
    if (!engine::DevInput::enabled()) return;
    if (engine::DevInput::GetKeyDown(engine::KeyCode::R)) GroundTakeDowns();
    if (engine::DevInput::GetKeyDown(engine::KeyCode::T)) {
        // Tackle is found and called by name, so renaming the class or its registered method would
        // break this key without a compile error.
        if (engine::Animator* a = PlayerAnimator.get())
            if (engine::Component* tackle = a->gameObject()->getComponent("Tackle"))
                engine::Engine::current().callMethod(*tackle, "Submission1", {});
    }
    engine::Animator* a = PlayerAnimator.get();
    // Only the presses of A, W and D are read here; S and all four releases follow in
    // devShortcutsStepsUp, after the close-range check.
    if (engine::DevInput::GetKeyDown(engine::KeyCode::A)) setBool(a, "StepBackward", true);
    if (engine::DevInput::GetKeyDown(engine::KeyCode::W)) setBool(a, "StepLeft", true);
    if (engine::DevInput::GetKeyDown(engine::KeyCode::D)) setBool(a, "StepForward", true);
}

void Controller::devShortcutsStepsUp() {
    if (!engine::DevInput::enabled()) return;
    engine::Animator* a = PlayerAnimator.get();
    if (engine::DevInput::GetKeyDown(engine::KeyCode::S)) setBool(a, "StepRight", true);
    if (engine::DevInput::GetKeyUp(engine::KeyCode::A)) setBool(a, "StepBackward", false);
    if (engine::DevInput::GetKeyUp(engine::KeyCode::W)) setBool(a, "StepLeft", false);
    if (engine::DevInput::GetKeyUp(engine::KeyCode::D)) setBool(a, "StepForward", false);
    if (engine::DevInput::GetKeyUp(engine::KeyCode::S)) setBool(a, "StepRight", false);
}

void Controller::clinchGlide() {
    // The glide runs while ClinchPosFixBool is up; whoever raises it starts the movement.
    if (!ClinchPosFixBool) return;
    engine::Animator* a = PlayerAnimator.get();
    engine::Transform* spot = ClinchStayPos.get();
    float dt = engine::Time::deltaTime();
    if (a && spot) {
        engine::Transform* fighter = a->transform();
        // SmoothV carries the speed from one frame to the next, as SmoothDamp needs; a local
        // variable would restart the easing every frame.
        fighter->setPosition(engine::Vector3::SmoothDamp(
            fighter->position(), spot->position(), SmoothV, 1.5f, engine::Mathf::Infinity, dt));
    }
    // The glide ends by time, after 1.5 s, and not on arrival. The clock also runs without an
    // animator or a spot, so the flag comes down in that case too.
    SmoothF += dt;
    if (SmoothF > 1.5f) {
        ClinchPosFixBool = false;
        SmoothF = 0;
    }
}

void Controller::specialButtonAvailability(int slot, engine::GameObject* button) {
    // The slot picks the kept Image and Button for this object, so each slot must stay with one
    // button; Update pairs 0, 1 and 2 with GroundBtnGO1 to GroundBtnGO3.
    if (!button) return;
    engine::Image* image = buttonImages_[slot].on(button);
    fight::HealthScript* health = MyHealthScript.get();
    bool clinch = false;
    if (image && health) {
        engine::Object* sprite = image->sprite();
        // The test for a sprite comes first because an empty sprite would otherwise equal an unset
        // ClinchImage and pass for a clinch button.
        clinch = sprite &&
                 (sprite == health->ClinchImage.get() || sprite == health->Clinch_Knee_Image.get());
    }
    // Without a LookAtScript the distance stays 0, which fails the lower limit and leaves the
    // button off.
    float d = 0;
    if (auto* facing = facing_.on(PlayerAnimator.get())) d = facing->Distance;
    fight::MidPosition* mid = MidPositionScript.get();
    // A clinch button does not need PlayersInTheRing to be 2; the others do. At distance 1.0 with
    // PlayersInTheRing at 1, a clinch button can be available while the others cannot. All of them
    // also need the opponent's layer 4 at rest and NotCloseToTheEndOfTheRound down.
    bool available = d > 0.35f && d < 1.5f && (clinch || (mid && mid->PlayersInTheRing == 2)) &&
                     inState(OtherPlayerAnimC.get(), 4, anim::kNewState) &&
                     !NotCloseToTheEndOfTheRound;
    // The button part decides whether it can be used, the tint only shows it: white when
    // available, half grey when not.
    if (auto* b = buttonParts_[slot].on(button)) b->setEnabled(available);
    if (image)
        image->setColor(available ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1));
}

// --- punch commands ---------------------------------------------------------------------

void Controller::punch(const char* testedState, int leftCode, int rightCode) {
    // While this flag is up the command is dropped and the hand does not change.
    if (NoPunchesKnockedOn) return;
    engine::Animator* a = PlayerAnimator.get();
    if (!a) return;
    // If the tested state is still playing on layer 1, the flag is forced up, so the right code
    // follows whatever the flag said before.
    if (inState(a, 1, testedState)) LastPunchLeftBool = true;
    // From a lowered flag, and outside the tested state, TapJabHead sends 1 and raises the flag;
    // the next punch of any kind then takes its right code, such as 5 for SwipeR.
    a->SetInteger("Attack", LastPunchLeftBool ? rightCode : leftCode);
    LastPunchLeftBool = !LastPunchLeftBool;
}

// The arguments are the state to test, the left code and the right code. In every pair, here and
// in SwipeDown2, the right code is the left one plus 3.
void Controller::TapJabHead() { punch("LeftJab", 1, 4); }
void Controller::SwipeR() { punch("LeftHook", 2, 5); }
void Controller::SwipeUP() { punch("LeftUppercut", 3, 6); }
void Controller::TapJabBody() { punch("LeftJabBody", 7, 10); }
void Controller::SwipeRLow() { punch("RightUppercutBody", 8, 11); }

void Controller::SwipeDown2() {
    if (NoPunchesKnockedOn) return;
    // The draw is 0 to 2999. Each of the three body punches owns 999 values, and 0, 1000 and 2000
    // throw nothing; 1500, for example, gives SwipeRLow.
    int r = engine::Random::Range(0, 3000);
    if (r >= 1 && r <= 999)
        punch("LeftHookBody", 9, 12);
    else if (r >= 1001 && r <= 1999)
        SwipeRLow();
    else if (r >= 2001 && r <= 2999)
        TapJabBody();
}

// --- direction hold buttons ---------------------------------------------------------------

void Controller::Forward() { setBool(PlayerAnimator.get(), "ForwardBool", true); }
void Controller::Backward() { setBool(PlayerAnimator.get(), "BackwardBool", true); }
// Up drives LeftBool and Down drives RightBool; UpEnd and DownEnd must lower the same two, or the
// direction would stay held.
void Controller::Up() { setBool(PlayerAnimator.get(), "LeftBool", true); }
void Controller::Down() { setBool(PlayerAnimator.get(), "RightBool", true); }
void Controller::ForwardEnd() { setBool(PlayerAnimator.get(), "ForwardBool", false); }
void Controller::BackwardEnd() { setBool(PlayerAnimator.get(), "BackwardBool", false); }
void Controller::UpEnd() { setBool(PlayerAnimator.get(), "LeftBool", false); }
void Controller::DownEnd() { setBool(PlayerAnimator.get(), "RightBool", false); }

// The press half of the hold buttons: 0 to 3 raise a direction, and any other number is only
// logged.
void Controller::SendInput2(int InputInt) {
    engine::Log::Error("InputInt 2: " + std::to_string(InputInt));
    switch (InputInt) {
        case 0:
            Forward();
            break;
        case 1:
            Backward();
            break;
        case 2:
            Up();
            break;
        case 3:
            Down();
            break;
        default:
            break;
    }
}

// The release half, with the same numbering as SendInput2. A press of 2 raises LeftBool and needs
// a 2 here to lower it, so the two switches must change together.
void Controller::SendInput(int InputInt) {
    engine::Log::Error("InputInt 1: " + std::to_string(InputInt));
    switch (InputInt) {
        case 0:
            ForwardEnd();
            break;
        case 1:
            BackwardEnd();
            break;
        case 2:
            UpEnd();
            break;
        case 3:
            DownEnd();
            break;
        default:
            break;
    }
}

// --- dodge window and time ----------------------------------------------------------------

void Controller::DodgeActiv() {
    // The chance has to be 100 before the sequence starts, because ActiveDodge gives up at once on
    // any other value.
    if (auto* input = onObjectOf<fight::InputScript>(PlayerAnimator.get()))
        input->DodgeChance = 100;
    startSequence(ActiveDodge(), "ActiveDodge");
}

// Holds the dodge window open for 0.6 s and then sets the chance to 0, not to an earlier value.
// The InputScript is kept as a handle and asked for again after the wait, since the fighter may be
// gone by then.
engine::Sequence Controller::ActiveDodge() {
    engine::Handle<fight::InputScript> input = onObjectOf<fight::InputScript>(PlayerAnimator.get());
    if (!input || input->DodgeChance != 100) co_return;
    co_await engine::WaitForSeconds{0.6f};
    if (fight::InputScript* i = input.get()) i->DodgeChance = 0;
}

// Returns to full speed whatever the scale was, including the 0.4 set by key 6.
void Controller::ContinueTime() { engine::Time::setTimeScale(1.0f); }

// --- hitbox switches ----------------------------------------------------------------------

void Controller::ColliderOff() {
    // Covers both fighters' hitboxes and skips empty entries. HitCheckBool is lowered as well, and
    // ColliderON does not raise it again.
    for (auto* list : {&Player1Collider, &Player2Collider}) {
        for (const auto& handle : *list) {
            engine::GameObject* hitbox = handle.get();
            if (!hitbox) continue;
            hitbox->setActive(false);
            if (auto* h = hitbox->getComponent<fight::HitScript>()) h->HitCheckBool = false;
        }
    }
    // Attack goes back to 0 on both animators, so no punch command stays pending while the
    // hitboxes are off.
    for (engine::Animator* a : {PlayerAnimator.get(), OtherPlayerAnimC.get()})
        if (a) a->SetInteger("Attack", 0);
}

void Controller::ColliderON() {
    // More than the reverse of ColliderOff: besides the hitboxes it enables the opponent's
    // footwork and lowers NoAttacksAIBool2, neither of which ColliderOff changes.
    for (auto* list : {&Player1Collider, &Player2Collider})
        for (const auto& handle : *list)
            if (engine::GameObject* hitbox = handle.get()) hitbox->setActive(true);
    if (auto* footwork = onObjectOf<fight::AIMovement>(OtherPlayerAnimC.get()))
        footwork->setEnabled(true);
    if (auto* combat = onObjectOf<fight::AICombat>(OtherPlayerAnimC.get()))
        combat->NoAttacksAIBool2 = false;
}

// The strings are the names by which these methods can be called, so they must stay as they are
// even if a C++ method is renamed.
void Controller::Reflect(engine::ClassBuilder<Controller>& c) {
    c.method("TapJabHead", &Controller::TapJabHead)
        .method("SwipeR", &Controller::SwipeR)
        .method("SwipeUP", &Controller::SwipeUP)
        .method("TapJabBody", &Controller::TapJabBody)
        .method("SwipeRLow", &Controller::SwipeRLow)
        .method("SwipeDown2", &Controller::SwipeDown2)
        .method("Forward", &Controller::Forward)
        .method("Backward", &Controller::Backward)
        .method("Up", &Controller::Up)
        .method("Down", &Controller::Down)
        .method("ForwardEnd", &Controller::ForwardEnd)
        .method("BackwardEnd", &Controller::BackwardEnd)
        .method("UpEnd", &Controller::UpEnd)
        .method("DownEnd", &Controller::DownEnd)
        .method("SendInput2", &Controller::SendInput2)
        .method("SendInput", &Controller::SendInput)
        .method("DodgeActiv", &Controller::DodgeActiv)
        .method("ActiveDodge", &Controller::ActiveDodge)
        .method("ContinueTime", &Controller::ContinueTime)
        .method("ColliderOff", &Controller::ColliderOff)
        .method("ColliderON", &Controller::ColliderON)
        .method("GroundTakeDowns", &Controller::GroundTakeDowns)
        .method("GroundFunction", &Controller::GroundFunction)
        .method("GroundFunction_ThrowDown", &Controller::GroundFunction_ThrowDown)
        .method("GroundFunction_TripTakedown", &Controller::GroundFunction_TripTakedown)
        .method("ClinchFunction", &Controller::ClinchFunction)
        .method("Clinch_Knee_Kick", &Controller::Clinch_Knee_Kick);
    // CamScript and camScript are two separate fields that differ only in case, so neither name
    // may be normalised.
    c.field("PlayerAnimator", &Controller::PlayerAnimator)
        .field("touchscript", &Controller::touchscript)
        .field("JoyStickGO", &Controller::JoyStickGO)
        .field("MyHealthScript", &Controller::MyHealthScript)
        .field("LastPunchLeftBool", &Controller::LastPunchLeftBool)
        .field("NoPunchesKnockedOn", &Controller::NoPunchesKnockedOn)
        .field("OtherPlayerAnimC", &Controller::OtherPlayerAnimC)
        .field("MiniGameBorderScript", &Controller::MiniGameBorderScript)
        .field("MidPositionScript", &Controller::MidPositionScript)
        .field("CamScript", &Controller::CamScript)
        .field("Player1Collider", &Controller::Player1Collider)
        .field("Player2Collider", &Controller::Player2Collider)
        .field("GroundTakeDown_Counter", &Controller::GroundTakeDown_Counter)
        .field("TakeDownList", &Controller::TakeDownList)
        .field("camScript", &Controller::camScript)
        .field("ClinchPosFixBool", &Controller::ClinchPosFixBool)
        .field("ClinchStayPos", &Controller::ClinchStayPos)
        .field("GroundBtnGO1", &Controller::GroundBtnGO1)
        .field("GroundBtnGO2", &Controller::GroundBtnGO2)
        .field("GroundBtnGO3", &Controller::GroundBtnGO3)
        .field("SmoothV", &Controller::SmoothV)
        .field("SmoothF", &Controller::SmoothF)
        .field("NotCloseToTheEndOfTheRound", &Controller::NotCloseToTheEndOfTheRound);
}

ENGINE_REGISTER(Controller);

}  // namespace fight
