/*
 * Forwards a state name to the Animator on the same object, and registers the call so that it can
 * be bound by name.
 */
#include "fighters/Play_Single_Animation.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/base/Log.h"

namespace fighters {

// Without an Animator nothing plays; the warning gives the object's path and the state asked for.
void Play_Single_Animation::Play_Animation(std::string AnimatonName) {
    if (auto* animator = getComponent<engine::Animator>())
        animator->Play(AnimatonName);
    else
        engine::Log::Warning("Play_Single_Animation on '" + gameObject()->path() +
                             "' has no Animator to play \"" + AnimatonName + "\"");
}

void Play_Single_Animation::Reflect(engine::ClassBuilder<Play_Single_Animation>& c) {
    c.method("Play_Animation", &Play_Single_Animation::Play_Animation);
}

ENGINE_REGISTER(Play_Single_Animation);

}  // namespace fighters
