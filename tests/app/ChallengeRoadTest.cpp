// `mma --autoplay=challenge` and the options road of scripts/options-road.txt, run as a tester
// runs them: the printed session and the stored state on exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/App.h"

namespace {

// Runs the whole program in-process through app::run and judges it by exit code and captured text.
// A transcript passes through one of two readers: sessionLines() keeps the lines that a seed
// decides, and settings() parses the state dump at the end. RoadTest gives each test a folder of
// its own, and every run within a test writes to its own subfolder, so no run starts from state
// that another one stored.
struct RunResult {
    int code;
    std::string out, err;
};

// The exit code is returned and not asserted here, so each test can stop on it itself and print
// err as the reason.
RunResult mma(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = app::run(args, out, err);
    return {code, out.str(), err.str()};
}

class RoadTest : public ::testing::Test {
  protected:
    std::filesystem::path dir;
    void SetUp() override {
        // The test's name is part of the folder, so two tests running at the same time in separate
        // processes do not delete each other's data.
        dir = std::filesystem::temp_directory_path() /
              ("mma-road-test-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clearing before the test as well as after it matters when an earlier run was killed
        // before TearDown: its stored settings would otherwise change this run.
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The lines of the session that a seed decides: scene changes, fights, the ladder.
    static std::vector<std::string> sessionLines(const std::string& out) {
        std::vector<std::string> lines;
        std::istringstream in(out);
        // rfind with position 0 can match only at the start of the line, so it works as a
        // starts-with test; "round " in the middle of a line is not picked up.
        for (std::string line; std::getline(in, line);)
            if (line.rfind("scene: ", 0) == 0 || line.rfind("round ", 0) == 0 ||
                line.rfind("result: ", 0) == 0 || line.rfind("ladder: ", 0) == 0)
                lines.push_back(line);
        return lines;
    }
    static nlohmann::json settings(const std::string& out) {
        // The last match is taken, and the text must match the dump's line break and two-space
        // indent exactly.
        const size_t at = out.rfind("{\n  \"settings\"");
        // This is EXPECT because ASSERT returns without a value and cannot be used in a function
        // that returns one. The next check then hands back a null json, so the caller's
        // comparisons fail too.
        EXPECT_NE(at, std::string::npos) << out;
        nlohmann::json values;
        if (at == std::string::npos) return values;
        // parse() rejects trailing text, so the dump has to be the last thing the run prints.
        const nlohmann::json dump = nlohmann::json::parse(out.substr(at));
        // The dump holds an array of name and value pairs; this turns it into an object keyed by
        // name, where a repeated name would keep its last value.
        for (const auto& s : dump.at("settings")) values[s["name"].get<std::string>()] = s["value"];
        return values;
    }
};

TEST_F(RoadTest, ChallengeRoadWinsAStageAndComesBackToTheLadder) {
    RunResult r = mma(
        {"--headless", "--autoplay=challenge", "--seed", "1", "--data-dir", (dir / "a").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> lines = sessionLines(r.out);
    // The road in order: splash, menu, class choice, pick, ladder, face-off, fight, ladder again.
    const std::vector<std::string> road = {"scene: Splash",       "scene: Launcher",
                                           "scene: MovieScene",   "scene: MainMenu",
                                           "scene: Ch_Selection", "scene: Ch_Fighter_Selection",
                                           "scene: Ch_Tree",      "scene: Ch_Show_Fighter",
                                           "scene: LoadingScene", "scene: MMA_GameScene"};
    // The three extra lines leave room for what must follow the road, such as fight and ladder
    // lines.
    ASSERT_GE(lines.size(), road.size() + 3) << r.out;
    // Two cursors walk together: i over the expected road and at over the printed lines. Ladder
    // lines are skipped without using up a road entry, so if one follows Ch_Tree (i = 6), the
    // search for road[7] starts at 7 and moves on to 8.
    for (size_t i = 0, at = 0; i < road.size(); ++i, ++at) {
        while (at < lines.size() && lines[at].rfind("ladder: ", 0) == 0) ++at;
        // The skip may run off the end, so the bound is checked before lines[at] is read.
        ASSERT_LT(at, lines.size());
        EXPECT_EQ(lines[at], road[i]);
    }
    EXPECT_NE(r.out.find("ladder: fighter My_LW_Fighter, stages won 0 of 7: 1 Quill next, "
                         "2 Tomo locked"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("result: player (My_LW_Fighter) wins"), std::string::npos) << r.out;
    // The session ends on the ladder with the first stage won.
    EXPECT_EQ(lines.back().rfind("ladder: fighter My_LW_Fighter, stages won 1 of 7: 1 Quill won, "
                                 "2 Tomo next",
                                 0),
              0u)
        << lines.back();

    // The second run has the same seed but a fresh folder, so equal lines show that scenes, rounds
    // and results depend on the seed and not on leftover state.
    RunResult again = mma(
        {"--headless", "--autoplay=challenge", "--seed", "1", "--data-dir", (dir / "b").string()});
    EXPECT_EQ(sessionLines(again.out), lines);
}

TEST_F(RoadTest, OptionsRoadStoresEverySettingAndTheResetStartsTheGameAgain) {
    const std::filesystem::path script =
        std::filesystem::path(MMA_SOURCE_DIR) / "scripts/options-road.txt";
    std::ifstream in(script);
    ASSERT_TRUE(in) << script;
    std::stringstream text;
    text << in.rdbuf();

    // Up to the reset: every setting changed.
    std::filesystem::create_directories(dir);
    const std::string whole = text.str();
    const std::filesystem::path part = dir / "settings-only.txt";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before mma() opens it. An ofstream does not create folders, hence create_directories first.
    // If the click were not in the text, find would give npos and substr would keep the whole
    // script.
    std::ofstream(part) << whole.substr(
                               0, whole.find("click Canvas/OptionsPanel/UI_Border/Page/ResetBtn"))
                        << "wait 2\n";
    RunResult changed = mma({"--headless", "--scene", "MainMenu", "--input-script", part.string(),
                             "--data-dir", (dir / "changed").string(), "--dump-state"});
    ASSERT_EQ(changed.code, 0) << changed.err;
    nlohmann::json s = settings(changed.out);
    EXPECT_EQ(s["QualitySetting"], 2);
    EXPECT_EQ(s["ShadowSetting"], 2);
    EXPECT_EQ(s["MusicSetting"], 1);
    EXPECT_EQ(s["SoundSetting"], 1);
    EXPECT_EQ(s["StartResultionX"], 1920);

    // The whole road: the reset, the first run again, the panel's first values.
    RunResult reset = mma({"--headless", "--scene", "MainMenu", "--input-script", script.string(),
                           "--data-dir", (dir / "reset").string(), "--dump-state"});
    ASSERT_EQ(reset.code, 0) << reset.err;
    EXPECT_EQ(reset.err.find("failed"), std::string::npos) << reset.err;
    s = settings(reset.out);
    EXPECT_EQ(s["VeryFirstTime"], 1);
    EXPECT_EQ(s["MenuScene"], "Career");
    EXPECT_EQ(s["QualitySetting"], 1);
    EXPECT_EQ(s["ShadowSetting"], 1);
    // The two sound keys must be gone from the dump, not merely back at some default value;
    // contains() tells these apart.
    EXPECT_FALSE(s.contains("MusicSetting"));
    EXPECT_FALSE(s.contains("SoundSetting"));
    EXPECT_EQ(s["StartResultionX"], 1920);
    // A headless run prints where it goes: the reset starts the game again from the launcher,
    // and no fight is played.
    EXPECT_EQ(sessionLines(reset.out),
              (std::vector<std::string>{"scene: MainMenu", "scene: Launcher", "scene: MovieScene",
                                        "scene: MainMenu"}));
}

}  // namespace
