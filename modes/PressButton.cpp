/*
 * Looks up the animator anew on each call of PressBtn, so none is stored; without one the press
 * only logs a warning with the object's path.
 */
#include "modes/PressButton.h"

#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/core/Fields.h"

namespace modes {

void PressButton::PressBtn() {
    if (auto* animator = getComponent<engine::Animator>())
        animator->Play("ButtonPressingAnim");
    else
        engine::Log::Warning("PressButton on '" + gameObject()->path() + "': no animator");
}

void PressButton::Reflect(engine::ClassBuilder<PressButton>& c) {
    c.method("PressBtn", &PressButton::PressBtn);
}

ENGINE_REGISTER(PressButton);

}  // namespace modes
