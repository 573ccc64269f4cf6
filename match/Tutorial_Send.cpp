/*
 * Turns a string from an animation clip into a method call on the tutorial. Two constant tables
 * pair strings with member function pointers; each public method picks its table, lookup finds the
 * pointer or null, and relay finds the component on TutorialGO at the moment of the call and
 * invokes it.
 */
#include "match/Tutorial_Send.h"

#include <string_view>
#include <utility>

#include "match/TutorialScript.h"
#include "platform/core/Fields.h"

namespace match {

namespace {

using Receiver = void (TutorialScript::*)();

// Keys are compared exactly, case included, so "ForwardBig" has a row of its own and does not fall
// back to the "Forward" receiver.
constexpr std::pair<std::string_view, Receiver> kMoves[] = {
    {"Forward", &TutorialScript::RecieveResult_Moevemnt_Forward_1},
    {"Backward", &TutorialScript::RecieveResult_Moevemnt_Backward_1},
    {"Right", &TutorialScript::RecieveResult_Moevemnt_Right_1},
    {"Left", &TutorialScript::RecieveResult_Moevemnt_Left_1},
    {"ForwardBig", &TutorialScript::RecieveResult_Moevemnt_Forward_1_BIG},
    {"BackwardBig", &TutorialScript::RecieveResult_Moevemnt_Backward_1_BIG},
    {"RightBig", &TutorialScript::RecieveResult_Moevemnt_Right_1_BIG},
    {"LeftBig", &TutorialScript::RecieveResult_Moevemnt_Left_1_BIG},
};

constexpr std::pair<std::string_view, Receiver> kPunches[] = {
    {"Jab", &TutorialScript::Tutorial_Jab},
    {"Hook", &TutorialScript::TutorialHooks},
    {"Uppercut", &TutorialScript::Tutorial_UpperCut},
    {"BodyPunch", &TutorialScript::TutorialBodyPunches},
};

// Scans the rows in order. N is deduced from the array, so a new row needs no count elsewhere.
// Null stands for an unknown key, and relay tests for it.
template <size_t N>
Receiver lookup(const std::pair<std::string_view, Receiver> (&table)[N], std::string_view key) {
    for (const auto& [name, receiver] : table)
        if (name == key) return receiver;
    return nullptr;
}

}  // namespace

void Tutorial_Send::relay(Receiver receiver) {
    if (!TutorialBool || !receiver || !TutorialGO) return;
    if (auto* lessons = TutorialGO->getComponent<TutorialScript>()) (lessons->*receiver)();
}

void Tutorial_Send::Tutorial_Send_MoveString(std::string MoveString) {
    if (TutorialBool) relay(lookup(kMoves, MoveString));
}

void Tutorial_Send::Tutorial_Send_PunchString(std::string PunchString) {
    if (TutorialBool) relay(lookup(kPunches, PunchString));
}

void Tutorial_Send::Reflect(engine::ClassBuilder<Tutorial_Send>& c) {
    c.method("Tutorial_Send_MoveString", &Tutorial_Send::Tutorial_Send_MoveString)
        .method("Tutorial_Send_PunchString", &Tutorial_Send::Tutorial_Send_PunchString)
        .field("TutorialBool", &Tutorial_Send::TutorialBool)
        .field("TutorialGO", &Tutorial_Send::TutorialGO);
}

ENGINE_REGISTER(Tutorial_Send);

}  // namespace match
