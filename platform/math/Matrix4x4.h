#pragma once
// A 4x4 transformation matrix acting on column vectors (p' = M * p), stored column by column.
// mRC is row R, column C; the translation lives in m03, m13, m23.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

namespace engine {

struct Matrix4x4 {
    // Column-major order.
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    constexpr Matrix4x4() = default;
    // From four columns.
    constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
        : m00(c0.x),
          m10(c0.y),
          m20(c0.z),
          m30(c0.w),
          m01(c1.x),
          m11(c1.y),
          m21(c1.z),
          m31(c1.w),
          m02(c2.x),
          m12(c2.y),
          m22(c2.z),
          m32(c2.w),
          m03(c3.x),
          m13(c3.y),
          m23(c3.z),
          m33(c3.w) {}

    static const Matrix4x4 zero, identity;

    // Throw std::out_of_range outside 0..3 (or 0..15 for the flat column-major index).
    float& operator()(int row, int column);
    float operator()(int row, int column) const;
    float& operator[](int index);
    float operator[](int index) const;
    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);
    // The translation column.
    Vector3 GetPosition() const { return {m03, m13, m23}; }

    float determinant() const;
    // The zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;

    // With the perspective divide.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine only: rotation, scale and translation.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Direction: rotation and scale, no translation.
    Vector3 MultiplyVector(const Vector3& vector) const;

    // Scales, then rotates, then translates: TRS(t, r, s) * p == t + r * Scale(s, p).
    static Matrix4x4 TRS(const Vector3& translation, const Quaternion& rotation,
                         const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& translation);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{{1.0f, 0.0f, 0.0f, 0.0f},
                                               {0.0f, 1.0f, 0.0f, 0.0f},
                                               {0.0f, 0.0f, 1.0f, 0.0f},
                                               {0.0f, 0.0f, 0.0f, 1.0f}};

// (a * b) applies b first.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, const Vector4& v);
// Column by column with the approximate Vector4 ==.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

}  // namespace engine
