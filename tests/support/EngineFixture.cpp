/*
 * Gives each test its own engine, built in SetUp from a fixed seed and destroyed in TearDown, and
 * one process-wide call list that SetUp empties.
 */
#include "tests/support/EngineFixture.h"

namespace testing_support {

std::vector<std::string>& calls() {
    static std::vector<std::string> list;
    return list;
}

void EngineTest::SetUp() {
    calls().clear();
    engine::EngineConfig config;
    config.seed = 12345;
    engine_ = std::make_unique<engine::Engine>(config);
}

// The engine is destroyed here, while the fixture's log capture still exists.
void EngineTest::TearDown() { engine_.reset(); }

void EngineTest::load(const engine::SceneBuilder& build, std::string name) {
    engine_->loadSceneNow(std::move(name), build);
}

std::string EngineTest::errors() const {
    std::string out;
    for (auto& line : log.lines(engine::LogLevel::Error)) out += line + "\n";
    return out;
}

}  // namespace testing_support
