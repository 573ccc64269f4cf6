/*
 * Pins down the engine's 2D, 3D and 4D vectors with hand-worked inputs, from axis directions to
 * damped motion. EXPECT_EQ on two vectors goes through their tolerant operator==, while on a float
 * component it is exact; Near and EXPECT_FLOAT_EQ serve where another margin is wanted. The
 * damping tests pass a velocity by reference, which SmoothDamp reads and rewrites, so consecutive
 * steps must share one variable.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/math/Vector.h"
#include "tests/platform/MathTestSupport.h"

using namespace engine;
using mathtest::Near;

TEST(Vector, DirectionsFollowTheLeftHandedYUpConvention) {
    EXPECT_EQ(Vector3::forward, Vector3(0, 0, 1));
    EXPECT_EQ(Vector3::back, Vector3(0, 0, -1));
    EXPECT_EQ(Vector3::right, Vector3(1, 0, 0));
    EXPECT_EQ(Vector3::left, Vector3(-1, 0, 0));
    EXPECT_EQ(Vector3::up, Vector3(0, 1, 0));
    EXPECT_EQ(Vector3::down, Vector3(0, -1, 0));
    EXPECT_EQ(Vector3::one, Vector3(1, 1, 1));
    EXPECT_EQ(Vector2::up, Vector2(0, 1));
    EXPECT_EQ(Vector2::left, Vector2(-1, 0));
    // Left-handed: right x up = forward.
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    // The cyclic order right, up, forward gives positive products; swapping the operands flips the
    // sign, hence back on the next line.
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::right), Vector3::back);
}

TEST(Vector, EqualityIsWithinTheEnginesSquaredEpsilon) {
    // Unequal from a difference of exactly 1e-5 (squared: 9.99999944e-11) on.
    EXPECT_EQ(Vector3::zero, Vector3(9.9e-6f, 0, 0));
    EXPECT_NE(Vector3::zero, Vector3(1e-5f, 0, 0));
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000009f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.00002f));
    // The squared differences are summed before the comparison: two components off by about 5e-6
    // give roughly 5e-11, still under 1e-10.
    EXPECT_EQ(Vector2(5, 5), Vector2(5.000005f, 5.000005f));
    EXPECT_NE(Vector2::zero, Vector2(1e-5f, 0));
    EXPECT_EQ(Vector4(1, 2, 3, 4), Vector4(1, 2, 3, 4.000009f));
    EXPECT_NE(Vector4::zero, Vector4(0, 0, 0, 1e-5f));
}

TEST(Vector, IndexingIsChecked) {
    Vector3 v(1, 2, 3);
    v[1] = 5;
    EXPECT_EQ(v.y, 5.0f);
    EXPECT_EQ(v[2], 3.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    // The index is signed, so a test against the upper bound alone would let -1 through.
    EXPECT_THROW(v[-1], std::out_of_range);
    const Vector2 w(1, 2);
    EXPECT_EQ(w[1], 2.0f);
    EXPECT_THROW(w[2], std::out_of_range);
    Vector4 q(1, 2, 3, 4);
    EXPECT_EQ(q[3], 4.0f);
    EXPECT_THROW(q[4], std::out_of_range);
}

TEST(Vector, ArithmeticAndConversions) {
    Vector3 a(1, 2, 3);
    Vector3 b(4, -5, 6);
    EXPECT_EQ(a + b, Vector3(5, -3, 9));
    EXPECT_EQ(a - b, Vector3(-3, 7, -3));
    EXPECT_EQ(-a, Vector3(-1, -2, -3));
    EXPECT_EQ(a * 2.0f, Vector3(2, 4, 6));
    EXPECT_EQ(2.0f * a, Vector3(2, 4, 6));
    EXPECT_EQ(b / 2.0f, Vector3(2, -2.5f, 3));
    a += b;
    a *= 0.5f;
    EXPECT_EQ(a, Vector3(2.5f, -1.5f, 4.5f));
    EXPECT_EQ(Vector2(2, 3) * Vector2(4, 5), Vector2(8, 15));
    EXPECT_EQ(Vector2(8, 15) / Vector2(4, 5), Vector2(2, 3));

    // 2D to 3D adds z = 0; 3D to 2D drops z.
    Vector3 fromTwo = Vector2(1, 2);
    EXPECT_EQ(fromTwo, Vector3(1, 2, 0));
    Vector2 fromThree = Vector3(1, 2, 3);
    EXPECT_EQ(fromThree, Vector2(1, 2));
    // Widening to four components fills w with 0, not 1. These are copy-initialisations, so the
    // conversions must stay implicit for the lines to compile.
    Vector4 fromThreeToFour = Vector3(1, 2, 3);
    EXPECT_EQ(fromThreeToFour, Vector4(1, 2, 3, 0));
    Vector3 fromFour = Vector4(1, 2, 3, 4);
    EXPECT_EQ(fromFour, Vector3(1, 2, 3));
}

TEST(Vector, MagnitudeAndNormalisation) {
    EXPECT_EQ(Vector3(3, 4, 0).magnitude(), 5.0f);
    EXPECT_EQ(Vector3(3, 4, 0).sqrMagnitude(), 25.0f);
    EXPECT_EQ(Vector2(3, 4).magnitude(), 5.0f);
    EXPECT_EQ(Vector4(1, 1, 1, 1).magnitude(), 2.0f);
    EXPECT_TRUE(Near(Vector3(3, 4, 0).normalized(), Vector3(0.6f, 0.8f, 0)));
    EXPECT_TRUE(Near(Vector2(0, -7).normalized(), Vector2(0, -1)));
    EXPECT_TRUE(Near(Vector4(0, 0, 0, 3).normalized(), Vector4(0, 0, 0, 1)));
    // At or below 1e-5 the result is zero, not a blown-up direction.
    struct Tiny {
        float x;
        bool zero;
    };
    // 1e-5f sits on the boundary and must give zero, 2e-5f must give full length; the value
    // streamed after the check names the failing row.
    for (Tiny t : {Tiny{1e-6f, true}, Tiny{1e-5f, true}, Tiny{2e-5f, false}}) {
        Vector3 n = Vector3(t.x, 0, 0).normalized();
        EXPECT_EQ(n.x, t.zero ? 0.0f : 1.0f) << t.x;
        EXPECT_EQ(Vector2(0, t.x).normalized().y, t.zero ? 0.0f : 1.0f) << t.x;
    }
    Vector3 v(0, 0, -2);
    v.Normalize();
    EXPECT_EQ(v, Vector3::back);
    EXPECT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);
    EXPECT_EQ(Vector2::Distance(Vector2(1, 1), Vector2(4, 5)), 5.0f);
}

TEST(Vector, AnglesInDegrees) {
    struct Case {
        Vector3 from, to;
        float angle;
    };
    // The angle is unsigned and ignores length: (2, 0, 0) and (5, 0, 0) are 0 apart. A zero vector
    // has no direction and yields 0 instead of a division by zero.
    const Case cases[] = {
        {Vector3::right, Vector3::up, 90.0f},
        {Vector3::right, Vector3::left, 180.0f},
        {Vector3::right, Vector3(1, 1, 0), 45.0f},
        {Vector3(2, 0, 0), Vector3(5, 0, 0), 0.0f},
        {Vector3::zero, Vector3::right, 0.0f},
        // Below the guard (|a| * |b| < 1e-15) the angle is 0, not 90.
        {Vector3(1e-16f, 0, 0), Vector3::up, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-4f);
    EXPECT_NEAR(Vector2::Angle(Vector2(1, 0), Vector2(-1, 1)), 135.0f, 1e-4f);
    EXPECT_EQ(Vector2::Angle(Vector2::zero, Vector2::up), 0.0f);
}

TEST(Vector, SignedAngles) {
    struct Case {
        Vector3 from, to, axis;
        float angle;
    };
    // The axis decides the sign: forward x right = up, so measured against up the turn is +90 and
    // against down -90. For opposite vectors the cross product is zero and gives no side, so 180
    // stays positive.
    const Case cases[] = {
        {Vector3::forward, Vector3::right, Vector3::up, 90.0f},
        {Vector3::forward, Vector3::left, Vector3::up, -90.0f},
        {Vector3::forward, Vector3::right, Vector3::down, -90.0f},
        {Vector3::forward, Vector3::forward, Vector3::up, 0.0f},
        {Vector3::forward, Vector3::back, Vector3::up, 180.0f},  // sign of 0 is +1
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.angle, 1e-4f);
    // In 2D a counter-clockwise turn, from x towards y, is positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-4f);
}

TEST(Vector, ProjectionsAndReflection) {
    Vector3 v(1, 2, 3);
    EXPECT_EQ(Vector3::Project(v, Vector3::up), Vector3(0, 2, 0));
    // The length of the second vector cancels out: v . n = 10, n . n = 25, and 10 / 25 * 5 = 2.
    EXPECT_EQ(Vector3::Project(v, Vector3(0, 5, 0)), Vector3(0, 2, 0));
    // With no direction to project on, the projection is zero, so the part left in the plane, two
    // lines below, is the whole of v.
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up), Vector3(1, 0, 3));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero), v);
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::up), Vector2(1, 1));
    EXPECT_EQ(Vector4::Project(Vector4(1, 2, 3, 4), Vector4(0, 0, 0, 2)), Vector4(0, 0, 0, 4));
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right), Vector2::up);
}

TEST(Vector, LerpMoveTowardsAndClamp) {
    Vector3 a(0, 0, 0);
    Vector3 b(10, 20, 0);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(5, 10, 0));
    // t is clamped to 0..1, so 2 and -1 land on the end points; LerpUnclamped extrapolates to
    // twice b instead.
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(20, 40, 0));
    EXPECT_EQ(Vector2::Lerp(Vector2(0, 0), Vector2(4, 8), 1.5f), Vector2(4, 8));
    EXPECT_EQ(Vector4::Lerp(Vector4::zero, Vector4::one, 0.25f), Vector4::one * 0.25f);

    EXPECT_EQ(Vector3::MoveTowards(a, Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0));
    // A step longer than the remaining distance stops on the target, while a negative step moves
    // away from it. When both points coincide the distance is 0 and must not become a divisor.
    EXPECT_EQ(Vector3::MoveTowards(a, Vector3(1, 0, 0), 3.0f), Vector3(1, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(a, Vector3(10, 0, 0), -2.0f), Vector3(-2, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(b, b, 1.0f), b);
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, Vector2(0, 10), 4.0f), Vector2(0, 4));
    EXPECT_EQ(Vector4::MoveTowards(Vector4::zero, Vector4(0, 0, 0, 10), 4.0f), Vector4(0, 0, 0, 4));

    // Length 5 is cut to 2 by the factor 2 / 5, which keeps the direction; a vector shorter than
    // the limit comes back unchanged.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(3, 4, 0), 2.0f), Vector3(1.2f, 1.6f, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(1, 0, 0), 2.0f), Vector3(1, 0, 0));
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(0, -9), 3.0f), Vector2(0, -3));

    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 4, 3)), Vector3(1, 4, 3));
    EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(2, 4, 3)), Vector3(2, 5, 3));
    EXPECT_EQ(Vector2::Max(Vector2(1, 5), Vector2(2, 4)), Vector2(2, 5));
    EXPECT_EQ(Vector3::Dot(Vector3(1, 2, 3), Vector3(4, -5, 6)), 12.0f);
}

// The vector forms clamp the change by length and test overshoot with a dot product.
TEST(VectorSmoothDamp, WorkedSteps) {
    // From 0 towards (3, 4), 5 away, with maxSpeed 10 and smoothTime 0.3: the change is clamped
    // to length 3 = (-1.8, -2.4), then the float formula runs per component.
    Vector3 velocity3;
    // Along the line to the target: omega = 2 / 0.3, exp = 0.875332, temp = -3 * 6.6667 * 0.02 =
    // -0.4, so the move is 3 - 3.4 * 0.875332 = 0.02387. Split 3:4 over x and y that is 0.01432
    // and 0.01910; clamping x and y separately would bend the path.
    Vector3 out3 =
        Vector3::SmoothDamp(Vector3::zero, Vector3(3, 4, 0), velocity3, 0.3f, 10.0f, 0.02f);
    EXPECT_FLOAT_EQ(out3.x, 0.014322996f);
    EXPECT_FLOAT_EQ(out3.y, 0.01909709f);
    EXPECT_EQ(out3.z, 0.0f);
    EXPECT_FLOAT_EQ(velocity3.x, 1.4005311f);
    EXPECT_FLOAT_EQ(velocity3.y, 1.8673747f);

    Vector2 velocity2;
    // z took no part above, so the 2D form must reach the same numbers.
    Vector2 out2 = Vector2::SmoothDamp(Vector2::zero, Vector2(3, 4), velocity2, 0.3f, 10.0f, 0.02f);
    EXPECT_FLOAT_EQ(out2.x, 0.014322996f);
    EXPECT_FLOAT_EQ(out2.y, 0.01909709f);
    EXPECT_FLOAT_EQ(velocity2.y, 1.8673747f);

    // Unlimited speed, a starting velocity, one axis already at rest.
    Vector3 velocity(0.5f, 0, 0);
    // For x, change = 1 - 4 = -3, temp = (0.5 - 20) * 0.02 = -0.39 and output = 4 - 3.39 *
    // 0.875332 = 1.03263. z starts on its target with no speed, so it must stay there exactly.
    Vector3 out = Vector3::SmoothDamp(Vector3(1, 2, 3), Vector3(4, -2, 3), velocity, 0.3f,
                                      Mathf::Infinity, 0.02f);
    EXPECT_FLOAT_EQ(out.x, 1.032625f);
    EXPECT_FLOAT_EQ(out.y, 1.9681714f);
    EXPECT_EQ(out.z, 3.0f);
    EXPECT_FLOAT_EQ(velocity.x, 2.7135289f);
    EXPECT_FLOAT_EQ(velocity.y, -3.1122911f);
    EXPECT_EQ(velocity.z, 0.0f);
}

TEST(VectorSmoothDamp, OvershootAndZeroDeltaTime) {
    Vector3 velocity(20, 0, 0);
    // The target is 0.01 away, but at speed 20 the formula would carry x to about 10.34. The
    // result is snapped to the target and the velocity cleared, or the next step would start by
    // leaving it.
    EXPECT_EQ(Vector3::SmoothDamp(Vector3(9.99f, 0, 0), Vector3(10, 0, 0), velocity, 0.3f,
                                  Mathf::Infinity, 0.02f),
              Vector3(10, 0, 0));
    EXPECT_EQ(velocity, Vector3::zero);

    Vector2 velocity2(0, -20);
    EXPECT_EQ(Vector2::SmoothDamp(Vector2(0, 0.01f), Vector2::zero, velocity2, 0.3f,
                                  Mathf::Infinity, 0.02f),
              Vector2::zero);
    EXPECT_EQ(velocity2, Vector2::zero);

    // No time passes: nothing moves, the velocity is kept and nothing turns NaN.
    Vector3 still(1, 2, 3);
    Vector3 held =
        Vector3::SmoothDamp(Vector3(1, 1, 1), Vector3(5, 5, 5), still, 0.3f, Mathf::Infinity, 0.0f);
    EXPECT_EQ(held, Vector3(1, 1, 1));
    EXPECT_EQ(still, Vector3(1, 2, 3));
}

TEST(VectorSmoothDamp, SettlesOnTheTarget) {
    Vector3 position;
    Vector3 velocity;
    const Vector3 target(2, -1, 4);
    // 600 frames of 1/60 s are 10 s, or 40 smooth times, ample for settling. Position and velocity
    // are both fed back, so the speed built up in one frame carries into the next.
    for (int frame = 0; frame < 600; ++frame)
        position =
            Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
    EXPECT_TRUE(Near(position, target, 1e-4f));
    EXPECT_TRUE(Near(velocity, Vector3::zero, 1e-3f));
}
