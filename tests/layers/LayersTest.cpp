// Includes run one way: down the game's folders, and down the engine's modules. Every
// `#include "folder/..."` of a source is checked against the folders it may reach.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Reads the source tree as plain text and fails when an include points at a folder its own folder
// may not reach. includesUnder gathers the quoted includes, firstPart reduces each target to its
// leading folder, and the tests look that up in two tables: sets of allowed folders for the game,
// and positions in an ordered list for the engine. Offending lines are collected first and
// reported together, so one run shows them all. The build has to define MMA_SOURCE_DIR as the root
// of the tree.
const fs::path kRoot = MMA_SOURCE_DIR;

// The engine's modules, lowest first: a module may include itself and those before it.
const std::vector<std::string> kEngineModules = {"base",    "math",    "storage",
                                                 "core",    "web",     "device",
                                                 "animation", "physics", "render",
                                                 "ui"};

// What each game folder may include besides itself (the engine is below all of them).
const std::map<std::string, std::set<std::string>> kGameFolders = {
    {"framework", {}},
    {"fighters", {"framework"}},
    {"economy", {"framework", "fighters"}},
    {"fight", {"framework", "fighters"}},
    {"match", {"framework", "fighters", "economy", "fight"}},
    {"modes", {"framework", "fighters", "economy", "fight", "match"}},
    {"scenes", {"framework", "fighters", "economy", "fight", "match", "modes"}},
    {"app", {"framework", "fighters", "economy", "fight", "match", "modes", "scenes", "window"}},
    {"window", {"framework", "fighters", "economy", "fight", "match", "modes", "scenes", "app"}},
};

struct Include {
    fs::path file;
    int line;
    std::string target;  // "folder/rest.h"
};

// Walks the directory recursively and looks only at .h and .cpp files. A directory that does not
// exist gives an empty list, where the iterator would throw.
std::vector<Include> includesUnder(const fs::path& dir) {
    // Anchored at the line's start, so an include behind // does not match, while blanks around #
    // are allowed. Only the quoted form counts; angle-bracket includes are skipped. Static because
    // building a regex is costly and the function runs once per folder.
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> out;
    if (!fs::exists(dir)) return out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        auto ext = e.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(e.path());
        std::string text;
        int n = 0;
        while (std::getline(in, text)) {
            ++n;
            std::smatch m;
            // m[1] refers into text, which the next getline overwrites. Storing it in a
            // std::string field takes a copy in time.
            if (std::regex_search(text, m, kInclude)) out.push_back({e.path(), n, m[1]});
        }
    }
    return out;
}

// Without a slash, find returns npos and the whole string comes back: "web/WebRequest.h" gives
// "web", "Utility.h" gives itself.
std::string firstPart(const std::string& path) { return path.substr(0, path.find('/')); }

std::string where(const Include& inc) {
    return fs::relative(inc.file, kRoot).string() + ":" + std::to_string(inc.line) + " includes \"" +
           inc.target + "\"";
}

// The position in the list is the module's height: base is 0, core 3, ui 9. An unknown name gives
// -1, which callers must test before comparing ranks.
int engineRank(const std::string& module) {
    for (size_t i = 0; i < kEngineModules.size(); ++i)
        if (kEngineModules[i] == module) return static_cast<int>(i);
    return -1;
}

}  // namespace

TEST(Layers, GameFoldersIncludeOnlyWhatLiesBelowThem) {
    std::vector<std::string> upward;
    for (const auto& [folder, allowed] : kGameFolders) {
        for (const Include& inc : includesUnder(kRoot / folder)) {
            std::string target = firstPart(inc.target);
            if (target == folder || target == "platform") continue;
            // Only known game folders are judged. For a file in fight, "match/..." is known but
            // not in its set, so it is reported; a bare header name is no folder and passes.
            if (kGameFolders.count(target) && !allowed.count(target)) upward.push_back(where(inc));
            // "tests" is not a key of the table, so one include cannot be listed twice.
            if (target == "tests") upward.push_back(where(inc));
        }
    }
    // The lambda runs only when the expectation fails, so the message costs nothing on success.
    EXPECT_TRUE(upward.empty()) << [&] {
        std::string s = "includes that run upward:\n";
        for (const auto& u : upward) s += "  " + u + "\n";
        return s;
    }();
}

TEST(Layers, TheEngineIncludesNoGameAndItsModulesRunDownward) {
    std::vector<std::string> wrong;
    for (const Include& inc : includesUnder(kRoot / "platform")) {
        fs::path rel = fs::relative(inc.file, kRoot / "platform");
        // generic_string() gives forward slashes on every platform, which firstPart depends on. A
        // file lying directly in platform yields its own file name here, and so rank -1 below.
        std::string module = firstPart(rel.generic_string());
        std::string target = firstPart(inc.target);
        if (target != "platform") {
            if (kGameFolders.count(target) || target == "tests") wrong.push_back(where(inc));
            continue;
        }
        // Drops the leading "platform/", so "platform/render/Light.h" becomes "render/Light.h" and
        // its module is render.
        std::string rest = inc.target.substr(inc.target.find('/') + 1);
        std::string targetModule = firstPart(rest);
        int from = engineRank(module), to = engineRank(targetModule);
        // Equal ranks pass, as a module may include itself. physics (7) may include core (3), but
        // core including render (8) is reported. Unknown modules and headers placed directly under
        // platform are reported too.
        if (from < 0 || to < 0 || rest.find('/') == std::string::npos || to > from)
            wrong.push_back(where(inc));
    }
    EXPECT_TRUE(wrong.empty()) << [&] {
        std::string s = "engine includes out of order (modules, lowest first: base, math, "
                        "storage, core, web, device, animation, physics, render, ui):\n";
        for (const auto& w : wrong) s += "  " + w + "\n";
        return s;
    }();
}

TEST(Layers, EveryEngineSourceLivesInAModule) {
    std::vector<std::string> loose;
    // Looks at the top level only. The else belongs to the inner if, so files are listed by name,
    // and folders missing from the module list are listed with a slash.
    for (const auto& e : fs::directory_iterator(kRoot / "platform"))
        if (e.is_regular_file()) loose.push_back(e.path().filename().string());
        else if (engineRank(e.path().filename().string()) < 0)
            loose.push_back(e.path().filename().string() + "/");
    EXPECT_TRUE(loose.empty()) << "outside the module folders: " << ::testing::PrintToString(loose);
}
