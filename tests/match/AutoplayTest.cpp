// The scripted player of `mma --autoplay`: a whole fight, one line per round and one for the
// result, the same for the same seed; it grapples, taps the bar and fights on the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "fight/AICombat.h"
#include "fight/InputScript.h"
#include "fight/Tackle.h"
#include "match/Ending.h"
#include "match/RoundTimer.h"
#include "match/SpawnScript.h"
#include "match/WinBoard.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Transform.h"
#include "platform/ui/Widgets.h"

namespace match_test {
namespace {

// What the fight itself went through, sampled after every frame.
struct Watched {
    std::string out;
    int contests = 0;             // the tap bar shown
    int groundTop = 0;            // ground phases with the player's fighter on top
    int groundBottom = 0;         // ... and at the bottom
    std::string how;              // the ending's flag
    bool onGround = false;        // the ending's finish on the ground
    double longestBar = 0;        // game seconds the tap bar stayed shown at most
    double longestNoControl = 0;  // ... the clock ran with no control shown to the player
    // What the result line must report, read from the fight and the board at the end.
    std::vector<std::string> reported;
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
    auto* timer = logic ? logic->getComponent<match::RoundTimer>() : nullptr;
    std::vector<engine::GameObject*> controls;
    for (const char* name : {"Movement", "GroundButtonsTop", "GroundButtonsBottom"})
        if (engine::Transform* t = canvas ? canvas->transform()->find(name) : nullptr)
            controls.push_back(t->gameObject());
    EXPECT_TRUE(bar && ai && tackle && ending && timer && controls.size() == 3);
    if (!bar || !ai || !tackle || !ending || !timer || controls.size() != 3) return w;

    bool barWas = false, groundWas = false;
    double barSince = 0, controlSince = 0;
    while (!engine.quitRequested() && engine.time() < 900) {
        engine.step();
        bool barNow = bar->gameObject()->activeInHierarchy();
        if (barNow && !barWas) ++w.contests;
        if (!barNow) barSince = engine.time();
        w.longestBar = std::max(w.longestBar, engine.time() - barSince);
        barWas = barNow;
        bool control = barNow || !timer->isActiveAndEnabled() || ending->KO_Bool ||
                       ending->TKO_Bool || ending->WinnerBySubmission;
        for (engine::GameObject* c : controls) control = control || c->activeInHierarchy();
        if (control) controlSince = engine.time();
        w.longestNoControl = std::max(w.longestNoControl, engine.time() - controlSince);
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
    w.onGround = ending->EndingOnGroundBool;

    // Per side: punches and kicks landed as the fight counted them; the board's texts as shown.
    for (const char* side : {"Player1", "Player2"}) {
        auto* input = engine::GameObject::Find(side)->getComponent<fight::InputScript>();
        w.reported.push_back(std::string(side == std::string("Player1") ? "player" : "computer") +
                             " strikes " +
                             std::to_string(input->TotalPunchesStarted + input->TotalKicksStarted) +
                             " thrown " + std::to_string(input->TotalPunches + input->TotalKicks) +
                             " landed (punches " + std::to_string(input->TotalPunches) +
                             ", kicks " + std::to_string(input->TotalKicks) + ")");
    }
    auto* spawn = logic->getComponent<match::SpawnScript>();
    w.reported.push_back("total strength player " +
                         std::to_string(static_cast<int>(spawn->TotalStrengthP1)) + " computer " +
                         std::to_string(static_cast<int>(spawn->TotalStrengthP2)) + ",");
    auto* board = engine::GameObject::Find("Canvas/WinBoard")->getComponent<match::WinBoard>();
    w.reported.push_back(", board verdict \"" + board->VictoryLooseText->text() +
                         "\" prize none silver \"" + board->TotalPointsText->text() +
                         "\", silver paid " +
                         std::to_string(static_cast<int>(board->TotalPointsF)) + "\n");
    return w;
}

TEST(Autoplay, SameSeedSameFight) {
    // A fight with grapples, ground phases and a submission.
    Watched first = playFight(25);
    EXPECT_EQ(first.out, playFight(25).out);
    EXPECT_GT(first.contests, 0) << first.out;
    // A round ends on the clock or by a stoppage; either way its line comes first.
    EXPECT_EQ(first.out.rfind("round 1: ", 0), 0u) << first.out;
    EXPECT_NE(first.out.find("\nresult: "), std::string::npos) << first.out;
    EXPECT_NE(first.out.find(" wins by " + first.how + " in round "), std::string::npos)
        << first.out;
    EXPECT_NE(first.out.find(", silver paid "), std::string::npos) << first.out;
    std::string result = first.out.substr(first.out.find("\nresult: "));
    for (const std::string& part : first.reported)
        EXPECT_NE(result.find(part), std::string::npos) << part << "\n" << result;
}

// Sums the counts a round line gives after `label` ("tap contests", "ground phases").
int summed(const std::string& out, const std::string& label) {
    int total = 0;
    for (size_t at = out.find(label + " "); at != std::string::npos;
         at = out.find(label + " ", at + 1))
        total += std::stoi(out.substr(at + label.size() + 1));
    return total;
}

// Seeds pinned with what their fights go through (the same in `mma --autoplay --seed N`).
// Grapples and ground phases: the tap bar comes and goes, both fighters end up on top, the
// round lines count what the fight did, and no contest or control-less stretch hangs on.
TEST(Autoplay, GrapplesTapContestsAndGroundPhases) {
    int top = 0, bottom = 0;
    for (uint32_t seed : {31u, 7u}) {
        Watched w = playFight(seed);
        EXPECT_GT(w.contests, 2) << "seed " << seed << "\n" << w.out;
        EXPECT_GT(w.groundTop + w.groundBottom, 0) << "seed " << seed << "\n" << w.out;
        EXPECT_EQ(summed(w.out, "tap contests"), w.contests) << "seed " << seed << "\n" << w.out;
        EXPECT_EQ(summed(w.out, "ground phases"), w.groundTop + w.groundBottom)
            << "seed " << seed << "\n"
            << w.out;
        // The longest contest (a submission) runs 5 s.
        EXPECT_LT(w.longestBar, 8.0) << "seed " << seed;
        EXPECT_LT(w.longestNoControl, 5.0) << "seed " << seed;
        top += w.groundTop;
        bottom += w.groundBottom;
    }
    EXPECT_GT(top, 0);
    EXPECT_GT(bottom, 0);
}

// Fights stopped on the ground: by a submission and by a technical knockout.
TEST(Autoplay, StoppedOnTheGround) {
    struct Case {
        uint32_t seed;
        const char* how;
    };
    for (const Case& c : {Case{46, "submission"}, Case{40, "technical knockout"}}) {
        Watched w = playFight(c.seed);
        EXPECT_EQ(w.how, c.how) << "seed " << c.seed << "\n" << w.out;
        EXPECT_TRUE(w.onGround) << "seed " << c.seed;
        EXPECT_GT(w.groundTop + w.groundBottom, 0) << "seed " << c.seed;
        EXPECT_NE(w.out.find(std::string(" wins by ") + c.how + " in round "), std::string::npos)
            << w.out;
    }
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
