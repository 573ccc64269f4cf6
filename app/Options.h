#pragma once
// Command-line options of `mma`.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool dev = false;
    bool dumpState = false;
    bool verbose = false;  // every log line on stderr, not only warnings and errors
    bool autoplay = false;
    std::string autoplayRoad = "quick";  // --autoplay=ROAD: the road taken from the main menu
    bool help = false;
    bool listScenes = false;  // --list-scenes: every registered scene as INDEX NAME
    std::optional<std::string> scene;
    std::optional<long long> frames;
    std::optional<uint32_t> seed;
    std::optional<std::string> dataDir;
    std::optional<std::string> inputScript;
    std::optional<std::string> listScene;
};

struct ParseResult {
    Options options;
    std::string error;  // empty on success
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace app
