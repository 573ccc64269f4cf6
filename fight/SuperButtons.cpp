// The player's three special buttons: what a press does, the super strikes, the high-kick
// shortcut and the strike buttons' availability every physics step.
#include <string>

#include "fight/AnimatorIds.h"
#include "fight/Controller.h"
#include "fight/InputScript.h"
#include "platform/base/Log.h"
#include "platform/ui/Widgets.h"

namespace fight {

namespace {

bool inState(engine::Animator* animator, int layer, const char* state) {
    return animator && animator->IsInState(layer, state);
}

// Returns a reference, so callers can assign through it as well as read. A k other than 1 or 2
// gives the third item, so the range has to be checked where k comes from outside.
template <class T>
T& pick(int k, T& one, T& two, T& three) {
    return k == 1 ? one : k == 2 ? two : three;
}

}  // namespace

void InputScript::SuperBtn1() { pressSpecial(1); }
void InputScript::SuperBtn2() { pressSpecial(2); }
void InputScript::SuperBtn3() { pressSpecial(3); }

// Runs the action stored for button k and then uses the button up: its code goes to 0 and the
// button is hidden until something fills it again.
void InputScript::pressSpecial(int k) {
    int& code = pick(k, SuperBtn1Int, SuperBtn2Int, SuperBtn3Int);
    engine::GameObject* button = pick(k, SuperPunchBtn1, SuperPunchBtn2, SuperPunchBtn3).get();
    fight::Controller* controller = ControllerScript.get();
    // A copy, because code refers to a member that the called action may change, and the test
    // after the switch needs the value that was pressed.
    const int c = code;
    switch (c) {
        case 1:
            SuperPunchesFunc(k);
            break;
        case 2:
            SuperHardKicksFunc(k);
            break;
        case 3:
            if (controller) controller->GroundTakeDowns();
            break;
        case 4:
            if (controller) controller->ClinchFunction();
            break;
        case 5:
            if (controller) controller->Clinch_Knee_Kick();
            break;
        default:
            break;
    }
    if (c >= 1 && c <= 5) {
        // This script and the Controller each hold a ground button for the slot, so both are
        // cleared. RefreshSpecialButtons skips a button that is still held here.
        pick(k, GroundBtnGO1, GroundBtnGO2, GroundBtnGO3) = nullptr;
        if (controller)
            pick(k, controller->GroundBtnGO1, controller->GroundBtnGO2, controller->GroundBtnGO3) =
                nullptr;
    }
    if (k == 1 && SuperBtn1Counter > 0) {
        if (button) button->setActive(true);
        --SuperBtn1Counter;
    }
    code = 0;
    if (button) button->setActive(false);
}

// Shared by the punches and the kicks, which differ in the list and the stored indexes. The button
// picks an index and the list turns it into an attack id: with id2 = 1 and a list of 100 and 104,
// button 2 sets Attack to 104.
void InputScript::superStrike(int k, const std::vector<int>& list, int id1, int id2, int id3) {
    engine::Animator* a = PlayerAnimator.get();
    if (!a) return;
    if (AI_Bool) {
        if (!inState(a, 1, "None")) a->SetInteger("Attack", 0);
        if (inState(a, 4, "New State")) EndOfAttack();
    }
    a->SetBool("BlockUp", false);
    // Checked before pick, which would treat a wrong number as the third button.
    if (k < 1 || k > 3) return;
    int id = pick(k, id1, id2, id3);
    // A stored index outside the list throws nothing: the button was filled from a picture
    // list that no longer matches the strikes.
    if (id < 0 || static_cast<size_t>(id) >= list.size()) {
        engine::Log::Warning("special button " + std::to_string(k) + " has no strike " +
                             std::to_string(id) + " (the list holds " +
                             std::to_string(list.size()) + ")");
        return;
    }
    a->SetInteger("Attack", list.at(static_cast<size_t>(id)));
}

void InputScript::SuperPunchesFunc(int btnPressed) {
    superStrike(btnPressed, SuperPunchesF, Punch_ID1, Punch_ID2, Punch_ID3);
}

void InputScript::SuperHardKicksFunc(int BtnPressed) {
    superStrike(BtnPressed, SuperKicksF, Kick_ID1, Kick_ID2, Kick_ID3);
}

void InputScript::HighKick() {
    if (engine::Animator* a = PlayerAnimator.get()) a->SetInteger("Attack", 15);
    if (engine::GameObject* button = SuperPunchBtn3.get()) button->setActive(false);
}

void InputScript::RefreshSpecialButtons() {
    if (AI_Bool) return;
    engine::Animator* a = PlayerAnimator.get();
    if (!a) return;
    // A strike is possible when layer 4 is in its resting state, the guard is down, layer 5 shows
    // no block and events are not suspended. If one of these fails, the buttons turn grey and stop
    // responding but stay visible.
    const bool usable = a->IsInState(4, anim::kNewState) && !a->GetBool(anim::kBlockUp) &&
                        a->IsInState(5, anim::kNoBlock) && !NoEventBool;
    const engine::Color colour =
        usable ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1);
    for (int k = 1; k <= 3; ++k) {
        engine::GameObject* button = pick(k, SuperPunchBtn1, SuperPunchBtn2, SuperPunchBtn3).get();
        // A button that currently serves as a ground button is left alone, so it keeps its own
        // colour and enabled state.
        if (!button || button == pick(k, GroundBtnGO1, GroundBtnGO2, GroundBtnGO3).get()) continue;
        const size_t slot = static_cast<size_t>(k - 1);
        if (auto* image = superImages_[slot].on(button)) image->setColor(colour);
        if (auto* b = superButtons_[slot].on(button)) b->setEnabled(usable);
    }
}

}  // namespace fight
