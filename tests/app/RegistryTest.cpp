// The game's class registry against a checked-in listing, so that a class renamed,
// dropped from the build or left unregistered, or a method a clip or button calls by
// name that went missing, shows up. After an intended change, regenerate the listing:
//   MMA_UPDATE_REGISTRY=1 build/debug/tests/app_tests --gtest_filter='Registry.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/ClassInfo.h"

namespace {

const char* kGameNamespaces[] = {"fighters::", "fight::", "match::", "modes::",
                                 "economy::", "framework::", "Tarnwell::"};

std::string gameRegistry() {
    std::string out;
    for (const char* ns : kGameNamespaces) out += engine::ClassInfo::dump(ns);
    return out;
}

}  // namespace

TEST(Registry, GameClassesMatchTheCheckedInListing) {
    const std::filesystem::path file = std::filesystem::path(MMA_SOURCE_DIR) / "tests/app/registry.txt";
    std::string now = gameRegistry();
    if (const char* update = std::getenv("MMA_UPDATE_REGISTRY"); update && *update == '1') {
        std::ofstream(file) << now;
        GTEST_SKIP() << "listing rewritten: " << file;
    }
    std::ifstream in(file);
    ASSERT_TRUE(in) << "missing " << file << "; run with MMA_UPDATE_REGISTRY=1 to create it";
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(now, expected.str())
        << "the registry changed; if intended, run with MMA_UPDATE_REGISTRY=1 to rewrite " << file;
}
