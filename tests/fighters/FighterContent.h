#pragma once
// A temporary content folder for the fighter suites, and a fixture whose engine reads it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "tests/support/EngineFixture.h"

namespace fighter_tests {

class ContentFolder {
  public:
    ContentFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "mma-fighters-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        root_ = pattern;
    }
    ~ContentFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    // Writes Resources/<relative>.
    void write(const std::string& relative, const std::string& text) const {
        std::filesystem::path p = root_ / "Resources" / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // A folder manifest listing `entries` (file names or inline JSON objects as text).
    void manifest(const std::string& folder, std::initializer_list<std::string> entries) const {
        manifest(folder, std::vector<std::string>(entries));
    }
    void manifest(const std::string& folder, const std::vector<std::string>& entries) const {
        std::string text = "{\"entries\": [";
        for (size_t i = 0; i < entries.size(); ++i) {
            if (i) text += ", ";
            const std::string& e = entries[i];
            text += !e.empty() && e.front() == '{' ? e : "\"" + e + "\"";
        }
        write(folder + "/manifest.json", text + "]}");
    }
    // A fighter template "Fighters/<name>": a prefab with FighterStats {"Name": name, fields}.
    // `fields` is the rest of the JSON object's members, e.g. "\"Height\": 180".
    void fighter(const std::string& name, const std::string& fields,
                 const std::string& builder = {}) const {
        std::string stats = "\"Name\": \"" + name + "\"" + (fields.empty() ? "" : ", " + fields);
        std::string b = builder.empty() ? "" : "\"builder\": \"" + builder + "\", ";
        write(
            "Fighters/" + name + ".json",
            "{\"type\": \"Prefab\", " + b + "\"components\": {\"FighterStats\": {" + stats + "}}}");
    }
    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
};

// An engine over a content folder of the test's own; write the content before start().
class ContentTest : public testing_support::EngineTest {
  protected:
    void SetUp() override { testing_support::calls().clear(); }
    // Makes the engine; content written before this is what it reads.
    void start() {
        engine::EngineConfig config;
        config.seed = 12345;
        config.contentDir = content.root();
        engine_ = std::make_unique<engine::Engine>(config);
    }

    ContentFolder content;
};

}  // namespace fighter_tests
