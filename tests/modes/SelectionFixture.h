#pragma once
// The selection scenes as the player meets them: the content pack, stored keys set before the
// scene loads, buttons clicked through the input queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighters/FighterRecord.h"
#include "fighters/FighterStats.h"
#include "modes/SelectionScene.h"
#include "platform/render/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/UI.h"
#include "tests/support/EngineFixture.h"

namespace selection_tests {

using engine::GameObject;
using engine::Handle;
using fighters::FighterStats;
using modes::SelectionScene;

class SelectionTest : public testing_support::EngineTest {
  protected:
    static FighterStats* templateOf(const std::string& name) {
        return engine::Resources::Load<FighterStats>("Fighters/" + name);
    }
    // Makes the fighter owned with a record written from its template; `health` (when set)
    // tells the record's values from the template's.
    static void own(const std::string& name, float health = 0) {
        FighterStats* t = templateOf(name);
        ASSERT_NE(t, nullptr) << name;
        GameObject* maker = engine::Engine::current().instantiate(*t->gameObject(), nullptr);
        auto* f = maker->getComponent<FighterStats>();
        if (health > 0) f->Health = health;
        fighters::WriteRecord(*f, name, fighters::RecordWriterVariant::Full);
        fighters::FighterOwnership::Add(name);
        engine::Object::Destroy(maker);
    }
    static void setMode(const std::string& mode) {
        engine::SaveFiles::Save("Current_GameMode.txt?tag=Name", mode);
    }
    // Leaves only `keep` of the class's quick-fight templates offered, in folder order.
    static void offerOnly(int weightClass, const std::vector<std::string>& keep) {
        for (FighterStats* t : engine::Resources::LoadAll<FighterStats>("Fighters")) {
            if (static_cast<int>(t->weightclass) != weightClass) continue;
            bool kept = false;
            for (const auto& k : keep) kept = kept || k == t->Name;
            t->QuickFight = kept;
        }
    }
    // Loads the scene and runs its first frame (the screen's set-up).
    SelectionScene* open(const char* scene = "CharacterScene") {
        engine().loadSceneNow(scene);
        step();
        return screen();
    }
    static SelectionScene* screen() {
        GameObject* go = GameObject::Find("SelectionScreen");
        return go ? go->getComponent<SelectionScene>() : nullptr;
    }
    // Clicks the first button bound to `Class.method` and runs the frame it lands in.
    void click(const char* cls, const char* method) {
        engine::Button* button = engine::UiQuery::findButton(cls, method);
        ASSERT_NE(button, nullptr) << cls << "." << method;
        engine::UiQuery::clickWidget(*button);
        step();
    }
    void click(const char* method) { click("SelectionScene", method); }
    // The same for a binding with that argument.
    void click(const char* cls, const char* method, const char* argument) {
        engine::Button* button = engine::UiQuery::findButton(cls, method, argument);
        ASSERT_NE(button, nullptr) << cls << "." << method << "(" << argument << ")";
        engine::UiQuery::clickWidget(*button);
        step();
    }

    static std::string player1() {
        auto* s = screen()->Script_Prefab_Player1.raw();
        return s ? s->Name : "(none)";
    }
    static std::string player2() {
        auto* s = screen()->Script_Prefab_Player2.raw();
        return s ? s->Name : "(none)";
    }
    static std::string text(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        auto* t = go ? go->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "(no text " + path + ")";
    }
    static std::vector<std::string> names(const SelectionScene::FighterList& list) {
        std::vector<std::string> out;
        for (const auto& f : list) out.push_back(f.raw() ? f.raw()->name() : "(null)");
        return out;
    }
    // The quick-fight templates of a class in folder order, as the content pack lists them.
    static std::vector<std::string> quickFight(int weightClass) {
        std::vector<std::string> out;
        for (FighterStats* t : engine::Resources::LoadAll<FighterStats>("Fighters"))
            if (t->QuickFight && !t->YourFighter && static_cast<int>(t->weightclass) == weightClass)
                out.push_back(t->Name);
        return out;
    }
    static std::vector<std::string> soundsPlayed() {
        std::vector<std::string> out;
        for (const auto& s : engine::AudioSystem::playedSounds()) out.push_back(s.clip);
        return out;
    }
};

}  // namespace selection_tests
