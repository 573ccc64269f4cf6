// `mma --autoplay=tutorial`, run as a tester runs it: from the main menu into the whole
// tutorial, every lesson through the controls, the end panels with the reward, and out to the
// creator; the printed session and the stored state on exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/App.h"

namespace {

// Plays the tutorial twice in-process and compares what was printed and stored. mma() runs the
// program with a fixed seed and a state dump, roadLines() filters the transcript down to the lines
// with four known prefixes, and settings() turns the dump into an object keyed by name. The first
// run is held against a fixed list and the second against the first, each in its own subfolder so
// that the second is again a first visit.
struct RoadRun {
    int code;
    std::string out, err;
};

// Only the data folder varies between calls; seed and flags are fixed here, which is what makes
// two calls comparable.
RoadRun mma(const std::filesystem::path& data) {
    std::ostringstream out, err;
    const int code = app::run({"--headless", "--autoplay=tutorial", "--seed", "1", "--data-dir",
                               data.string(), "--dump-state"},
                              out, err);
    return {code, out.str(), err.str()};
}

// The road's own lines: scene changes, panels, lessons and the reward.
std::vector<std::string> roadLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    // A line is tested against each prefix in turn. No prefix is the start of another, so a line
    // is added at most once and the printed order is kept.
    for (std::string line; std::getline(in, line);)
        for (const char* kind : {"scene: ", "panel: ", "lesson done: ", "reward: "})
            if (line.rfind(kind, 0) == 0) lines.push_back(line);
    return lines;
}

// Without a dump the result is a null json. Calling value() on that throws, so the test fails
// instead of comparing defaults.
nlohmann::json settings(const std::string& out) {
    nlohmann::json values;
    const size_t at = out.rfind("{\n  \"settings\"");
    if (at == std::string::npos) return values;
    const nlohmann::json dump = nlohmann::json::parse(out.substr(at));
    for (const auto& s : dump.at("settings")) values[s["name"].get<std::string>()] = s["value"];
    return values;
}

class TutorialRoad : public ::testing::Test {
  protected:
    std::filesystem::path dir;
    void SetUp() override {
        // A fixed name is enough while the fixture has a single test; a second one running at the
        // same time would need its own folder.
        dir = std::filesystem::temp_directory_path() / "mma-tutorial-road-test";
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(TutorialRoad, PlaysEveryLessonCollectsTheRewardOnceAndLeavesForTheCreator) {
    RoadRun r = mma(dir / "a");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> lines = roadLines(r.out);
    const std::vector<std::string> road = {
        "scene: Splash",
        "scene: Launcher",
        "scene: MovieScene",
        "scene: MainMenu",
        "scene: Tutorial",
        "panel: welcome",
        "lesson done: small steps",
        "lesson done: big steps",
        "lesson done: punches",
        "lesson done: super moves",
        "lesson done: blocking",
        "lesson done: clinch",
        "lesson done: knee clinch",
        "lesson done: takedown and ground top",
        "lesson done: ground bottom",
        "lesson done: rage",
        "lesson done: critical",
        "panel: boost",
        "panel: coins",
        "reward: 2500 silver",
        "panel: end",
        "scene: Customization",
    };
    // The whole list is compared, so a missing, extra or repeated line fails. This is also how the
    // reward is shown to be paid once: a second "reward: " line would make the lists differ.
    EXPECT_EQ(lines, road) << r.out << r.err;
    const nlohmann::json stored = settings(r.out);
    // The default of -1 separates a setting that was never stored from one stored as 0, which
    // matters for TutorialChoosen below, where 0 is the expected value.
    EXPECT_EQ(stored.value("Silver", -1), 2500);
    EXPECT_EQ(stored.value("CompletedTutorial", -1), 1);
    EXPECT_EQ(stored.value("FirstTimeTutorialEnded", -1), 1);
    EXPECT_EQ(stored.value("TutorialChoosen", -1), 0);
    EXPECT_EQ(stored.value("TutorialVisited", -1), 1);

    // A new folder keeps the flags stored by the first run out of this one.
    RoadRun again = mma(dir / "b");
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(roadLines(again.out), lines) << "the same seed plays the same tutorial";
}

}  // namespace
