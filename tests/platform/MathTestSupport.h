/*
 * Lets the maths tests print engine values readably and compare them within a stated tolerance.
 * GoogleTest picks up the printers when an assertion fails, and the checks call them for their own
 * messages. The vector checks share one component loop, while rotations are compared by dot
 * product, because quaternions of opposite sign turn a point the same way.
 */
#pragma once
// Printing and tolerance checks for the maths tests.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

namespace engine {
// Sits in the namespace of the vector types because GoogleTest finds PrintTo by argument-dependent
// lookup; moved into mathtest, it would not be found.
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Vector4& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace engine

namespace mathtest {

// Component-wise |a - b| <= tolerance, with both values in the failure message.
template <typename V, int N>
::testing::AssertionResult nearComponents(const V& a, const V& b, float tolerance) {
    for (int i = 0; i < N; ++i) {
        // The negated <= makes a NaN difference fail; written as > tolerance, NaN would slip
        // through as a match.
        if (!(std::fabs(a[i] - b[i]) <= tolerance)) {
            return ::testing::AssertionFailure()
                   << ::testing::PrintToString(a) << " vs " << ::testing::PrintToString(b)
                   << " differ by more than " << tolerance << " in component " << i;
        }
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult Near(const engine::Vector2& a, const engine::Vector2& b,
                                       float tolerance = 1e-5f) {
    return nearComponents<engine::Vector2, 2>(a, b, tolerance);
}
inline ::testing::AssertionResult Near(const engine::Vector3& a, const engine::Vector3& b,
                                       float tolerance = 1e-5f) {
    return nearComponents<engine::Vector3, 3>(a, b, tolerance);
}
inline ::testing::AssertionResult Near(const engine::Vector4& a, const engine::Vector4& b,
                                       float tolerance = 1e-5f) {
    return nearComponents<engine::Vector4, 4>(a, b, tolerance);
}
// Same rotation: q and -q both count.
inline ::testing::AssertionResult SameRotation(const engine::Quaternion& a,
                                               const engine::Quaternion& b,
                                               float tolerance = 1e-5f) {
    float dot = std::fabs(engine::Quaternion::Dot(a, b));
    // For unit quaternions |dot| is the cosine of half the angle between them, so the tolerance is
    // not an angle: 1e-5 accepts rotations up to about half a degree apart. A NaN dot ends in the
    // failure below.
    if (dot >= 1.0f - tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(a) << " vs "
                                         << ::testing::PrintToString(b) << ": |dot| = " << dot;
}

}  // namespace mathtest
