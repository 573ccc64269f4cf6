/*
 * Checks 4x4 transforms by comparing matrix results with the same transform written out in
 * quaternion and vector operations. A shared table of transforms is applied to a shared set of
 * points, first forwards and then through the inverse. The remaining tests fix the storage layout,
 * the index checks and the division by w, which the table can't show because its matrices have an
 * ordinary bottom row.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/math/Matrix4x4.h"
#include "tests/platform/MathTestSupport.h"

using namespace engine;
using mathtest::Near;

namespace {
struct TrsCase {
    Vector3 t;
    Vector3 euler;
    Vector3 s;
};
// The rows go from the identity through a plain yaw to a full mix with uneven scale. The last one
// has a negative scale, which mirrors and so can't be expressed as a rotation.
const TrsCase kTrs[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-4, 0.5f, 2}, {30, -45, 10}, {2, 0.5f, 3}},
    {{10, -10, 0}, {90, 0, 0}, {-1, 1, 1}},
};
const Vector3 kPoints[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.5f, -2, 7}};
}  // namespace

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    for (const TrsCase& c : kTrs) {
        Quaternion r = Quaternion::Euler(c.euler);
        Matrix4x4 m = Matrix4x4::TRS(c.t, r, c.s);
        for (const Vector3& p : kPoints) {
            // With a bottom row of (0, 0, 0, 1) w is 1, so the full and the 3x4 product must
            // agree. MultiplyVector leaves the translation out, as a direction has no position.
            EXPECT_TRUE(Near(m.MultiplyPoint(p), c.t + r * Vector3::Scale(c.s, p), 1e-5f));
            EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), c.t + r * Vector3::Scale(c.s, p), 1e-5f));
            EXPECT_TRUE(Near(m.MultiplyVector(p), r * Vector3::Scale(c.s, p), 1e-5f));
        }
        EXPECT_EQ(m.GetPosition(), c.t);
        // The rightmost factor acts first. Under uneven scale, swapping rotation and scale would
        // give a different matrix.
        EXPECT_EQ(m, Matrix4x4::Translate(c.t) * Matrix4x4::Rotate(r) * Matrix4x4::Scale(c.s));
    }
}

TEST(Matrix4x4, InverseUndoesAndComposesLikeAHierarchy) {
    for (const TrsCase& c : kTrs) {
        Matrix4x4 m = Matrix4x4::TRS(c.t, Quaternion::Euler(c.euler), c.s);
        Matrix4x4 inv = m.inverse();
        EXPECT_EQ(m * inv, Matrix4x4::identity);
        for (const Vector3& p : kPoints)
            EXPECT_TRUE(Near(inv.MultiplyPoint(m.MultiplyPoint(p)), p, 1e-5f));
    }
    // World from local: parent * child applies the child's transform first.
    Matrix4x4 parent = Matrix4x4::TRS({5, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    Matrix4x4 child = Matrix4x4::TRS({0, 0, 1}, Quaternion::identity, Vector3::one);
    // The child moves the origin to (0, 0, 1), the parent scales that to (0, 0, 2), its yaw turns
    // it to (2, 0, 0), and its translation makes (7, 0, 0).
    EXPECT_TRUE(Near((parent * child).MultiplyPoint(Vector3::zero), Vector3(7, 0, 0)));
    EXPECT_TRUE(Near((parent * child).MultiplyPoint(Vector3(1, 2, 3)),
                     parent.MultiplyPoint(child.MultiplyPoint(Vector3(1, 2, 3)))));

    // A zero scale on one axis flattens space and can't be undone. The result is the zero matrix,
    // not an exception or infinities.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero);  // singular
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f);
    EXPECT_EQ(Matrix4x4::identity.inverse(), Matrix4x4::identity);
}

TEST(Matrix4x4, LayoutAndCheckedAccess) {
    Matrix4x4 m = Matrix4x4::Translate({1, 2, 3});
    // Translation in the last column; flat index is column-major.
    EXPECT_EQ(m(0, 3), 1.0f);
    EXPECT_EQ(m.m13, 2.0f);
    // Column 3, row 2 is 3 * 4 + 2 = 14.
    EXPECT_EQ(m[14], 3.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(m.GetRow(0), Vector4(1, 0, 0, 1));
    EXPECT_EQ(m.transpose().GetRow(3), Vector4(1, 2, 3, 1));
    // The fourth component decides whether the translation applies: 1 makes a point that moves, 0
    // a direction that doesn't.
    EXPECT_EQ(m * Vector4(1, 1, 1, 1), Vector4(2, 3, 4, 1));
    EXPECT_EQ(m * Vector4(1, 1, 1, 0), Vector4(1, 1, 1, 0));

    m.SetColumn(0, {9, 8, 7, 6});
    EXPECT_EQ(m.m30, 6.0f);
    m.SetRow(1, {5, 5, 5, 5});
    EXPECT_EQ(m(1, 3), 5.0f);
    m(2, 2) = -1;
    EXPECT_EQ(m.m22, -1.0f);

    // Row and column need their own checks: (4, 0) would be flat index 4, which lies inside the 16
    // elements but belongs to another column.
    EXPECT_THROW(m(4, 0), std::out_of_range);
    EXPECT_THROW(m(0, -1), std::out_of_range);
    EXPECT_THROW(m[16], std::out_of_range);
    EXPECT_THROW(m.GetColumn(4), std::out_of_range);
    EXPECT_THROW(m.SetRow(-1, Vector4::zero), std::out_of_range);
}

TEST(Matrix4x4, MultiplyPointDividesByW) {
    Matrix4x4 m = Matrix4x4::identity;
    m.SetRow(3, {0, 0, 1, 0});  // w = z
    // w takes the point's z, which is 2, so each coordinate is halved. The 3x4 form skips the
    // bottom row and returns the point unchanged.
    EXPECT_EQ(m.MultiplyPoint({2, 4, 2}), Vector3(1, 2, 1));
    EXPECT_EQ(m.MultiplyPoint3x4({2, 4, 2}), Vector3(2, 4, 2));
}
