/*
 * Start hooks OnTextChange to the rebuilds of the Text on the same object.
 */
#include "framework/NonBreakingSpaceText.h"

#include "platform/base/Text.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

namespace Tarnwell {

void NonBreakingSpaceText::Start() {
    m_Text = gameObject()->getComponent<engine::Text>();
    engine::Text* text = m_Text.get();
    if (!text) return;
    // Captures a handle, not this, since the text may outlive this component.
    text->registerRebuildListener([self = engine::Handle<NonBreakingSpaceText>(this)] {
        if (NonBreakingSpaceText* s = self.get()) s->OnTextChange();
    });
    OnTextChange();  // the text as it is now was built before the listener joined
}

void NonBreakingSpaceText::OnTextChange() {
    engine::Text* text = m_Text.get();
    // Also ends the recursion: a rebuild caused by setText finds no space left.
    if (!text || text->text().find(' ') == std::string::npos) return;
    text->setText(engine::Replace(text->text(), " ", kNoBreakSpace));
}

}  // namespace Tarnwell

ENGINE_REGISTER(Tarnwell::NonBreakingSpaceText);
