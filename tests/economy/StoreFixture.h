#pragma once
// The store scenes as the player meets them: stored balances set before the scene loads,
// buttons clicked through the input queue, what is stored read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/TipsMgr.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/render/Audio.h"
#include "platform/ui/UI.h"
#include "tests/support/EngineFixture.h"

namespace store_tests {

namespace Settings = engine::StoredSettings;

class StoreSceneTest : public testing_support::EngineTest {
  protected:
    // Loads the scene and runs its first frame.
    void open(const char* scene) {
        engine().loadSceneNow(scene);
        step();
    }
    // Clicks the object at `path` (its rectangle's centre) and runs the frame it lands in.
    void click(const std::string& path) {
        engine::UiQuery::clickObject(path);
        step();
    }
    static std::string text(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        auto* t = go ? go->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "(no text " + path + ")";
    }
    static bool shown(const std::string& path) { return engine::GameObject::Find(path) != nullptr; }
    static int stored(const char* key) { return Settings::GetInt(key); }
    static std::vector<std::string> soundsFrom(const std::string& object) {
        std::vector<std::string> out;
        for (const auto& s : engine::AudioSystem::playedSounds())
            if (s.source == object) out.push_back(s.clip);
        return out;
    }
    static bool tipShown() {
        auto* tips = economy::TipsMgr::TipsMgrIns.get();
        return tips && tips->Tips && tips->Tips->activeSelf();
    }
    // A refusal as the stores give it: the beep, the log line and the tip.
    void expectRefusal() {
        EXPECT_EQ(soundsFrom("BeepSound"), std::vector<std::string>{"Beep"});
        EXPECT_TRUE(log.contains("钱不够,展示提示"));
        EXPECT_TRUE(tipShown());
    }
};

}  // namespace store_tests
