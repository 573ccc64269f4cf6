/*
 * Plays a list of sprites once on the image beside it: Start finds the image and launches Play as
 * a sequence, which advances SequenzCounter until the list ends.
 */
#include "economy/SequenzScript.h"

#include "platform/base/Log.h"
#include "platform/core/Fields.h"
#include "platform/render/Texture.h"
#include "platform/ui/Widgets.h"

namespace economy {

void SequenzScript::Start() {
    SequenceImg = getComponent<engine::Image>();
    if (Sequenz.empty()) {
        engine::Log::Warning("SequenzScript on '" + gameObject()->path() +
                             "' has no frames; nothing is played");
        return;
    }
    startSequence(Play(), "Play");
}

engine::Sequence SequenzScript::Play() {
    while (SequenzCounter < static_cast<int>(Sequenz.size())) {
        // The wait comes before the sprite change, so the image keeps its own sprite for the first
        // 0.05 s; ten frames from counter 0 take at least 0.5 s.
        co_await engine::WaitForSeconds{kFrameSeconds};
        if (SequenceImg)
            SequenceImg->setSprite(Sequenz.at(static_cast<size_t>(SequenzCounter)).get());
        ++SequenzCounter;
    }
}

void SequenzScript::Reflect(engine::ClassBuilder<SequenzScript>& c) {
    c.field("SequenceImg", &SequenzScript::SequenceImg)
        .field("Sequenz", &SequenzScript::Sequenz)
        .field("SequenzCounter", &SequenzScript::SequenzCounter);
}

ENGINE_REGISTER(SequenzScript);

}  // namespace economy
