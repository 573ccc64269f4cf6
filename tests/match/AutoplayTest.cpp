// The scripted player of `mma --autoplay`: a whole fight, one line per round and one for the
// result, the same for the same seed; it grapples, taps the bar and fights on the ground.
#include <gtest/gtest.h>

#include <sstream>

#include "app/Autoplay.h"
#include "fight/AICombat.h"
#include "fight/Tackle.h"
#include "match/Ending.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SaveFiles.h"
#include "platform/StoredSettings.h"
#include "platform/Transform.h"

namespace match_test {
namespace {

// What the fight itself went through, sampled after every frame.
struct Watched {
    std::string out;
    int contests = 0;      // the tap bar shown
    int groundTop = 0;     // ground phases with the player's fighter on top
    int groundBottom = 0;  // ... and at the bottom
    std::string how;       // the ending's flag
};

Watched playFight(uint32_t seed) {
    engine::EngineConfig config;
    config.seed = seed;
    engine::Engine engine(config);
    app::PrepareAutoplayFight(seed);
    std::ostringstream out;
    engine.loadSceneNow(app::AutoplayFightScene());
    engine::GameObject::Create("Autoplay")->addComponent<app::Autoplay>()->configure(&out, seed);

    Watched w;
    engine::GameObject* canvas = engine::GameObject::Find("FightCanvas");
    engine::Transform* bar = canvas ? canvas->transform()->find("MiniGame") : nullptr;
    auto* computer = engine::GameObject::Find("Player2");
    auto* ai = computer ? computer->getComponent<fight::AICombat>() : nullptr;
    auto* tackle = computer ? computer->getComponent<fight::Tackle>() : nullptr;
    auto* logic = engine::GameObject::Find("GameLogic");
    auto* ending = logic ? logic->getComponent<match::Ending>() : nullptr;
    EXPECT_TRUE(bar && ai && tackle && ending);
    if (!bar || !ai || !tackle || !ending) return w;

    bool barWas = false, groundWas = false;
    while (!engine.quitRequested() && engine.time() < 900) {
        engine.step();
        bool barNow = bar->gameObject()->activeInHierarchy();
        if (barNow && !barWas) ++w.contests;
        barWas = barNow;
        bool groundNow = ai->GroundBool2;
        if (groundNow && !groundWas)
            ++(tackle->Player1_LAY_On_Ground_Bool ? w.groundBottom : w.groundTop);
        groundWas = groundNow;
    }
    EXPECT_TRUE(engine.quitRequested()) << "seed " << seed;
    w.out = out.str();
    w.how = ending->WinnerBySubmission      ? "submission"
            : ending->TKO_Bool              ? "technical knockout"
            : ending->KO_Bool               ? "knockout"
            : ending->WinnerByDecissionBool ? "decision"
                                            : "none";
    return w;
}

TEST(Autoplay, SameSeedSameFight) {
    Watched first = playFight(11);
    EXPECT_EQ(first.out, playFight(11).out);
    // A round ends on the clock or by a stoppage; either way its line comes first.
    EXPECT_EQ(first.out.rfind("round 1: ", 0), 0u) << first.out;
    EXPECT_NE(first.out.find("\nresult: "), std::string::npos) << first.out;
    EXPECT_NE(first.out.find(" wins by " + first.how + " in round "), std::string::npos)
        << first.out;
    EXPECT_NE(first.out.find(", silver paid "), std::string::npos) << first.out;
}

TEST(Autoplay, HandOverIsWrittenOnlyWhenNoneIsStored) {
    engine::Engine engine;
    engine::StoredSettings::SetString("Player1", "Dakko");
    engine::StoredSettings::SetString("Player2", "Harl");
    engine::SaveFiles::Save("Current_GameMode.txt?tag=Name", std::string("Career"));
    app::PrepareAutoplayFight(3);
    EXPECT_EQ(engine::StoredSettings::GetString("Player1"), "Dakko");
    EXPECT_EQ(engine::SaveFiles::Load<std::string>("Current_GameMode.txt?tag=Name"), "Career");
    engine::StoredSettings::DeleteKey("Player1");
    app::PrepareAutoplayFight(3);
    EXPECT_EQ(engine::SaveFiles::Load<std::string>("Current_GameMode.txt?tag=Name"), "QuickFight");
    EXPECT_FALSE(engine::StoredSettings::GetString("Player1").empty());
    EXPECT_NE(engine::StoredSettings::GetString("Player1"),
              engine::StoredSettings::GetString("Player2"));
}

}  // namespace
}  // namespace match_test
