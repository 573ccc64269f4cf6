#include "scenes/Launcher.h"

#include "modes/MyDownloadObbExample.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Texture.h"
#include "scenes/MenuParts.h"

void scenes::BuildLauncher() {
    menu::mainCamera();
    auto* launcher = menu::make("ObbDownloader")->addComponent<modes::MyDownloadObbExample>();
    launcher->background =
        engine::Resources::Load<engine::Texture>("MenuTextures/LauncherBackground");
}

namespace {
const engine::SceneRegistration reg(scenes::kLauncher, scenes::kLauncherIndex,
                                    scenes::BuildLauncher);
}  // namespace
