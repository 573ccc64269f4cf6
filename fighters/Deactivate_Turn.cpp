/*
 * Counts finished turns and drives the figure's animator bools from that count. A Start method
 * only raises its turn bool; the matching False method lowers it, moves the count and decides
 * "Idle2", so each start needs its end call.
 */
#include "fighters/Deactivate_Turn.h"

#include "platform/animation/Animator.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/base/Log.h"
#include "platform/core/Transform.h"

namespace fighters {

// The animator is looked up on each call, so a missing one gives a warning naming the object and
// the call does nothing else.
void Deactivate_Turn::set(const char* parameter, bool value) {
    if (auto* animator = getComponent<engine::Animator>())
        animator->SetBool(parameter, value);
    else
        engine::Log::Warning("Deactivate_Turn on '" + gameObject()->path() +
                             "' has no Animator to set \"" + parameter + "\"");
}

void Deactivate_Turn::Start_Turn_Right() { set("TurnRight", true); }

void Deactivate_Turn::Start_Turn_Left() { set("TurnLeft", true); }

void Deactivate_Turn::TurnRight_False() {
    set("TurnRight", false);
    // before is the count ahead of this turn. Four right turns from 0 give 1, 2, 3 and then, with
    // before 3, back to 0.
    const int before = Left_right_Int++;
    const bool home = before == 3 || before == -1;
    if (home) Left_right_Int = 0;
    set("Idle2", !home);
}

void Deactivate_Turn::TurnLeft_False() {
    set("TurnLeft", false);
    // Mirror of the right turn: from -3 another left turn resets to 0, and from 1 it undoes a
    // right turn.
    const int before = Left_right_Int--;
    const bool home = before == 1 || before == -3;
    if (home) Left_right_Int = 0;
    set("Idle2", !home);
}

void Deactivate_Turn::StopCasual() { set("Casual", false); }

void Deactivate_Turn::Update() {
    // Yaw is read back and kept, so turning survives while pitch and roll are overwritten.
    const float yaw = transform()->eulerAngles().y;
    transform()->setEulerAngles(engine::Vector3(2.5f, yaw, 0.0f));
}

void Deactivate_Turn::Reflect(engine::ClassBuilder<Deactivate_Turn>& c) {
    c.field("Left_right_Int", &Deactivate_Turn::Left_right_Int);
    c.method("Start_Turn_Right", &Deactivate_Turn::Start_Turn_Right)
        .method("Start_Turn_Left", &Deactivate_Turn::Start_Turn_Left)
        .method("TurnRight_False", &Deactivate_Turn::TurnRight_False)
        .method("TurnLeft_False", &Deactivate_Turn::TurnLeft_False)
        .method("StopCasual", &Deactivate_Turn::StopCasual);
}

ENGINE_REGISTER(Deactivate_Turn);

}  // namespace fighters
