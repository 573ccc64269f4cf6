/*
 * Delays the animator with a sequence that Start launches and that waits once before enabling it.
 */
#include "fighters/DifferentStartAnimator.h"

#include "platform/animation/Animator.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace fighters {

void DifferentStartAnimator::Start() { startSequence(EnableLater(), "EnableLater"); }

engine::Sequence DifferentStartAnimator::EnableLater() {
    co_await engine::WaitForSeconds(StartTime);
    // Looked up only after the wait, so the animator present at that moment is enabled; without
    // one the sequence simply ends.
    if (auto* animator = getComponent<engine::Animator>()) animator->setEnabled(true);
}

void DifferentStartAnimator::Reflect(engine::ClassBuilder<DifferentStartAnimator>& c) {
    c.field("StartTime", &DifferentStartAnimator::StartTime);
}

ENGINE_REGISTER(DifferentStartAnimator);

}  // namespace fighters
