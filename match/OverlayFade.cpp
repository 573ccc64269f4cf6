/*
 * Restarts the fade in OnEnable and advances it in Update, with apply() working out the alpha
 * afresh from Elapsed and leaving the image's other colour channels alone.
 */
#include "match/OverlayFade.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

namespace match {

void OverlayFade::OnEnable() {
    Elapsed = 0;
    apply();
}

void OverlayFade::Update() {
    // Tested before the time is added, so the frame that passes Duration still calls apply() and
    // leaves the alpha at exactly 0.
    if (Elapsed >= Duration) return;
    Elapsed += engine::Time::unscaledDeltaTime();
    apply();
}

void OverlayFade::apply() {
    auto* image = getComponent<engine::Image>();
    if (!image) return;
    engine::Color c = image->color();
    // A quarter of the way through, a PeakAlpha of 0.6 gives 0.45. A Duration of zero hides the
    // overlay at once instead of dividing by it.
    const float left = Duration > 0 ? std::clamp(1.0f - Elapsed / Duration, 0.0f, 1.0f) : 0.0f;
    c.a = PeakAlpha * left;
    image->setColor(c);
}

void OverlayFade::Reflect(engine::ClassBuilder<OverlayFade>& c) {
    c.field("PeakAlpha", &OverlayFade::PeakAlpha).field("Duration", &OverlayFade::Duration);
}

ENGINE_REGISTER(OverlayFade);

}  // namespace match
