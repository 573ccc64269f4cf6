#pragma once
// Shared test fixture: a fresh headless engine with a temporary data folder, a fixed
// seed and a captured log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/base/Log.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    engine::Engine& engine() { return *engine_; }
    void step(int frames = 1) { engine_->run(frames); }
    // Builds a scene from a function and loads it now.
    void load(const engine::SceneBuilder& build, std::string name = "Test");
    // Every error line logged so far, for a failure message.
    std::string errors() const;

    engine::LogCapture log;
    std::unique_ptr<engine::Engine> engine_;
};

// A recording of lifecycle calls: "object.callback" lines in call order.
std::vector<std::string>& calls();

}  // namespace testing_support
