/*
 * Shows or hides the bar by switching its whole object on or off; both calls do nothing while
 * ComboBarGO is empty, and both can be reached by their registered names.
 */
#include "fight/ComboBarsScript.h"

#include "platform/core/Fields.h"

namespace fight {

void ComboBarsScript::ShowComboBtns() {
    if (engine::GameObject* bar = ComboBarGO.get()) bar->setActive(true);
}

void ComboBarsScript::HideComboBtns() {
    if (engine::GameObject* bar = ComboBarGO.get()) bar->setActive(false);
}

void ComboBarsScript::Reflect(engine::ClassBuilder<ComboBarsScript>& c) {
    c.method("ShowComboBtns", &ComboBarsScript::ShowComboBtns)
        .method("HideComboBtns", &ComboBarsScript::HideComboBtns)
        .field("ComboBarGO", &ComboBarsScript::ComboBarGO);
}

ENGINE_REGISTER(ComboBarsScript);

}  // namespace fight
