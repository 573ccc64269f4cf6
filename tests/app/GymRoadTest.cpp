// `mma --autoplay=gym`, run as a tester runs it from a fresh data folder: the gym's three
// screens reached from the main menu, each purchase paid from the stored funds.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"

namespace {

struct RoadRun {
    int code;
    std::vector<std::string> gymLines;
};

RoadRun gymRoad(const std::filesystem::path& data, bool dev) {
    std::vector<std::string> args = {"--headless", "--autoplay=gym", "--seed", "1", "--data-dir",
                                     data.string()};
    if (dev) args.push_back("--dev");
    std::ostringstream out, err;
    const int code = app::run(args, out, err);
    RoadRun r{code, {}};
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);)
        if (line.rfind("gym: ", 0) == 0) r.gymLines.push_back(line);
    return r;
}

class GymRoad : public ::testing::Test {
  protected:
    std::filesystem::path dir;
    void SetUp() override {
        // One folder per test: ctest runs the two at the same time.
        dir = std::filesystem::temp_directory_path() /
              (std::string("mma-gym-road-") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

// The development supplies give 500 ability points, 3 tickets, 2,000,000 gold and 100,000
// silver; one health upgrade costs 25 points, a training a ticket, the first stand-up move
// upgrade 10 gold, the ground move at level 1 75 gold, a coach 1,500 silver, and a permanent
// boost comes out of the club's pool of 9.
TEST_F(GymRoad, PaysEveryPurchaseFromTheStoredFundsAndEnds) {
    const RoadRun r = gymRoad(dir, true);
    EXPECT_EQ(r.code, 0);
    const std::vector<std::string> expected = {
        "gym: main menu -> Training",
        "gym: training screen shows My_LW_Fighter: health 100.0, ability points 500, tickets 3",
        "gym: upgraded health to 125.0, ability points 475",
        "gym: training started, tickets 2",
        "gym: training gains power 3, health 5, stamina 4, speed 7, defence 6",
        "gym: collected: health 130.2, power 102.5, stamina 104.0, speed 106.6, defence 105.9",
        "gym: main menu -> Moves",
        "gym: moves screen shows My_LW_Fighter (BOXING), gold 2000000, silver 100000",
        "gym: move Super Jab: level 1, damage 41, price 10",
        "gym: upgraded Super Jab: damage 54, next price 20, gold 1999990",
        "gym: ground move Slam Takedown: level 1, damage 49, price 75",
        "gym: upgraded Slam Takedown: damage 63, next price 100, gold 1999915",
        "gym: coach BRAWLING for 1500 silver",
        "gym: My_LW_Fighter now fights BRAWLING, silver 98500",
        "gym: main menu -> Club",
        "gym: club shows My_LW_Fighter: health 130, pool 9",
        "gym: permanent boosts of My_LW_Fighter: 1, health 132, pool 8",
        "gym: done",
    };
    EXPECT_EQ(r.gymLines, expected);
}

// Without the supplies a fresh player has no ticket: the road says so and ends instead of
// waiting for a training that never starts.
TEST_F(GymRoad, WithoutTicketsSaysSoAndEnds) {
    const RoadRun r = gymRoad(dir, false);
    EXPECT_EQ(r.code, 0);
    ASSERT_FALSE(r.gymLines.empty());
    EXPECT_EQ(r.gymLines.back(), "gym: no training tickets (the gym's supplies come with --dev)");
}

}  // namespace
