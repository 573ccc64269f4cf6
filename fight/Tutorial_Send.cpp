/*
 * Turns a step or punch string into the name of a tutorial method and calls that method. Each
 * public entry point searches its own table and hands the result, possibly null, to relay, which
 * makes the final checks and the call.
 */
#include "fight/Tutorial_Send.h"

#include <string_view>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"

namespace fight {

namespace {

using Entry = std::pair<std::string_view, const char*>;

// The receiver names are resolved at run time, so their spelling must match the tutorial's methods
// letter for letter; the compiler cannot catch a difference.
constexpr Entry kMoves[] = {
    {"Forward", "RecieveResult_Moevemnt_Forward_1"},
    {"Backward", "RecieveResult_Moevemnt_Backward_1"},
    {"Right", "RecieveResult_Moevemnt_Right_1"},
    {"Left", "RecieveResult_Moevemnt_Left_1"},
    {"ForwardBig", "RecieveResult_Moevemnt_Forward_1_BIG"},
    {"BackwardBig", "RecieveResult_Moevemnt_Backward_1_BIG"},
    {"RightBig", "RecieveResult_Moevemnt_Right_1_BIG"},
    {"LeftBig", "RecieveResult_Moevemnt_Left_1_BIG"},
};

constexpr Entry kPunches[] = {
    {"Jab", "Tutorial_Jab"},
    {"Hook", "TutorialHooks"},
    {"Uppercut", "Tutorial_UpperCut"},
    {"BodyPunch", "TutorialBodyPunches"},
};

template <size_t N>
const char* lookup(const Entry (&table)[N], std::string_view key) {
    // The comparison is exact and case-sensitive: "Jab" gives "Tutorial_Jab", while "jab" runs off
    // the end of the table and gives null.
    for (const auto& [name, receiver] : table)
        if (name == key) return receiver;
    return nullptr;
}

}  // namespace

// The tutorial's receivers are reached by name on the tutorial object.
void Tutorial_Send::relay(const char* receiver) {
    engine::GameObject* tutorial = TutorialGO.get();
    // A null receiver is how an unknown string arrives here, so it ends quietly like a relay that
    // is off or has no tutorial object.
    if (!TutorialBool || !receiver || !tutorial) return;
    if (engine::Component* lessons = tutorial->getComponent("TutorialScript"))
        engine::Engine::current().callMethod(*lessons, receiver, {});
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

}  // namespace fight
