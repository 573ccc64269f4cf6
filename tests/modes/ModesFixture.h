#pragma once
// Scene-flow tests: a fresh engine with the game's scenes, clicks through the input queue,
// and stand-ins for screens other issues build (registered only while a scene of that name
// is missing, so the real screens take over once they exist).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "modes/LoadLevel.h"
#include "platform/device/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/UI.h"
#include "scenes/MenuParts.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace modes_test {

// A screen that only has a camera: enough to arrive in.
inline void ensureScene(const std::string& name) {
    if (!engine::SceneRegistry::find(name))
        engine::SceneRegistry::add(name, -1, [] { scenes::menu::mainCamera(); });
}

class ModesTest : public testing_support::EngineTest {
  protected:
    std::string activeScene() const { return engine::SceneManager::GetActiveScene().name; }

    // Steps frames until the named scene is active; false when `maxFrames` ran out.
    bool runUntilScene(const std::string& name, int maxFrames = 600) {
        return engine().runUntil([&] { return activeScene() == name; }, maxFrames);
    }

    // Game seconds, frame by frame.
    void runSeconds(double seconds) {
        const double end = engine().time() + seconds - 1e-6;
        while (engine().time() < end) step();
    }

    engine::GameObject& object(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        if (!go) throw std::runtime_error("no active object " + path);
        return *go;
    }

    // Also finds switched-off objects below an active root.
    engine::GameObject& child(const std::string& root, const std::string& path) {
        engine::Transform* t = object(root).transform()->find(path);
        if (!t) throw std::runtime_error("no object " + root + "/" + path);
        return *t->gameObject();
    }

    // A click on the object's widget; it lands in the next frame's input phase.
    void click(const std::string& path) {
        engine::UiQuery::clickObject(path);
        step();
    }

    // A click on the live button bound to Class.Method(argument).
    void clickBinding(const std::string& cls, const std::string& method,
                      std::optional<std::string> argument = std::nullopt) {
        engine::Button* b = argument ? engine::UiQuery::findButton(cls, method, *argument)
                                     : engine::UiQuery::findButton(cls, method);
        if (!b) throw std::runtime_error("no live button bound to " + cls + "." + method);
        engine::UiQuery::clickWidget(*b);
        step();
    }

    // A button "<name>" on the canvas "TestCanvas" (made on top of the active scene when
    // missing) with its own LoadLevel, bound to LoadLevelFunc(argument) or, with `method`,
    // another of its operations.
    modes::LoadLevel* addLoaderButton(const std::string& name, const std::string& argument,
                                      bool backBtn = false,
                                      const std::string& method = "LoadLevelFunc") {
        engine::GameObject* canvas = engine::GameObject::Find("TestCanvas");
        if (!canvas) {
            buttons_ = 0;
            canvas = scenes::menu::make("TestCanvas");
            canvas->addComponent<engine::Canvas>()->setSortingOrder(100);
        }
        engine::Button* b =
            scenes::menu::button(name, canvas, name, {0, 300 - 120.0f * buttons_++});
        auto* loader = b->gameObject()->addComponent<modes::LoadLevel>();
        loader->BackBtn = backBtn;
        b->onClick.addPersistentCall(loader, method, argument);
        return loader;
    }

    std::filesystem::path expansionFolder() const { return engine_->dataDir() / "obb"; }

    // The main expansion file, as the setup puts it into the data folder.
    void putMainExpansionFile() {
        testing_support::WriteBytes(expansionFolder() / engine::ExpansionFiles::kMainFileName,
                                    engine::ExpansionFiles::kPlaceholderContent);
    }

  private:
    int buttons_ = 0;
};

}  // namespace modes_test
