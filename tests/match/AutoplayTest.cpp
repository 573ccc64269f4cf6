// The scripted player of `mma --autoplay`: a whole fight, one line per round and one for the
// result, the same for the same seed.
#include <gtest/gtest.h>

#include <sstream>

#include "app/Autoplay.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SaveFiles.h"
#include "platform/StoredSettings.h"

namespace match_test {
namespace {

std::string playFight(uint32_t seed) {
    engine::EngineConfig config;
    config.seed = seed;
    engine::Engine engine(config);
    app::PrepareAutoplayFight(seed);
    std::ostringstream out;
    engine.loadSceneNow(app::AutoplayFightScene());
    engine::GameObject::Create("Autoplay")->addComponent<app::Autoplay>()->configure(&out, seed);
    while (!engine.quitRequested() && engine.time() < 900) engine.step();
    EXPECT_TRUE(engine.quitRequested());
    return out.str();
}

TEST(Autoplay, SameSeedSameFight) {
    std::string first = playFight(11);
    EXPECT_EQ(first, playFight(11));
    // A round ends on the clock or by a knockout; either way its line comes first.
    EXPECT_EQ(first.rfind("round 1: ", 0), 0u) << first;
    EXPECT_NE(first.find("\nresult: "), std::string::npos) << first;
    EXPECT_NE(first.find(" wins by "), std::string::npos) << first;
    EXPECT_NE(first.find(", silver paid "), std::string::npos) << first;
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
