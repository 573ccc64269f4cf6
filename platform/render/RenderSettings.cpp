#include "platform/render/RenderSettings.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace engine {

RenderSettings::Values& RenderSettings::values() {
    return Engine::current().service<RenderSettings::Values>();
}

namespace {

// Each scene brings its own settings: the defaults come back when a scene unloads.
class RenderSettingsReset : public EngineSystem {
  public:
    void sceneWillUnload(Scene& scene) override {
        if (scene.isPersistent() || scene.isAssetStore() || !Engine::currentOrNull()) return;
        RenderSettings::reset();
    }
};

const EngineSystemRegistration<RenderSettingsReset> renderSettingsReset(301);

}  // namespace

}  // namespace engine
