/*
 * Checks the scalar maths helpers against tables and worked numbers, with the stress on edges:
 * ties, NaN, infinities, signed zero, int limits and zero divisors. EXPECT_EQ demands the exact
 * value, while EXPECT_FLOAT_EQ allows four units in the last place for rounded results. The
 * smoothing tests hand in a velocity by reference; a call reads it and writes the new one, so
 * steps chain through that variable.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "platform/math/Mathf.h"

using engine::Mathf;

TEST(Mathf, Constants) {
    EXPECT_EQ(Mathf::PI, 3.14159274f);
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180.0f, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg, 57.2957795f);
    EXPECT_FLOAT_EQ(Mathf::Epsilon, 1.401298e-45f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);  // the smallest float there is
    EXPECT_TRUE(std::isinf(Mathf::Infinity) && Mathf::Infinity > 0.0f);
    EXPECT_TRUE(std::isinf(Mathf::NegativeInfinity) && Mathf::NegativeInfinity < 0.0f);
}

TEST(Mathf, RoundGoesHalfToEven) {
    struct Case {
        float in;
        float rounded;
    };
    const Case cases[] = {{0.5f, 0.0f},
                          {1.5f, 2.0f},
                          {2.5f, 2.0f},
                          {3.5f, 4.0f},
                          {-0.5f, -0.0f},
                          {-1.5f, -2.0f},
                          {-2.5f, -2.0f},
                          {2.4f, 2.0f},
                          {2.6f, 3.0f},
                          {-2.6f, -3.0f},
                          {4194304.5f, 4194304.0f},
                          {0.49999997f, 0.0f}};
    // The last two rows catch floor(x + 0.5): at 4194304.5 the sum is 4194305, and 0.49999997 +
    // 0.5 rounds up to 1 in float. EXPECT_EQ takes -0 and 0 as equal, so the sign of a zero result
    // is not checked.
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.rounded) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.rounded)) << c.in;
    }
    // 1e10 does not fit an int, so Round must not go through one.
    EXPECT_EQ(Mathf::Round(1e10f), 1e10f);
    EXPECT_TRUE(std::isnan(Mathf::Round(NAN)));
    EXPECT_EQ(Mathf::Round(Mathf::Infinity), Mathf::Infinity);
}

TEST(Mathf, IntConversionsFloorCeilAndSaturate) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(2.9f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.1f), 3);
    EXPECT_EQ(Mathf::Floor(-1.25f), -2.0f);
    EXPECT_EQ(Mathf::Ceil(-1.25f), -1.0f);
    // Out of the int range and NaN stay defined.
    EXPECT_EQ(Mathf::RoundToInt(3e9f), INT_MAX);
    // 3e9 lies beyond the int limits, and casting such a float to int is undefined in C++, so the
    // range has to be tested before the cast.
    EXPECT_EQ(Mathf::FloorToInt(-3e9f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(NAN), 0);
}

TEST(Mathf, SignAbsMinMax) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
    EXPECT_EQ(Mathf::Abs(-2.5f), 2.5f);
    // -0.0f == 0.0f holds, so the sign bit is what shows that the minus was removed.
    EXPECT_FALSE(std::signbit(Mathf::Abs(-0.0f)));
    EXPECT_EQ(Mathf::Abs(-7), 7);
    // 2147483648 has no int representation, so the value comes back negative; callers cannot count
    // on Abs(int) being >= 0.
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MIN);  // no overflow
    EXPECT_EQ(Mathf::Min(2.0f, -1.0f), -1.0f);
    EXPECT_EQ(Mathf::Max(2, 7), 7);
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 2.0f}), 3.0f);
    EXPECT_EQ(Mathf::Min({4, 9, -2}), -2);
    EXPECT_EQ(Mathf::Max({4, 9, -2}), 9);
    // An empty list yields 0 rather than reading a first element. The spelled-out type selects the
    // float or the int overload.
    EXPECT_EQ(Mathf::Min(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
}

TEST(Mathf, ClampAndInterpolation) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-5.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(7, 1, 5), 5);
    EXPECT_EQ(Mathf::Clamp(-7, 1, 5), 1);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);

    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 0.25f), 2.5f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // A falling range works too: (12 - 20) / (10 - 20) = 0.8. With equal ends the divisor would be
    // 0, so the result is fixed at 0.
    EXPECT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 12.0f), 0.8f);
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);

    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 3.0f), 10.0f);

    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 2.0f, 3.0f), 2.0f);
    EXPECT_EQ(Mathf::MoveTowards(5.0f, 0.0f, 3.0f), 2.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, -3.0f), -3.0f);  // negative delta moves away
}

TEST(Mathf, AnglesWrapTheShortWay) {
    struct Case {
        float current, target, delta;
    };
    const Case deltas[] = {{350.0f, 10.0f, 20.0f},  {10.0f, 350.0f, -20.0f}, {0.0f, 180.0f, 180.0f},
                           {0.0f, -180.0f, 180.0f}, {0.0f, 540.0f, 180.0f},  {1080.0f, 0.0f, 0.0f},
                           {-30.0f, 30.0f, 60.0f},  {90.0f, -90.0f, 180.0f}};
    // The deltas match a difference wrapped into 0..360 and reduced by 360 when above 180: 10 -
    // 350 = -340 becomes 20, and 350 - 10 = 340 becomes -20. Exactly half a turn stays positive,
    // so 0 to -180 also gives 180.
    for (const Case& c : deltas)
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta)
            << c.current << " -> " << c.target;

    // The result is the start plus a share of the short way and is not wrapped back: 350 + 20 *
    // 0.5 = 360. With t clamped to 1, the third case gives 10 - 20 = -10 rather than 350.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 0.25f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 2.0f), -10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);  // the target itself

    EXPECT_FLOAT_EQ(Mathf::Repeat(370.0f, 360.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-10.0f, 360.0f), 350.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(5.5f, 2.5f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.0f, 2.0f), 1.0f);
    // The wave has period 4 and peak 2: 3 is one past the peak and comes back to 1, and 5.5 wraps
    // to 1.5.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.5f, 2.0f), 1.5f);
}

TEST(Mathf, ApproximatelyUsesRelativeAndDenormalTolerance) {
    struct Case {
        float a, b;
        bool same;
    };
    const Case cases[] = {{1.0f, 1.0000001f, true},  {1.0f, 1.00001f, false},
                          {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2.0f, false},
                          {0.0f, 1e-45f, true},      {0.0f, 1e-40f, false},
                          {0.0f, 0.0f, true},        {-3.0f, 3.0f, false}};
    // The tolerance grows with the values: a gap of 0.5 passes at 1e6, while 1e-5 fails at 1.
    // Against 0 a relative margin vanishes, so an absolute floor is needed, enough for 1e-45 but
    // not for 1e-40.
    for (const Case& c : cases)
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.same) << c.a << " vs " << c.b;
}

TEST(Mathf, PowersOfTwo) {
    struct Case {
        int value;
        bool power;
        int next;
        int closest;
    };
    // Ties go to the larger power; 0 passes the bit test as it does in the engine.
    const Case cases[] = {{0, true, 0, 0},        {1, true, 1, 1},
                          {2, true, 2, 2},        {3, false, 4, 4},
                          {5, false, 8, 4},       {6, false, 8, 8},
                          {7, false, 8, 8},       {64, true, 64, 64},
                          {90, false, 128, 64},   {96, false, 128, 128},
                          {100, false, 128, 128}, {1025, false, 2048, 1024},
                          {-5, false, 0, 0},      {INT_MAX, false, 1 << 30, 1 << 30}};
    // 3, 6 and 96 are ties, such as 96 - 64 = 128 - 96; 90 is nearer to 64 (26 against 38). Above
    // INT_MAX the next power, 2^31, does not fit an int, so the result stops at 2^30, below the
    // input.
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.power) << c.value;
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
    }
}

TEST(Mathf, Transcendentals) {
    EXPECT_FLOAT_EQ(Mathf::Sin(Mathf::PI / 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Cos(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Tan(Mathf::PI / 4.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Atan2(1.0f, 1.0f) * Mathf::Rad2Deg, 45.0f);
    // Atan2 uses the signs of both arguments to find the quadrant; the quotient alone would give
    // -45.
    EXPECT_FLOAT_EQ(Mathf::Atan2(1.0f, -1.0f) * Mathf::Rad2Deg, 135.0f);
    EXPECT_FLOAT_EQ(Mathf::Asin(1.0f), Mathf::PI / 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Acos(-1.0f), Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::Atan(1.0f), Mathf::PI / 4.0f);
    EXPECT_EQ(Mathf::Sqrt(16.0f), 4.0f);
    EXPECT_TRUE(std::isnan(Mathf::Sqrt(-1.0f)));
    EXPECT_EQ(Mathf::Pow(2.0f, 10.0f), 1024.0f);
    EXPECT_FLOAT_EQ(Mathf::Exp(1.0f), 2.71828183f);
    EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Log10(1000.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Log(Mathf::Exp(2.0f)), 2.0f);
}

TEST(Mathf, SinCosGivesTheBitsOfSinAndCos) {
    // Rotations keep these bits: every float from -8 to 8 a few hundred apart (every half
    // turn of a rotation curve lies there), random bit patterns and the special values.
    auto same = [](float radians) {
        // 2 is outside the range of sine and cosine, so an output left unwritten cannot match.
        float s = 2.0f, c = 2.0f;
        Mathf::SinCos(radians, s, c);
        const float sin = Mathf::Sin(radians), cos = Mathf::Cos(radians);
        // Bytes are compared because == would accept -0 for 0 and reject a NaN against an
        // identical NaN.
        return std::memcmp(&s, &sin, sizeof s) == 0 && std::memcmp(&c, &cos, sizeof c) == 0;
    };
    long long differ = 0;
    uint32_t top = 0;
    const float eight = 8.0f;
    std::memcpy(&top, &eight, sizeof top);
    // The bit patterns of non-negative floats rise with their value, so counting from 0 to the
    // pattern of 8 walks that range: about 4.3 million values, each also negated. The odd step
    // varies the low mantissa bits.
    for (uint32_t u = 0; u <= top; u += 251) {
        float f = 0.0f;
        std::memcpy(&f, &u, sizeof f);
        differ += !same(f) + !same(-f);
    }
    // The fixed seed repeats the same patterns on each run; the random top bit covers both signs.
    std::mt19937 bitsOf(22);
    for (int i = 0; i < 200000; ++i) {
        const uint32_t u = bitsOf();
        float f = 0.0f;
        std::memcpy(&f, &u, sizeof f);
        differ += !same(f);
    }
    EXPECT_EQ(differ, 0);
    for (float f : {0.0f, -0.0f, Mathf::PI, 1e30f, Mathf::Infinity, Mathf::NegativeInfinity,
                    std::nanf("")})
        EXPECT_TRUE(same(f)) << f;
    float s = 0.0f, c = 0.0f;
    // The loops prove agreement with Sin and Cos; this ties the values to known numbers.
    Mathf::SinCos(Mathf::PI / 6.0f, s, c);
    EXPECT_FLOAT_EQ(s, 0.5f);
    EXPECT_FLOAT_EQ(c, 0.8660254f);
}

// Worked numbers from the formula, step by step in single precision. First step from 0 to 10
// with smoothTime 0.3 and dt 0.02: omega = 2/0.3 = 6.6666665, x = 0.13333333,
// exp = 1/(1 + x + 0.48x^2 + 0.235x^3) = 0.875330, change = -10, temp = (0 - 66.67) * 0.02 =
// -1.3333334, velocity = (0 + 6.6667 * 1.3333) * exp = 7.780728,
// output = 10 + (-10 - 1.3333) * exp = 0.0795717.
TEST(MathfSmoothDamp, FollowsTheCriticallyDampedFormula) {
    struct Step {
        float output, velocity;
    };
    const Step steps[] = {{0.07957172f, 7.780728f},
                          {0.29472446f, 13.621438f},
                          {0.61041546f, 17.884920f},
                          {0.99823475f, 20.873657f}};
    float current = 0.0f;
    float velocity = 0.0f;
    for (const Step& s : steps) {
        // Both results feed the next step. In the second, change = -9.920428, temp = (7.780728 -
        // 66.13619) * 0.02 = -1.167109 and output = 10 - 11.087537 * 0.875332 = 0.294725.
        current = Mathf::SmoothDamp(current, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        EXPECT_FLOAT_EQ(current, s.output);
        EXPECT_FLOAT_EQ(velocity, s.velocity);
    }
}

TEST(MathfSmoothDamp, ClampsTheChangeByMaxSpeed) {
    // maxChange = 5 * 0.3 = 1.5: the step aims at 1.5 instead of 10.
    float velocity = 0.0f;
    float output = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 0.3f, 5.0f, 0.02f);
    EXPECT_FLOAT_EQ(output, 0.011935711f);
    EXPECT_FLOAT_EQ(velocity, 1.1671091f);
}

TEST(MathfSmoothDamp, NeverOvershootsTheTarget) {
    struct Case {
        float current, target, velocity;
    };
    // A fast approach from below and from above: the formula would pass the target.
    const Case cases[] = {{9.99f, 10.0f, 20.0f}, {10.01f, 10.0f, -20.0f}};
    for (const Case& c : cases) {
        float velocity = c.velocity;
        EXPECT_EQ(Mathf::SmoothDamp(c.current, c.target, velocity, 0.3f, Mathf::Infinity, 0.02f),
                  c.target);
        EXPECT_EQ(velocity, 0.0f);
    }
    // At the target the clamp fires only for a move downwards, as in the engine.
    float down = -5.0f;
    EXPECT_EQ(Mathf::SmoothDamp(10.0f, 10.0f, down, 0.3f, Mathf::Infinity, 0.02f), 10.0f);
    EXPECT_EQ(down, 0.0f);
    float up = 5.0f;
    // An upward speed at the target is let through: 10 + 5 * 0.02 * 0.875332 = 10.087533, with the
    // velocity already reduced.
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(10.0f, 10.0f, up, 0.3f, Mathf::Infinity, 0.02f), 10.087533f);
    EXPECT_FLOAT_EQ(up, 3.7931051f);
}

TEST(MathfSmoothDamp, ZeroDeltaTimeHoldsStillWithoutNaN) {
    float velocity = 2.0f;
    // With dt 0 the decay factor is 1, so target + change gives back the current value.
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_EQ(velocity, 2.0f);
    // Here the overshoot clamp fires, which would compute 0/0.
    float atTarget = 5.0f;
    EXPECT_EQ(Mathf::SmoothDamp(10.0f, 10.0f, atTarget, 0.3f, Mathf::Infinity, 0.0f), 10.0f);
    EXPECT_EQ(atTarget, 0.0f);
}

TEST(MathfSmoothDamp, TinySmoothTimeIsFloored) {
    float velocity = 0.0f;
    // A smoothTime of 0 would divide by zero in 2 / smoothTime. The expected numbers follow from a
    // floor of 0.0001: omega = 20000, x = 400, exp = 6.615e-8 and output = 10 - 4010 * 6.615e-8 =
    // 9.999735.
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(0.0f, 10.0f, velocity, 0.0f, Mathf::Infinity, 0.02f),
                    9.999735f);
    EXPECT_FLOAT_EQ(velocity, 5.2919846f);
}

TEST(MathfSmoothDamp, AngleTakesTheShortWay) {
    // 350 -> 10 damps towards 370, 20 degrees away.
    float velocity = 0.0f;
    // Twice the distance of the 0 to 10 case, so twice its first step: 2 * 0.0795717 = 0.159143
    // for the move and 2 * 7.780728 = 15.561456 for the velocity.
    EXPECT_FLOAT_EQ(Mathf::SmoothDampAngle(350.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f),
                    350.15915f);
    EXPECT_FLOAT_EQ(velocity, 15.561456f);
}
