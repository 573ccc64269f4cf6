/*
 * Checks RandomGenerator in three ways: exact outputs for fixed seeds, the bounds of the integer
 * and float ranges, and the spread of the geometric draws. Generators are built from literal
 * seeds, so a run repeats the same numbers and the statistical checks do not vary from run to run.
 * Where a test needs an extreme output, it writes the four state words through setState instead of
 * searching for a seed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/math/Random.h"

using engine::Quaternion;
using engine::RandomGenerator;
using engine::Vector2;
using engine::Vector3;

TEST(Random, SequenceIsPinnedAcrossBuilds) {
    // xorshift128 from seed 12345: the state words from the seeding recurrence, then outputs.
    RandomGenerator rng(12345);
    // Read before the first draw, because drawing moves the state words on.
    RandomGenerator::State s = rng.state();
    EXPECT_EQ(s.x, 12345u);
    EXPECT_EQ(s.y, 2003863422u);
    EXPECT_EQ(s.z, 878305975u);
    EXPECT_EQ(s.w, 684417332u);
    const uint32_t expected[] = {0x294b1decu, 0xdaf324ccu, 0x2144297fu, 0x52f52ea2u, 0x2320fd6du};
    for (uint32_t e : expected) EXPECT_EQ(rng.NextUInt(), e);

    RandomGenerator seven(7);
    for (int e : {50, 80, 49, 64, 24}) EXPECT_EQ(seven.Range(0, 100), e);
    seven.SetSeed(7);
    for (float e : {0.3603324f, 0.05600632f, 0.42323285f}) EXPECT_FLOAT_EQ(seven.value(), e);

    RandomGenerator zero(0);  // seed 0 is a valid state too
    EXPECT_EQ(zero.NextUInt(), 0x714ac516u);
}

TEST(Random, SameSeedReplaysAndStateRestores) {
    RandomGenerator a(99);
    RandomGenerator b(99);
    RandomGenerator c(100);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint32_t va = a.NextUInt();
        EXPECT_EQ(va, b.NextUInt());
        // The |= does not short-circuit, so c draws on each pass and stays in step with a and b.
        differs |= va != c.NextUInt();
    }
    EXPECT_TRUE(differs);

    for (int i = 0; i < 10; ++i) a.Range(0, 10);
    RandomGenerator::State saved = a.state();
    std::vector<float> first;
    for (int i = 0; i < 20; ++i) first.push_back(a.Range(-5.0f, 5.0f));
    a.setState(saved);
    for (float v : first) EXPECT_EQ(a.Range(-5.0f, 5.0f), v);

    a.SetSeed(99);
    b.SetSeed(99);
    EXPECT_EQ(a.state(), b.state());
    // A value-initialised State is refused with an exception. Xorshift can never leave an all-zero
    // state.
    EXPECT_THROW(a.setState(RandomGenerator::State{}), std::invalid_argument);
}

TEST(Random, IntegerRangeExcludesTheMaximum) {
    struct Case {
        int min, max;
        int low, high;  // smallest and largest value expected
    };
    // Reversed bounds {10, 5} draw from 5 to 9, so the larger bound stays the excluded one.
    const Case cases[] = {{0, 10, 0, 9}, {-3, 3, -3, 2}, {5, 6, 5, 5}, {10, 5, 5, 9}};
    for (const Case& c : cases) {
        RandomGenerator rng(42);
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            int v = rng.Range(c.min, c.max);
            ASSERT_GE(v, c.low) << c.min << ".." << c.max;
            ASSERT_LE(v, c.high) << c.min << ".." << c.max;
            seen.insert(v);
        }
        // The bounds alone would pass if a value never came up; the count shows that each one did,
        // for example 9 - 0 + 1 = 10 values for {0, 10}.
        EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1) << c.min << ".." << c.max;
    }
    RandomGenerator rng(1);
    EXPECT_EQ(rng.Range(4, 4), 4);
    for (int i = 0; i < 1000; ++i) {
        // The width is 4294967295 here, more than a signed int can hold.
        int v = rng.Range(INT_MIN, INT_MAX);
        ASSERT_NE(v, INT_MAX);
    }
}

TEST(Random, FloatRangeIncludesBothEnds) {
    RandomGenerator rng(3);
    // Near 1000 a float step is 2^-14, so over many draws both ends come within a step.
    float lowest = 2000.0f;
    float highest = 0.0f;
    // The interval holds 2^14 = 16384 float steps, so 200000 draws give about 12 for each step.
    for (int i = 0; i < 200000; ++i) {
        float v = rng.Range(1000.0f, 1001.0f);
        ASSERT_GE(v, 1000.0f);
        ASSERT_LE(v, 1001.0f);
        lowest = std::fmin(lowest, v);
        highest = std::fmax(highest, v);
    }
    EXPECT_LE(lowest, std::nextafter(1000.0f, 2000.0f));
    EXPECT_GE(highest, std::nextafter(1001.0f, 0.0f));

    // The extreme raw outputs land exactly on the ends. With x = 0 the next output is
    // w ^ (w >> 19): 0 for w = 0, all ones for w = 0xFFFFE000.
    rng.setState({0, 1, 2, 0});
    EXPECT_EQ(rng.Range(0.1f, 0.7f), 0.1f);
    rng.setState({0, 1, 2, 0xFFFFE000u});
    EXPECT_EQ(rng.Range(0.1f, 0.7f), 0.7f);
    rng.setState({0, 1, 2, 0xFFFFE000u});
    EXPECT_EQ(rng.value(), 1.0f);
    rng.setState({0, 1, 2, 0xFFFFE000u});
    // The width, 4e38, is above the largest float, about 3.4e38, so max - min cannot be formed in
    // float.
    EXPECT_EQ(rng.Range(-1e38f, 3e38f), 3e38f);  // no overflow in between
    rng.setState({0, 1, 2, 0});
    EXPECT_EQ(rng.Range(5.0f, 2.0f), 5.0f);  // reversed: still within [2, 5]

    for (int i = 0; i < 1000; ++i) {
        float v = rng.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(Random, MixedArgumentsPickTheFloatRange) {
    RandomGenerator rng(8);
    bool fractional = false;
    for (int i = 0; i < 100; ++i) {
        float v = rng.Range(0, 1.5f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.5f);
        // An integer range would yield whole numbers only, so one fractional value proves which
        // overload ran.
        fractional |= v != std::floor(v);
    }
    EXPECT_TRUE(fractional);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(rng.Range(0, 1), 0);  // two ints: integer range
}

TEST(Random, GeometricDraws) {
    RandomGenerator rng(5);
    int octants[8] = {};
    float largest = 0.0f;
    for (int i = 0; i < 8000; ++i) {
        Vector3 p = rng.insideUnitSphere();
        ASSERT_LE(p.sqrMagnitude(), 1.0f);
        largest = std::fmax(largest, p.magnitude());
        // Each positive coordinate sets one bit of the index: x and z positive with y negative
        // gives 1 + 0 + 4 = 5.
        octants[(p.x > 0) + 2 * (p.y > 0) + 4 * (p.z > 0)]++;
    }
    // About 3% of the volume lies beyond radius 0.99, some 240 of the 8000 points.
    EXPECT_GT(largest, 0.99f);
    for (int n : octants) EXPECT_GT(n, 800);  // about 1000 each

    for (int i = 0; i < 2000; ++i) {
        Vector2 c = rng.insideUnitCircle();
        ASSERT_LE(c.sqrMagnitude(), 1.0f);
        Vector3 s = rng.onUnitSphere();
        ASSERT_NEAR(s.magnitude(), 1.0f, 1e-6f);
        Quaternion q = rng.rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
    }
    // Rotations spread: forward ends up on both sides of every axis.
    int positive[3] = {};
    for (int i = 0; i < 1000; ++i) {
        Vector3 f = rng.rotation() * Vector3::forward;
        positive[0] += f.x > 0;
        positive[1] += f.y > 0;
        positive[2] += f.z > 0;
    }
    // The standard deviation of each count is about 16, so a margin of 100 is some six of them.
    for (int n : positive) EXPECT_NEAR(n, 500, 100);
}
