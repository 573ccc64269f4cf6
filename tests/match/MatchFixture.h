#pragma once
// A fight scene for the match tests: the hand-over written as the menus write it, the
// scene "MMA_GameScene" loaded from its builder, and stand-ins for what the fight
// mechanics would do (clean hits, a knockout) where a test needs a fight's outcome.
#include <gtest/gtest.h>
#include "fight/AICombat.h"

#include <functional>
#include <string>

#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fighters/FighterStats.h"
#include "match/Ending.h"
#include "match/RoundTimer.h"
#include "match/StartScript.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Transform.h"
#include "scenes/MMA_GameScene.h"
#include "tests/support/EngineFixture.h"

namespace match_test {

class MatchTest : public testing_support::EngineTest {
  protected:
    // The hand-over keys of a fight: game mode, the two fighters.
    void handOver(const std::string& mode, const std::string& p1, const std::string& p2) {
        if (!mode.empty()) engine::SaveFiles::Save("Current_GameMode.txt?tag=Name", mode);
        engine::StoredSettings::SetString("Player1", p1);
        engine::StoredSettings::SetString("Player2", p2);
    }

    // A fighter template (the shared instance every load of the scene copies).
    fighters::FighterStats& tpl(const std::string& name) {
        auto* stats = engine::Resources::Load<fighters::FighterStats>("Fighters/" + name);
        if (!stats) throw std::runtime_error("no template " + name);
        return *stats;
    }

    void setAttributes(const std::string& name, float h, float p, float sp, float st, float d) {
        auto& s = tpl(name);
        s.Health = h;
        s.Power = p;
        s.Speed = sp;
        s.Stamina = st;
        s.Defense = d;
    }

    // Loads the fight scene and gives both fighters a controller with the parameters and
    // states the match drives (the fight's own controller comes with the fight content).
    void loadFight() {
        engine().loadSceneNow(scenes::MMA_GameSceneName());
        static const std::shared_ptr<engine::AnimatorController> controller = [] {
            std::string states;
            for (const char* s :
                 {"Idle", "StartAnimation", "WarmingUp1", "WarmingUp2", "WarmingUp3", "WarmingUp4",
                  "WarmingUp5", "WarmingUpP1", "WarmingUpP2", "PlayerSitting", "Drinking",
                  "Sitting2", "SittingDazedKO", "EndingVictory", "FinalIdleEnding_Winner",
                  "FinalIdleEnding_Looser", "VictoryJump"})
                states += std::string(states.empty() ? "" : ",") + R"({"name": ")" + s +
                          R"(", "clip": {"length": 1.0, "loop": true}})";
            std::string params =
                R"({"name": "KO", "type": "int"}, {"name": "Attack", "type": "int"},
                {"name": "Passiv", "type": "int"}, {"name": "EndingInt", "type": "int"},
                {"name": "IdleFloat", "type": "float"}, {"name": "Speed", "type": "float"},
                {"name": "BlockUp", "type": "bool"}, {"name": "StartFight", "type": "bool"},
                {"name": "StopFightBool", "type": "bool"}, {"name": "PlayerAhead", "type": "bool"},
                {"name": "ExitBool", "type": "bool"}, {"name": "Injured", "type": "bool"})";
            return engine::AnimatorController::FromJsonText(
                R"({"type": "AnimatorController", "parameters": [)" + params +
                R"(], "layers": [{"name": "Base Layer", "states": [)" + states +
                R"(]}, {"name": "Upper", "weight": 0, "states": [{"name": "Empty"}]},
                   {"name": "Victory", "weight": 0, "states": [{"name": "Empty"}]}]})");
        }();
        for (const char* f : {"Player1", "Player2"})
            if (auto* anim = object(f).getComponent<engine::Animator>())
                anim->setRuntimeAnimatorController(controller);
        // The match's flow is tested on its own: the computer throws no strikes and starts no
        // grapples (whose end would switch its strikes back on), so rounds run to the clock
        // unless a test ends the fight itself.
        if (auto* ai = object("Player2").getComponent<fight::AICombat>()) {
            ai->NoAttacksAIBool2 = true;
            ai->RandomGroundF = 0;
        }
    }
    engine::Animator& animator(int player) {
        return on<engine::Animator>(player == 1 ? "Player1" : "Player2");
    }
    std::string state(int player) {
        auto info = animator(player).GetCurrentAnimatorStateInfo(0);
        return info.stateName;
    }

    engine::GameObject& object(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        if (!go) throw std::runtime_error("no object " + path);
        return *go;
    }

    // Also finds objects that are switched off, under an active root.
    engine::GameObject& child(const std::string& root, const std::string& path) {
        engine::Transform* t = object(root).transform()->find(path);
        if (!t) throw std::runtime_error("no object " + root + "/" + path);
        return *t->gameObject();
    }

    template <class T>
    T& logic() {
        T* c = object("GameLogic").getComponent<T>();
        if (!c) throw std::runtime_error("no component on GameLogic");
        return *c;
    }

    template <class T>
    T& on(const std::string& path) {
        T* c = object(path).getComponent<T>();
        if (!c) throw std::runtime_error("no component on " + path);
        return *c;
    }

    fight::HealthScript& health(int player) {
        return on<fight::HealthScript>(player == 1 ? "Player1" : "Player2");
    }
    fight::InputScript& input(int player) {
        return on<fight::InputScript>(player == 1 ? "Player1" : "Player2");
    }

    // Game seconds, frame by frame.
    void runSeconds(double seconds) {
        double end = engine().time() + seconds;
        while (engine().time() < end - 1e-6) step();
    }

    // Steps until the condition holds; false when `maxSeconds` of game time ran out first.
    bool runUntil(const std::function<bool()>& done, double maxSeconds) {
        double end = engine().time() + maxSeconds;
        while (!done()) {
            if (engine().time() > end) return false;
            step();
        }
        return true;
    }

    bool roundLive() { return !match::StartScript::BetweenTheRoundBool && clockRunning(); }
    bool clockRunning() { return logic<match::RoundTimer>().isActiveAndEnabled(); }

    // What the health model does when a stand-up hit finishes a fighter.
    void knockOut(bool userWins, int attackId) {
        auto& ending = logic<match::Ending>();
        logic<match::StartScript>().DisableInputScript();
        ending.KO_Bool = true;
        ending.Player1WinsBool = userWins;
        ending.StartEndScene(attackId);
    }

    bool boardShown() { return child("Canvas", "WinBoard").activeSelf(); }
};

}  // namespace match_test
