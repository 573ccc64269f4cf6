/*
 * Fills the scene shown before a fight with a camera, a loading screen and a loader component, and
 * registers its builder under the scene's name and index during static initialisation.
 */
#include "scenes/LoadingScene.h"

#include "modes/ContinuenExtScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenes/MenuParts.h"

void scenes::BuildLoadingScene() {
    menu::mainCamera();
    // The fight has no menu music.
    menu::menuMusic(false);
    menu::loadingScreen(menu::canvas(), true);
    menu::make("Loader")->addComponent<modes::ContinuenExtScene>();
}

namespace {
const engine::SceneRegistration reg(scenes::kLoadingScene, scenes::kLoadingSceneIndex,
                                    scenes::BuildLoadingScene);
}  // namespace
