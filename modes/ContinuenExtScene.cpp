/*
 * Runs one chain from the scene's start: unload, a short wait in a sequence, then the load. Both
 * later steps are also reflected by name, so either can be started without the ones before it.
 */
#include "modes/ContinuenExtScene.h"

#include "platform/core/Resources.h"
#include "platform/core/Scene.h"

namespace modes {

void ContinuenExtScene::Start() {
    engine::Resources::UnloadUnusedAssets();
    startSequence(DelayLoading(), "DelayLoading");
}

engine::Sequence ContinuenExtScene::DelayLoading() {
    co_await engine::WaitForSeconds{0.3f};
    StartLoading();
}

void ContinuenExtScene::StartLoading() { engine::SceneManager::LoadSceneAsync("MMA_GameScene"); }

void ContinuenExtScene::Reflect(engine::ClassBuilder<ContinuenExtScene>& c) {
    c.method("DelayLoading", &ContinuenExtScene::DelayLoading)
        .method("StartLoading", &ContinuenExtScene::StartLoading);
}

ENGINE_REGISTER(ContinuenExtScene);

}  // namespace modes
