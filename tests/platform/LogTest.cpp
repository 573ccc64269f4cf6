/*
 * Log lines reach each live LogCapture, nested ones included, so the inner capture's two entries
 * also count in the outer one, while a line logged before it began stays invisible to it.
 */
#include <gtest/gtest.h>

#include "platform/base/Log.h"

using namespace engine;

TEST(Log, CaptureSeesLevelsAndNests) {
    LogCapture outer;
    Log::Info("hello");
    {
        LogCapture inner;
        Log::Warning("careful");
        Log::Error("broken \xe4\xbd\xa0");
        EXPECT_EQ(inner.entries().size(), 2u);
        EXPECT_TRUE(inner.contains(LogLevel::Error, "broken"));
        EXPECT_FALSE(inner.contains("hello"));
    }
    EXPECT_EQ(outer.count(LogLevel::Info), 1u);
    EXPECT_EQ(outer.count(LogLevel::Warning), 1u);
    EXPECT_EQ(outer.lines(LogLevel::Error), std::vector<std::string>{"broken \xe4\xbd\xa0"});
}
