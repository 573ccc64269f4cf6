#include "scenes/Launcher.h"

#include "fighters/CreateNewPlayer.h"
#include "framework/GameScene.h"
#include "modes/MyDownloadObbExample.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/render/Texture.h"
#include "scenes/MenuParts.h"

void scenes::BuildLauncher() {
    // The first run writes the created fighters before any later screen reads them.
    menu::make("FirstRun")->addComponent<fighters::CreateNewPlayer>();
    menu::mainCamera();
    // Hides the verification gate's loading panel and on-screen log.
    menu::make("GameScene")->addComponent<Tarnwell::GameScene>();
    // The first run, before any screen reads a fighter record or the ownership list.
    menu::make("FirstRun")->addComponent<fighters::CreateNewPlayer>();
    auto* launcher = menu::make("ObbDownloader")->addComponent<modes::MyDownloadObbExample>();
    launcher->background =
        engine::Resources::Load<engine::Texture>("MenuTextures/LauncherBackground");
}

namespace {
const engine::SceneRegistration reg(scenes::kLauncher, scenes::kLauncherIndex,
                                    scenes::BuildLauncher);
}  // namespace
