/*
 * Checks curve evaluation and colour arithmetic against values worked out by hand. The curve tests
 * build key lists, evaluate them at chosen times and then edit the keys, so that anything a curve
 * works out from its keys must follow each edit. Where the sign of zero or exact agreement matters
 * they compare bits, because ordinary float equality treats -0 and +0 as equal. The colour tests
 * cover float channels, which may leave 0..1, and byte channels, which saturate and have different
 * rounding rules for conversion and for interpolation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "tests/platform/MathTestSupport.h"

using namespace engine;

TEST(AnimationCurve, EmptyAndSingleKey) {
    AnimationCurve empty;
    EXPECT_EQ(empty.Evaluate(0.5f), 0.0f);
    EXPECT_EQ(empty.length(), 0);
    // The slopes of 5 must have no effect, since there is no second key to run towards. Extending
    // the slope would give 12 at t = 3 instead of 7.
    AnimationCurve one{Keyframe(2.0f, 7.0f, 5.0f, 5.0f)};
    for (float t : {-10.0f, 2.0f, 3.0f, 100.0f}) EXPECT_EQ(one.Evaluate(t), 7.0f) << t;
}

TEST(AnimationCurve, FactoriesAndConstantExtrapolation) {
    struct Case {
        float t, linear, easeInOut;
    };
    // Linear(0, 0, 2, 10) and EaseInOut(0, 0, 2, 10): 10 * (3u^2 - 2u^3) with u = t / 2.
    const Case cases[] = {{-1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f},    {0.5f, 2.5f, 1.5625f},
                          {1.0f, 5.0f, 5.0f},  {1.5f, 7.5f, 8.4375f}, {2.0f, 10.0f, 10.0f},
                          {3.0f, 10.0f, 10.0f}};
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 10);
    // Times before the first key and after the last give the end values: -1 reads as 0 and 3 reads
    // as 10. At t = 0.5, u is 0.25, so the eased value is 10 * (0.1875 - 0.03125) = 1.5625.
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(linear.Evaluate(c.t), c.linear) << c.t;
        EXPECT_FLOAT_EQ(ease.Evaluate(c.t), c.easeInOut) << c.t;
    }
    // The slope is in value per unit of time, (10 - 0) / (2 - 0) = 5, and is stored on the two
    // tangents that face each other.
    EXPECT_EQ(linear[0].outTangent, 5.0f);
    EXPECT_EQ(linear[1].inTangent, 5.0f);

    AnimationCurve constant = AnimationCurve::Constant(0, 2, 7);
    for (float t : {-1.0f, 0.0f, 1.3f, 2.0f, 9.0f}) EXPECT_EQ(constant.Evaluate(t), 7.0f);
    // Equal start and end times would make an interval of length zero, so the factories keep one
    // key. It carries the start value: 3 here, not 9.
    EXPECT_EQ(AnimationCurve::Linear(1, 3, 1, 9).length(), 1);
    EXPECT_EQ(AnimationCurve::EaseInOut(1, 3, 1, 9).Evaluate(1), 3.0f);
}

TEST(AnimationCurve, TangentsAreScaledByTheKeyInterval) {
    // Slope 2 leaving the first key over an interval of 2: the Hermite tangent is 4, so at the
    // middle (u = 0.5, basis u^3 - 2u^2 + u = 0.125) the value is 0.5, not 0.25.
    AnimationCurve curve{Keyframe(0, 0, 0, 2), Keyframe(2, 0, 0, 0)};
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 0.5f);
    // Arriving slope -3 at the second key of a 0.5 interval: tangent -1.5, basis u^3 - u^2.
    AnimationCurve arriving{Keyframe(0, 1, 0, 0), Keyframe(0.5f, 1, -3, 0)};
    // At u = 0.5 the basis is 0.125 - 0.25 = -0.125, so the curve reads 1.1875. Using the slope of
    // -3 unscaled would read 1.375.
    EXPECT_FLOAT_EQ(arriving.Evaluate(0.25f), 1.0f + (-0.125f) * -1.5f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheLeftValue) {
    // The first segment steps because of its left key's out-tangent, the second because of its
    // right key's in-tangent. An infinite slope put through the Hermite formula would not give a
    // finite value, so such a segment holds its left value until the next key's exact time.
    AnimationCurve step{Keyframe(0, 1, 0, Mathf::Infinity), Keyframe(1, 5, 0, 0),
                        Keyframe(2, 9, Mathf::Infinity, 0)};
    EXPECT_EQ(step.Evaluate(0.0f), 1.0f);
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(step.Evaluate(1.5f), 5.0f);  // the right key's in-tangent makes a step too
    EXPECT_EQ(step.Evaluate(2.0f), 9.0f);
}

TEST(AnimationCurve, KeysStaySortedByTime) {
    // The keys are handed over in descending time order, so the constructor has to sort them.
    AnimationCurve curve{Keyframe(2, 20), Keyframe(0, 0)};
    EXPECT_EQ(curve[0].time, 0.0f);
    // AddKey returns the index where the key landed, which depends on the keys present at that
    // moment: time 1 goes between 0 and 2, -1 goes to the front, and 3 goes to the end as index 4.
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(Keyframe(-1, -10)), 0);
    EXPECT_EQ(curve.AddKey(3, 30), 4);
    EXPECT_EQ(curve.AddKey(1, 99), -1);  // a key already sits there
    ASSERT_EQ(curve.length(), 5);
    // Each accepted key has a value of ten times its time, so this one loop checks the order and
    // the pairing of times with values. It also shows that the refused key did not replace 10 with
    // 99.
    for (int i = 0; i < curve.length(); ++i) EXPECT_EQ(curve[i].value, 10.0f * curve[i].time);
    EXPECT_EQ(curve.Evaluate(1.0f), 10.0f);

    curve.RemoveKey(0);
    EXPECT_EQ(curve[0].time, 0.0f);
    // Four keys remain after the removal, so index 4 is the first one past the end.
    EXPECT_THROW(curve.RemoveKey(4), std::out_of_range);
    EXPECT_THROW(curve[-1], std::out_of_range);
}

TEST(AnimationCurve, AnyOrderOfTimesGivesTheSameValues) {
    // Linear through (0, 0), (1, 10), (2, 30), (4, 30), (5, 0): hand values at each time.
    std::vector<Keyframe> keys = {Keyframe(0, 0, 0, 10), Keyframe(1, 10, 10, 20),
                                  Keyframe(2, 30, 20, 0), Keyframe(4, 30, 0, -30),
                                  Keyframe(5, 0, -30, 0)};
    AnimationCurve curve(keys);
    struct Case {
        float t, value;
    };
    const Case forward[] = {{0.5f, 5},  {0.75f, 7.5f}, {1.0f, 10}, {1.5f, 20}, {2.0f, 30},
                            {3.0f, 30}, {4.0f, 30},    {4.5f, 15}, {5.0f, 0},  {6.0f, 0}};
    // A working copy, because the passes rearrange it while the table keeps its order for the
    // indices used below.
    std::vector<Case> order(std::begin(forward), std::end(forward));
    // The result must depend on the time alone, not on which segment an earlier call used. The
    // order is changed after a pass has been checked, so pass 0 runs forward, pass 1 backward and
    // pass 2 in the mixed order, which also asks for one time twice running.
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass == 0 ? "forward" : pass == 1 ? "backward" : "jumping about");
        for (const Case& c : order) EXPECT_NEAR(curve.Evaluate(c.t), c.value, 1e-5f) << c.t;
        if (pass == 0) std::reverse(order.begin(), order.end());
        if (pass == 1)
            order = {forward[8], forward[0], forward[5], forward[1], forward[9],
                     forward[3], forward[3], forward[7], forward[2], forward[4]};
    }
    // Keys added and removed after evaluations: the new segments count.
    EXPECT_NEAR(curve.Evaluate(4.5f), 15, 1e-5f);
    // Removing (5, 0) makes (4, 30) the last key, so 4.5 changes from the middle of a falling
    // segment to the constant part after the end.
    curve.RemoveKey(4);
    EXPECT_EQ(curve.Evaluate(4.5f), 30.0f) << "after the last key";
    // The new key splits the flat stretch between times 2 and 4, where 2.5 would have read 30
    // before.
    curve.AddKey(Keyframe(3, 0, 0, 0));
    EXPECT_NEAR(curve.Evaluate(2.5f), 15, 1e-5f) << "Hermite from (2, 30) out 0 to (3, 0) in 0";
}

TEST(AnimationCurve, ZeroCurvesGivePositiveZeroAndOthersTheirKeys) {
    // Keys all +0 with flat or step slopes give +0 at every time (the sign bit too); a -0 key,
    // a sloped key or a key added later makes the keys count again.
    const float inf = Mathf::Infinity, nan = std::nanf("");
    struct Case {
        const char* name;
        std::vector<Keyframe> keys;
        bool zero;
    };
    // The zero state needs more than zero values: in the sloped case both keys are 0, yet the
    // curve rises between them. There is no tolerance either, so a value of 1e-30 is enough to
    // lose it.
    const Case cases[] = {
        {"empty", {}, true},
        {"flat", {Keyframe(0, 0), Keyframe(0.4f, 0), Keyframe(1, 0)}, true},
        {"steps", {Keyframe(0, 0, 0, inf), Keyframe(0.5f, 0, -inf, nan), Keyframe(1, 0)}, true},
        {"negative zero slopes", {Keyframe(0, 0, -0.0f, -0.0f), Keyframe(1, 0, -0.0f, 0)}, true},
        {"negative zero key", {Keyframe(0, 0), Keyframe(1, -0.0f)}, false},
        {"sloped", {Keyframe(0, 0, 0, 1), Keyframe(1, 0)}, false},
        {"tiny value", {Keyframe(0, 0), Keyframe(1, 1e-30f)}, false},
    };
    const float times[] = {-1.0f, 0.0f, 1e-30f, 0.25f, 0.4f, 0.5f, 0.999f, 1.0f, 7.0f, nan};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationCurve curve(c.keys);
        EXPECT_EQ(curve.isZero(), c.zero);
        if (!c.zero) continue;
        // The bits are compared because -0 would pass a float comparison with 0. The NaN time has
        // to give +0 as well.
        for (float t : times) EXPECT_EQ(std::bit_cast<uint32_t>(curve.Evaluate(t)), 0u) << t;
    }
    // Slope 2 leaving the first key, flat arrival: 2 * (u^3 - 2u^2 + u) at u = 0.5.
    AnimationCurve sloped{Keyframe(0, 0, 0, 2), Keyframe(1, 0, 0, 0)};
    EXPECT_FLOAT_EQ(sloped.Evaluate(0.5f), 0.25f);

    AnimationCurve edited{Keyframe(0, 0), Keyframe(1, 0)};
    ASSERT_TRUE(edited.isZero());
    // The key goes between the two existing ones, so this also checks that one added value in the
    // middle ends the zero state.
    ASSERT_EQ(edited.AddKey(0.5f, 4.0f), 1);
    EXPECT_FALSE(edited.isZero());
    EXPECT_EQ(edited.Evaluate(0.5f), 4.0f);
    // (0, 0) to (0.5, 4), flat ends: 4 * (3u^2 - 2u^3) at u = 0.5 is 2.
    EXPECT_FLOAT_EQ(edited.Evaluate(0.25f), 2.0f);
    // Taking out the only non-zero key brings the zero state back, so it has to be worked out from
    // the current keys and not merely cleared once.
    edited.RemoveKey(1);
    EXPECT_TRUE(edited.isZero());
    EXPECT_EQ(std::bit_cast<uint32_t>(edited.Evaluate(0.5f)), 0u);
}

TEST(AnimationCurve, AxesSharingKeyTimesEvaluateAsEachAlone) {
    // A vector's axes keyed at the same times: x linear 0 -> 10 -> 30, y stepping 1, 5, 9
    // (held before the next key), z all zero; asked together and each alone.
    const float inf = Mathf::Infinity;
    const AnimationCurve axes[3] = {
        AnimationCurve{Keyframe(0, 0, 0, 10), Keyframe(1, 10, 10, 20), Keyframe(2, 30, 20, 0)},
        AnimationCurve{Keyframe(0, 1, 0, inf), Keyframe(1, 5, 0, inf), Keyframe(2, 9, 0, 0)},
        AnimationCurve{Keyframe(0, 0), Keyframe(1, 0), Keyframe(2, 0)}};
    ASSERT_TRUE(AnimationCurve::SameTimes(axes));
    struct Case {
        float t, x, y;
    };
    const Case cases[] = {{-1, 0, 1}, {0, 0, 1}, {0.5f, 5, 1}, {1, 10, 5},
                          {1.5f, 20, 5}, {2, 30, 9}, {3, 30, 9}};
    for (const Case& c : cases) {
        // No axis expects -1, so an output that is left unwritten fails the checks below.
        float out[3] = {-1, -1, -1};
        AnimationCurve::EvaluateAxes(axes, c.t, out);
        EXPECT_NEAR(out[0], c.x, 1e-5f) << c.t;
        EXPECT_EQ(out[1], c.y) << c.t;
        EXPECT_EQ(std::bit_cast<uint32_t>(out[2]), 0u) << c.t;
    }
    // Bit for bit what each curve gives alone, forwards, backwards and at odd times.
    std::vector<float> times = {std::nanf(""), -0.0f, 1e-30f, 0.999999f, 1.0000001f, inf};
    // The rising sweep runs from about -0.1 to 2.68 and the falling one starts near 2.37 with
    // larger steps. Both pass beyond the keys at 0 and 2, so the constant ends are covered in each
    // direction.
    for (int i = -10; i <= 260; ++i) times.push_back(static_cast<float>(i) * 0.0103f);
    for (int i = 260; i >= -10; i -= 7) times.push_back(static_cast<float>(i) * 0.0091f);
    int differ = 0;
    for (float t : times) {
        float out[3];
        AnimationCurve::EvaluateAxes(axes, t, out);
        for (int a = 0; a < 3; ++a) {
            const float alone = axes[a].Evaluate(t);
            // Comparing bytes tells -0 from +0 and lets identical NaNs match, neither of which ==
            // would do. Differences are counted so that a mismatch gives one failure instead of
            // hundreds.
            differ += std::memcmp(&alone, &out[a], sizeof alone) != 0;
        }
    }
    EXPECT_EQ(differ, 0);

    const AnimationCurve shifted[3] = {axes[0], AnimationCurve{Keyframe(0, 1), Keyframe(1.5f, 5)},
                                       axes[2]};
    EXPECT_FALSE(AnimationCurve::SameTimes(shifted));
    // A curve that is zero everywhere still has to have the same key times: one key against three
    // is not a match.
    const AnimationCurve fewer[3] = {axes[0], axes[1], AnimationCurve{Keyframe(0, 0)}};
    EXPECT_FALSE(AnimationCurve::SameTimes(fewer));
}

// Equal non-zero ids mean equal keys, but different ids don't prove that keys differ. Anything
// stored under an id can therefore be reused while the id matches, and an edit makes it stale.
TEST(AnimationCurve, KeysIdNamesOneSetOfKeys) {
    AnimationCurve curve{Keyframe(0, 1), Keyframe(1, 2)};
    const uint64_t first = curve.keysId();
    EXPECT_NE(first, 0u);
    AnimationCurve copy = curve;
    EXPECT_EQ(copy.keysId(), first) << "a copy holds the same keys";
    // Editing the copy gives the copy a new id and leaves the source's id and keys alone.
    copy.AddKey(0.5f, 3);
    EXPECT_NE(copy.keysId(), first);
    EXPECT_EQ(curve.keysId(), first);
    const uint64_t added = copy.keysId();
    // This removes the key just added at 0.5, so the key list equals the original one again, yet
    // the id is a third one.
    copy.RemoveKey(1);
    EXPECT_NE(copy.keysId(), added);
    EXPECT_NE(copy.keysId(), first) << "the same keys again, but made anew";

    AnimationCurve moved = std::move(curve);
    EXPECT_EQ(moved.keysId(), first);
    EXPECT_EQ(moved.Evaluate(1.0f), 2.0f);
    EXPECT_EQ(curve.keysId(), 0u);  // NOLINT(bugprone-use-after-move): left empty on purpose
    EXPECT_EQ(curve.length(), 0);
    EXPECT_EQ(curve.Evaluate(0.5f), 0.0f);
    // Move assignment drops the keys that copy held and takes over the id along with the new keys.
    copy = std::move(moved);
    EXPECT_EQ(copy.keysId(), first);
    EXPECT_EQ(copy.Evaluate(0.0f), 1.0f);
    EXPECT_EQ(AnimationCurve().keysId(), 0u);
}

TEST(Color, NamedColoursAndArithmetic) {
    EXPECT_EQ(Color::white, Color(1, 1, 1, 1));
    EXPECT_EQ(Color::black, Color(0, 0, 0, 1));
    EXPECT_EQ(Color::clear, Color(0, 0, 0, 0));
    EXPECT_EQ(Color::gray, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::red.r, 1.0f);
    EXPECT_EQ(Color::green.g, 1.0f);
    EXPECT_EQ(Color::blue.b, 1.0f);
    // The engine's yellow has a little less green and a touch of blue.
    EXPECT_FLOAT_EQ(Color::yellow.g, 0.92156863f);
    EXPECT_FLOAT_EQ(Color::yellow.b, 0.015686275f);
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f).a, 1.0f);

    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
    // Lerp limits the factor to 1, while LerpUnclamped below carries on past the end and gives
    // channels of 2.
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 4.0f), Color::white);
    EXPECT_EQ(Color::LerpUnclamped(Color::clear, Color::white, 2.0f), Color(2, 2, 2, 2));
    EXPECT_EQ(Color::red * Color::gray, Color(0.5f, 0, 0, 1));
    // A scalar multiplies alpha too, and addition sums alphas without a limit, so two opaque
    // colours add up to an alpha of 2.
    EXPECT_EQ(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::red + Color::green, Color(1, 1, 0, 2));
    EXPECT_EQ(Color(1, 1, 1, 1), Color(1, 1, 1, 1.000009f));  // approximate
    EXPECT_NE(Color(1, 1, 1, 1), Color(1, 1, 1, 0.99f));
    Color c = Color::white;
    c[3] = 0.0f;
    EXPECT_EQ(c, Color(1, 1, 1, 0));
    EXPECT_THROW(c[4], std::out_of_range);
}

TEST(Color, Color32RoundsAndTruncatesAsTheEngine) {
    // Channels are limited to 0..1 before scaling by 255, so 1.2 becomes 255 and -0.1 becomes 0
    // instead of wrapping round in a byte.
    Color32 bytes = Color(0.5f, 1.2f, -0.1f, 0.2f);
    EXPECT_EQ(bytes, Color32(128, 255, 0, 51));  // 127.5 rounds to even
    // Both halves go to the even neighbour: 1.5 up to 2 and 2.5 down to 2. A NaN channel becomes
    // 0.
    EXPECT_EQ(Color32(Color(1.5f / 255.0f, 2.5f / 255.0f, 0, NAN)), Color32(2, 2, 0, 0));
    Color back = Color32(255, 0, 51, 128);
    EXPECT_EQ(back, Color(1, 0, 0.2f, 128.0f / 255.0f));
    // Interpolation drops the fraction, unlike the conversion from Color: halfway to 255 is 127.5,
    // which gives 127 here but 128 above.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 100, 10), 0.5f),
              Color32(127, 127, 50, 5));
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 3.0f),
              Color32(255, 255, 255, 255));
    // The factor of 2 is kept but the bytes saturate: 10 + 240 * 2 = 490 becomes 255, and 10 - 10
    // * 2 = -10 becomes 0.
    EXPECT_EQ(Color32::LerpUnclamped(Color32(10, 10, 10, 10), Color32(250, 0, 0, 0), 2.0f),
              Color32(255, 0, 0, 0));
}
