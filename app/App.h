#pragma once
// The `mma` program: options to a running engine.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/Options.h"

namespace engine {
class Engine;
}

namespace app {

// The log file in the data folder: every line of a run, stamped with level and frame.
inline constexpr const char* kLogFileName = "mma.log";

// Runs the game; returns the process exit code (2 for a usage error).
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The scene a run starts at: --scene, else the lowest build index; empty when no
// scene is registered.
std::string startScene(const Options& options);

// The object tree of the active scene: objects, components and their values.
std::string describeScene(engine::Engine& engine);

}  // namespace app
