/*
 * Checks the conventions and edge cases of quaternions: the order and direction of Euler turns,
 * conversion back to angles, look and shortest-turn rotations, interpolation, and equality. Many
 * checks rotate known axes and compare where they land, which shows a wrong sign or order
 * directly. A quaternion and its negation describe one rotation but are unequal under ==, so
 * SameRotation is used where the sign is not part of the expectation. Tolerances differ from test
 * to test because near half turns and near identity float results lose precision.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "tests/platform/MathTestSupport.h"

using namespace engine;
using mathtest::Near;
using mathtest::SameRotation;

// A HalfTurn holds the sine and cosine of half an angle, so a caller can keep it for an axis and
// pass it to Euler again. The bytes are compared because quaternion equality has a tolerance and
// would hide small differences.
TEST(QuaternionEuler, KeptHalfTurnsGiveTheSameRotationBitForBit) {
    const Vector3 angles[] = {{0, 0, 0}, {0, 90, 0}, {30, -45, 170}, {359.9f, 0.001f, -720}};
    for (const Vector3& e : angles) {
        const Quaternion direct = Quaternion::Euler(e);
        const Quaternion kept =
            Quaternion::Euler(Quaternion::HalfTurn::Of(e.x), Quaternion::HalfTurn::Of(e.y),
                              Quaternion::HalfTurn::Of(e.z));
        EXPECT_EQ(std::memcmp(&direct, &kept, sizeof direct), 0) << e.x << " " << e.y << " " << e.z;
    }
    // Half of 90 degrees is 45, where sine and cosine are both the square root of 0.5.
    const Quaternion::HalfTurn quarter = Quaternion::HalfTurn::Of(90);
    EXPECT_FLOAT_EQ(quarter.sin, std::sqrt(0.5f));
    EXPECT_FLOAT_EQ(quarter.cos, std::sqrt(0.5f));
}

TEST(QuaternionEuler, TurnsTheWayTheEngineDoes) {
    struct Case {
        Vector3 euler, input, output;
    };
    // The rows with two angles settle the order. For {90, 90, 0}, pitch leaves right where it is
    // and yaw then takes it to back. With yaw first, right would go to back and pitch would lift
    // it to up.
    const Case cases[] = {
        // Yaw right, pitch down, roll left: clockwise looking down each axis.
        {{0, 90, 0}, Vector3::forward, Vector3::right},
        {{0, 90, 0}, Vector3::right, Vector3::back},
        {{90, 0, 0}, Vector3::forward, Vector3::down},
        {{90, 0, 0}, Vector3::up, Vector3::forward},
        {{0, 0, 90}, Vector3::right, Vector3::up},
        {{0, 0, 90}, Vector3::up, Vector3::left},
        {{0, 180, 0}, Vector3::forward, Vector3::back},
        {{0, -90, 0}, Vector3::forward, Vector3::left},
        // Z first, then X, then Y.
        {{90, 90, 0}, Vector3::right, Vector3::back},
        {{90, 90, 0}, Vector3::forward, Vector3::down},
        {{90, 0, 90}, Vector3::right, Vector3::forward},
        {{0, 90, 90}, Vector3::right, Vector3::up},
        {{0, 90, 90}, Vector3::up, Vector3::forward},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.output))
            << "Euler" << testing::PrintToString(c.euler) << " * "
            << testing::PrintToString(c.input);
    }
}

TEST(QuaternionEuler, ComponentsAndComposition) {
    // Reference values of the Y * X * Z product, computed in double.
    Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_NEAR(q.x, 0.12767944f, 1e-6f);
    EXPECT_NEAR(q.y, 0.14487813f, 1e-6f);
    EXPECT_NEAR(q.z, 0.23929834f, 1e-6f);
    EXPECT_NEAR(q.w, 0.95154852f, 1e-6f);
    // The product is read from right to left, so Z acts first and Y last.
    EXPECT_TRUE(SameRotation(q, Quaternion::Euler(0, 20, 0) * Quaternion::Euler(10, 0, 0) *
                                    Quaternion::Euler(0, 0, 30)));
    Quaternion yaw = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(yaw.y, 0.70710678f, 1e-6f);
    EXPECT_NEAR(yaw.w, 0.70710678f, 1e-6f);
    EXPECT_EQ(Quaternion::Euler(0, 0, 0), Quaternion::identity);
    // Half of 360 is 180 degrees, whose cosine is -1, so w comes out negative. That is the
    // identity rotation with the opposite sign, which == would reject.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(0, 360, 0), Quaternion::identity));
}

TEST(QuaternionEuler, AnglesComeBackNormalisedTo0To360) {
    struct Case {
        Vector3 in, out;
    };
    // At x = 90 roll and yaw turn about the same line, so {90, 30, 10} reads as a yaw of 30 - 10 =
    // 20 with no roll. At -90 they add up to 40, and x itself reads as 270.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{45, 180, -45}, {45, 180, 315}},
        {{30, 400, 10}, {30, 40, 10}},
        {{0, 359.99f, 0}, {0, 359.99f, 0}},
        // Past the pole the same rotation reads with x back in -90..90.
        {{100, 0, 0}, {80, 180, 180}},
        // Straight up or down only Y -+ Z is defined; it all goes into Y.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 10}, {90, 20, 0}},
        {{-90, 30, 10}, {270, 40, 0}},
    };
    for (const Case& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        EXPECT_TRUE(Near(e, c.out, 2e-3f)) << "Euler" << testing::PrintToString(c.in);
        // Converting the angles back shows that the rewritten ones, such as {80, 180, 180} for a
        // pitch of 100, still describe the input rotation.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in)));
    }
    // Near identity reads near 0, never near 360.
    Vector3 e = Quaternion::Euler(0, 360, 0).eulerAngles();
    EXPECT_NEAR(e.y, 0.0f, 1e-3f);
    // A tiny negative angle stays negative instead of becoming 359.999, unlike -10 above, which
    // reads as 350. Without this, noise around zero would make the reading jump by a full turn.
    EXPECT_NEAR(Quaternion::Euler(-0.001f, 0, 0).eulerAngles().x, -0.001f, 1e-4f);
}

TEST(QuaternionEuler, RoundTripsAcrossTheWholeRange) {
    // The pitch stops at 80 degrees either way, because at 90 yaw and roll can't be told apart and
    // beyond it the angles come back rewritten. Inside that range the three input angles are
    // recovered.
    for (float x = -80; x <= 80; x += 20)
        for (float y = 0; y < 360; y += 45)
            for (float z = 0; z < 360; z += 60) {
                Vector3 e = Quaternion::Euler(x, y, z).eulerAngles();
                // Only x starts out negative, and it comes back a full turn higher: -80 reads as
                // 280.
                Vector3 expected(x < 0 ? x + 360 : x, y, z);
                EXPECT_TRUE(Near(e, expected, 1e-3f)) << x << " " << y << " " << z;
            }
}

TEST(QuaternionLookRotation, LooksAlongForward) {
    EXPECT_TRUE(
        SameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::right) * Vector3::forward, Vector3::right));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward), Quaternion::identity);
    // The length of the viewing vector plays no part, only its direction.
    EXPECT_TRUE(
        SameRotation(Quaternion::LookRotation(Vector3(5, 0, 0)), Quaternion::Euler(0, 90, 0)));

    Quaternion back = Quaternion::LookRotation(Vector3::back);
    EXPECT_TRUE(Near(back * Vector3::forward, Vector3::back));
    // Up is kept, so turning to face back is a yaw of half a turn and not a flip over the top.
    EXPECT_TRUE(Near(back * Vector3::up, Vector3::up));

    // Up only tilts towards the given up: it stays perpendicular to forward.
    Vector3 diagonal(1, 1, 1);
    Quaternion q = Quaternion::LookRotation(diagonal);
    EXPECT_TRUE(Near(q * Vector3::forward, diagonal.normalized()));
    // The unit diagonal has a y of 1 / sqrt(3). The up axis perpendicular to it that leans most
    // towards world up therefore has a y of sqrt(1 - 1/3).
    EXPECT_NEAR(Vector3::Dot(q * Vector3::up, Vector3::up), std::sqrt(2.0f / 3.0f), 1e-5f);
    // A level right axis means that the view has no roll.
    EXPECT_NEAR((q * Vector3::right).y, 0.0f, 1e-6f);

    // A custom up rolls the view: up becomes right, right becomes down.
    Quaternion rolled = Quaternion::LookRotation(Vector3::forward, Vector3::right);
    EXPECT_TRUE(Near(rolled * Vector3::up, Vector3::right));
    EXPECT_TRUE(Near(rolled * Vector3::right, Vector3::down));
    EXPECT_TRUE(Near(rolled.eulerAngles(), Vector3(0, 0, 270), 1e-3f));
}

TEST(QuaternionLookRotation, ForwardParallelToUpTurnsTheShortestWay) {
    // With forward along up, the two vectors define no right axis. The result falls back to the
    // shortest turn from forward to the target, here a pitch of -90 degrees, which swings up round
    // to back.
    Quaternion lookUp = Quaternion::LookRotation(Vector3::up);
    EXPECT_TRUE(Near(lookUp * Vector3::forward, Vector3::up));
    EXPECT_TRUE(Near(lookUp * Vector3::up, Vector3::back));
    EXPECT_TRUE(Near(lookUp.eulerAngles(), Vector3(270, 0, 0), 1e-3f));

    Quaternion lookDown = Quaternion::LookRotation(Vector3::down);
    EXPECT_TRUE(Near(lookDown * Vector3::forward, Vector3::down));
    EXPECT_TRUE(Near(lookDown * Vector3::up, Vector3::forward));

    // A zero up vector has the same fallback.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right, Vector3::zero),
                             Quaternion::Euler(0, 90, 0)));
    // Parallel to a custom up, scaled.
    Quaternion q = Quaternion::LookRotation(Vector3(0, 0, -3), Vector3::back);
    // Forward to back is half a turn, and such a turn has many equally short axes. So only the
    // final direction and the unit length are checked, not where up ends.
    EXPECT_TRUE(Near(q * Vector3::forward, Vector3::back));
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
}

TEST(QuaternionLookRotation, ZeroForwardGivesIdentityAndLogs) {
    // The capture has to exist before the call that logs, or the line would be missed.
    LogCapture log;
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    EXPECT_EQ(log.lines(LogLevel::Info),
              std::vector<std::string>{"Look rotation viewing vector is zero"});
    // The line from the zero vector is dropped so that the next check sees only what the parallel
    // case logs.
    log.clear();
    Quaternion::LookRotation(Vector3::up);  // parallel, not zero: no line
    EXPECT_TRUE(log.entries().empty());
}

TEST(QuaternionFromTo, TakesTheShortestTurn) {
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::forward, Vector3::right),
                             Quaternion::Euler(0, 90, 0)));
    // Lengths are ignored, and a zero vector, which has no direction, gives no turn at all.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::up, Vector3(0, 3, 0)), Quaternion::identity);
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);

    const Vector3 pairs[][2] = {
        {Vector3::forward, Vector3::back},
        {Vector3::up, Vector3::down},
        {Vector3::right, Vector3::left},
        {Vector3(1, 2, 3), Vector3(-1, -2, -3)},
        {Vector3(1, 2, 3), Vector3(-2, 0.5f, 4)},
        {Vector3::forward, Vector3(1e-4f, 0, -1)},  // nearly opposite
        {Vector3(0.3f, -0.2f, 0.9f), Vector3(0.3f, -0.2f, 0.9001f)},
    };
    for (const auto& pair : pairs) {
        Quaternion q = Quaternion::FromToRotation(pair[0], pair[1]);
        // Reaching the target is not enough, as a rotation with an extra twist about it would too.
        // Comparing the turn's size with the angle between the vectors rules that out.
        EXPECT_TRUE(Near(q * pair[0].normalized(), pair[1].normalized(), 2e-5f))
            << testing::PrintToString(pair[0]) << " -> " << testing::PrintToString(pair[1]);
        // The tolerance has to allow for Quaternion::Angle reporting very small turns as 0. The
        // last pair is only about 0.002 degrees apart.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), Vector3::Angle(pair[0], pair[1]),
                    0.05f);
    }
    // Exactly opposite: half a turn about an axis perpendicular to from.
    Quaternion half = Quaternion::FromToRotation(Vector3::forward, Vector3::back);
    EXPECT_TRUE(SameRotation(half, Quaternion(1, 0, 0, 0)));
    // This depends on the axis chosen: a half turn about up would also take forward to back but
    // leave up in place.
    EXPECT_TRUE(Near(half * Vector3::up, Vector3::down));
}

TEST(QuaternionInterpolation, SlerpEndsMidpointAndClamp) {
    Quaternion a = Quaternion::identity;
    Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.0f), a);
    EXPECT_EQ(Quaternion::Slerp(a, b, 1.0f), b);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0), 1e-6f));
    // Slerp moves at an even angular rate, so a quarter of the way through 90 degrees is 22.5.
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0), 1e-6f));
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);
    EXPECT_EQ(Quaternion::Slerp(a, b, -1.0f), a);
    // Beyond 0..1 the same turn is continued: a factor of 2 doubles 90 to 180, and -0.5 goes 45
    // degrees the other way.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(
        SameRotation(Quaternion::SlerpUnclamped(a, b, -0.5f), Quaternion::Euler(0, -45, 0)));
    // The shorter way round: 270 degrees of yaw is 90 the other way.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, Quaternion::Euler(0, 270, 0), 0.5f),
                             Quaternion::Euler(0, -45, 0)));
    // Close rotations use the normalised lerp.
    Quaternion close =
        Quaternion::Slerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 20, 0), 0.5f);
    EXPECT_TRUE(SameRotation(close, Quaternion::Euler(0, 15, 0), 1e-6f));
    EXPECT_NEAR(Quaternion::Dot(close, close), 1.0f, 1e-6f);
}

TEST(QuaternionInterpolation, LerpNormalisesAndClamps) {
    Quaternion a = Quaternion::identity;
    Quaternion b = Quaternion::Euler(0, 90, 0);
    Quaternion mid = Quaternion::Lerp(a, b, 0.5f);
    EXPECT_TRUE(SameRotation(mid, Quaternion::Euler(0, 45, 0), 1e-6f));
    // The plain average of the two has a length of only about 0.924, so this fails if the result
    // isn't normalised.
    EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-6f);
    EXPECT_EQ(Quaternion::Lerp(a, b, 3.0f), b);
    // -b is the same rotation; lerp still takes the short way.
    Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    // The dot product with a is negative here, so one side has to be negated first. Blending as
    // given would yield w near 0.146 and y near -0.354, a yaw of -135 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0), 1e-6f));
}

TEST(QuaternionInterpolation, RotateTowardsStepsWithoutOvershoot) {
    Quaternion from = Quaternion::identity;
    Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30.0f),
                             Quaternion::Euler(0, 30, 0), 1e-6f));
    // A step larger than the remaining 90 degrees lands on the target. A negative step, as in the
    // next check, turns away from it.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 100.0f), to);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, -30.0f),
                             Quaternion::Euler(0, -30, 0), 1e-6f));
    Quaternion q = from;
    // Three steps reach 75 degrees and the fourth is cut short at 90. The fifth starts on the
    // target and has to stay there.
    for (int i = 0; i < 5; ++i) q = Quaternion::RotateTowards(q, to, 25.0f);
    EXPECT_EQ(q, to);
    EXPECT_EQ(Quaternion::Angle(q, to), 0.0f);
}

TEST(Quaternion, AngleBetweenRotations) {
    struct Case {
        Quaternion a, b;
        float angle;
    };
    const Case cases[] = {
        {Quaternion::identity, Quaternion::Euler(0, 90, 0), 90.0f},
        {Quaternion::identity, Quaternion::Euler(0, 180, 0), 180.0f},
        {Quaternion::Euler(0, 0, 10), Quaternion::Euler(0, 0, 10), 0.0f},
        {Quaternion::Euler(30, 0, 0), Quaternion::Euler(-30, 0, 0), 60.0f},
        {Quaternion::identity, Quaternion::Euler(0, 0.2f, 0), 0.2f},
        // Within the dot rule (|dot| > 1 - 1e-6, under about 0.16 degrees) the angle is 0.
        {Quaternion::identity, Quaternion::Euler(0, 0.1f, 0), 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.angle, 0.01f);
    Quaternion q = Quaternion::Euler(10, 20, 30);
    // Angle uses the size of the dot product, so the negated quaternion counts as the same
    // rotation, although == treats the two as different.
    EXPECT_EQ(Quaternion::Angle(q, Quaternion(-q.x, -q.y, -q.z, -q.w)), 0.0f);
}

TEST(Quaternion, EqualityIsByDot) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    // The dot product is the cosine of half the angle between them. For 0.05 degrees it is about 1
    // - 1e-7, close enough to be equal, while one degree gives about 1 - 4e-5 and counts as
    // different.
    EXPECT_EQ(q, Quaternion::Euler(10, 20, 30.05f));
    EXPECT_NE(q, Quaternion::Euler(10, 20, 31));
    EXPECT_EQ(Quaternion::identity, Quaternion::Euler(0, 0.1f, 0));
    EXPECT_NE(q, Quaternion(-q.x, -q.y, -q.z, -q.w));  // same rotation, opposite sign
}

TEST(Quaternion, AngleAxisAndBack) {
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up) * Vector3::forward, Vector3::right));
    // The axis is normalised first, so its length of 2 doesn't change the angle.
    EXPECT_TRUE(
        SameRotation(Quaternion::AngleAxis(30, Vector3(0, 0, 2)), Quaternion::Euler(0, 0, 30)));
    // A zero axis gives no line to turn about, so the result is no rotation.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);

    struct Case {
        Quaternion q;
        float angle;
        Vector3 axis;
    };
    // The angle comes back as 0 or more, with the direction moved into the axis: -90 about up
    // reads as 90 about down. A turn of 270 is not shortened to that form, because its negative w
    // is kept. No turn has no axis of its own, so right stands in.
    const Case cases[] = {
        {Quaternion::AngleAxis(90, Vector3::up), 90, Vector3::up},
        {Quaternion::AngleAxis(-90, Vector3::up), 90, Vector3::down},
        {Quaternion::AngleAxis(270, Vector3::up), 270, Vector3::up},
        {Quaternion::AngleAxis(30, Vector3(0, 0, 2)), 30, Vector3::forward},
        {Quaternion::identity, 0, Vector3::right},
        {Quaternion(0, 0, 0, 2), 0, Vector3::right},  // normalised first
    };
    for (const Case& c : cases) {
        // No case expects -1, so a call that leaves the angle unwritten fails.
        float angle = -1;
        Vector3 axis;
        c.q.ToAngleAxis(angle, axis);
        EXPECT_NEAR(angle, c.angle, 1e-3f);
        EXPECT_TRUE(Near(axis, c.axis));
    }
}

TEST(Quaternion, InverseProductAndIndexing) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity);
    Vector3 v(1, -2, 3);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    // (a * b) applies b first.
    Quaternion yaw = Quaternion::Euler(0, 90, 0);
    Quaternion pitch = Quaternion::Euler(90, 0, 0);
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::right, yaw * (pitch * Vector3::right)));
    // Pitch takes up to forward and yaw takes forward to right. In the other order yaw would leave
    // up alone and pitch would end at forward.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::up, Vector3::right));
    // The matrix form rotates the same way.
    EXPECT_TRUE(Near(Matrix4x4::Rotate(q).MultiplyVector(v), q * v));

    // A quaternion of length zero can't be scaled to length one, so the identity is returned where
    // a division would give NaN.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity);
    // The length is sqrt(9 + 16) = 5, which gives 3 / 5 and 4 / 5.
    Quaternion n = Quaternion(0, 3, 0, 4).normalized();
    EXPECT_FLOAT_EQ(n.y, 0.6f);
    EXPECT_FLOAT_EQ(n.w, 0.8f);
    EXPECT_EQ(q[3], q.w);
    EXPECT_THROW(q[4], std::out_of_range);
}
