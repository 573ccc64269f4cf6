/*
 * Feeds the fighter's animator from an endless sequence, using the two components that Start looks
 * up before launching it.
 */
#include "fight/Idle_Generator.h"

#include "fight/LookAtScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/RandomFacade.h"

namespace fight {

void Idle_Generator::Start() {
    animator_ = getComponent<engine::Animator>();
    lookAt_ = getComponent<fight::LookAtScript>();
    startSequence(IdleGenerator(), "IdleGenerator");
}

engine::Sequence Idle_Generator::IdleGenerator() {
    for (;;) {
        co_await engine::WaitForSeconds{2.0f};
        engine::Animator* animator = animator_.get();
        // The wait opens the loop, so a turn without an animator still suspends instead of
        // spinning.
        if (!animator) continue;
        fight::LookAtScript* lookAt = lookAt_.get();
        // Integer division gives the variant: 3720 / 1000 = 3. A missing facing component counts
        // as close.
        if (lookAt && lookAt->Distance > 2.0f)
            animator->SetInteger("IdleInt", engine::Random::Range(0, 5000) / 1000);
        else
            animator->SetInteger("IdleInt", 0);
    }
}

void Idle_Generator::Reflect(engine::ClassBuilder<Idle_Generator>& c) {
    c.method("IdleGenerator", &Idle_Generator::IdleGenerator);
}

ENGINE_REGISTER(Idle_Generator);

}  // namespace fight
