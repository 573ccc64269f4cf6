/*
 * Registers one button handler, OnBackToMenu, which hands the menu scene's name to the loader
 * shared by the demo forms.
 */
#include "framework/Demo_BackToMenu.h"

#include "framework/Demo_SelectForm.h"
#include "platform/core/Fields.h"

namespace Tarnwell {

void Demo_BackToMenu::Reflect(engine::ClassBuilder<Demo_BackToMenu>& b) {
    b.method("OnBackToMenu", &Demo_BackToMenu::OnBackToMenu);
}

void Demo_BackToMenu::OnBackToMenu() { DemoScenes::Load(DemoScenes::kMenu); }

}  // namespace Tarnwell

ENGINE_REGISTER(Tarnwell::Demo_BackToMenu);
