/*
 * Sets up the first scene from top to bottom: the framework root, then camera and canvas, then a
 * form kept inactive, and last the splash component that is handed this form. The registration at
 * the end ties the builder to its scene name and index.
 */
#include "scenes/Splash.h"

#include "framework/FrameworkSplash.h"
#include "framework/GameFramework.h"
#include "framework/UGuiForm.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/UI.h"
#include "scenes/MenuParts.h"

void scenes::BuildSplash() {
    Tarnwell::GameFramework::BuildRoot();
    menu::mainCamera();
    engine::GameObject* canvas = menu::canvas();
    engine::GameObject* backdrop = menu::fullScreen("SplashBackdrop", canvas);
    backdrop->addComponent<engine::Image>()->setColor(engine::Color(0.05f, 0.05f, 0.08f, 1));
    // The form's texts are dictionary keys; it wakes once the dictionary is loaded.
    engine::GameObject* form = menu::fullScreen("SplashForm", canvas, false);
    form->addComponent<Tarnwell::UGuiForm>();
    menu::text("Publisher", form, "Splash.Publisher", {0, 40}, {1000, 120}, 72);
    menu::text("Loading", form, "Splash.Loading", {0, -300}, {600, 60}, 36);
    auto* splash = menu::make("Splash")->addComponent<Tarnwell::FrameworkSplash>();
    splash->SplashForm = form;
}

namespace {
// The constructor runs during static initialization, so this object has to be linked in for the
// scene to be known.
const engine::SceneRegistration reg(scenes::kSplash, scenes::kSplashIndex, scenes::BuildSplash);
}  // namespace
