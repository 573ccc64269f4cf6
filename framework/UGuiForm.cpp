/*
 * Translates the texts under the form in place, in Awake when the dictionary has entries and
 * otherwise in Start. Each text serves as its own key, so a pass overwrites the keys and a second
 * pass would look up the translated strings.
 */
#include "framework/UGuiForm.h"

#include "framework/GameEntry.h"
#include "framework/LocalizationComponent.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

namespace Tarnwell {

void UGuiForm::Awake() {
    LocalizationComponent* localization = GameEntry::Localization();
    // Only an empty dictionary defers the work. A missing service falls through, so that
    // UpdateAllText logs it at once.
    if (localization && localization->DictionaryCount() == 0) {
        pending_ = true;
        return;
    }
    UpdateAllText();
}

void UGuiForm::Start() {
    if (!pending_) return;
    pending_ = false;
    UpdateAllText();
}

void UGuiForm::UpdateAllText() {
    LocalizationComponent* localization = GameEntry::Localization();
    if (!localization) {
        engine::Log::Error("UGuiForm '" + gameObject()->path() +
                           "': no localisation service, its texts stay keys.");
        return;
    }
    for (engine::Text* text : gameObject()->getComponentsInChildren<engine::Text>(true)) {
        if (text->text().empty()) continue;
        text->setText(engine::Replace(localization->GetString(text->text()), "|", "\r\n"));
    }
}

}  // namespace Tarnwell

ENGINE_REGISTER(Tarnwell::UGuiForm);
