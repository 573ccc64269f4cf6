/*
 * Plays a list of textures once on a material through a sequence begun in Start, with
 * SequenzCounter holding the position, and then removes or hides its object.
 */
#include "economy/BaseSquence.h"

#include "platform/base/Log.h"
#include "platform/core/Fields.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace economy {

void BaseSquence::Start() {
    if (Sequenz.empty()) {
        engine::Log::Warning("BaseSquence on '" + gameObject()->path() +
                             "' has no frames; nothing is played");
        return;
    }
    startSequence(Play(), "Play");
}

engine::Sequence BaseSquence::Play() {
    while (true) {
        // The wait comes before each frame, so the first of three frames appears at about 0.05 s
        // and the third at 0.15 s. The object is destroyed or switched off right after the last
        // one is set, with no further wait.
        co_await engine::WaitForSeconds{kFrameSeconds};
        if (SquenceMaterial)
            SquenceMaterial->setMainTexture(Sequenz.at(static_cast<size_t>(SequenzCounter)).get());
        ++SequenzCounter;
        if (SequenzCounter < static_cast<int>(Sequenz.size())) continue;
        if (destroy)
            engine::Object::Destroy(gameObject());
        else
            gameObject()->setActive(false);
        co_return;
    }
}

void BaseSquence::Reflect(engine::ClassBuilder<BaseSquence>& c) {
    c.field("SquenceMaterial", &BaseSquence::SquenceMaterial)
        .field("Sequenz", &BaseSquence::Sequenz)
        .field("destroy", &BaseSquence::destroy)
        .field("SequenzCounter", &BaseSquence::SequenzCounter);
}

ENGINE_REGISTER(BaseSquence);

}  // namespace economy
