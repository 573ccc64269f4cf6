#pragma once
// Framework tests: a fresh headless engine with the framework's root "Game Framework" built in a
// scene of its own (or a hand-made root for registry cases), and the captured log.
#include <gtest/gtest.h>

#include <string>

#include "framework/GameEntry.h"
#include "framework/GameFramework.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/support/EngineFixture.h"

namespace framework_test {

class FrameworkTest : public testing_support::EngineTest {
  protected:
    // Loads a scene holding only the framework's root, then runs its first frame (the
    // services' starts).
    void loadRoot() {
        load([] { Tarnwell::GameFramework::BuildRoot(); }, "FrameworkTest");
        step();
    }
    bool logged(engine::LogLevel level, const std::string& exact) const {
        for (const auto& line : log.lines(level))
            if (line == exact) return true;
        return false;
    }
    int countLines(const std::string& exact) const {
        int n = 0;
        for (const auto& e : log.entries())
            if (e.message == exact) ++n;
        return n;
    }
};

}  // namespace framework_test
