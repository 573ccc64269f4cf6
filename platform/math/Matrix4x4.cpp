/*
 * Implements a 4x4 matrix: element and line access, inversion, products and the builders for
 * translation, rotation and scale. Access by index goes through one table of member pointers, in
 * which an element sits at column * 4 + row. The determinant and the inverse are computed by glm
 * on a copy, while the products and builders work on the fields directly. TRS starts from the
 * result of Rotate and edits it in place, so it relies on the bottom row that Rotate leaves as 0,
 * 0, 0, 1.
 */
#include "platform/math/Matrix4x4.h"

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <stdexcept>

namespace engine {

namespace {

// The fields in column-major order, so indexing needs no pointer arithmetic over members.
constexpr float Matrix4x4::*kFields[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

int checkedIndex(int row, int column) {
    // Row and column are tested separately because a bad pair can still land inside the table: (5,
    // 0) would give 5, which is m11.
    if (row < 0 || row > 3 || column < 0 || column > 3)
        throw std::out_of_range("Invalid matrix index!");
    // For example, (1, 3) gives 3 * 4 + 1 = 13, the slot of m13.
    return column * 4 + row;
}

void checkLine(int index) {
    if (index < 0 || index > 3) throw std::out_of_range("Invalid matrix index!");
}

glm::mat4 toGlm(const Matrix4x4& m) {
    glm::mat4 g;
    // glm subscripts the column first, so the indices swap places between g[c][r] and m(r, c).
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) g[c][r] = m(r, c);
    return g;
}

Matrix4x4 fromGlm(const glm::mat4& g) {
    Matrix4x4 m;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) m(r, c) = g[c][r];
    return m;
}

}  // namespace

float& Matrix4x4::operator()(int row, int column) {
    return this->*kFields[checkedIndex(row, column)];
}
float Matrix4x4::operator()(int row, int column) const {
    return this->*kFields[checkedIndex(row, column)];
}

float& Matrix4x4::operator[](int index) {
    if (index < 0 || index > 15) throw std::out_of_range("Invalid matrix index!");
    // The flat index runs down the columns, so 12, 13 and 14 reach the translation.
    return this->*kFields[index];
}
float Matrix4x4::operator[](int index) const {
    if (index < 0 || index > 15) throw std::out_of_range("Invalid matrix index!");
    return this->*kFields[index];
}

Vector4 Matrix4x4::GetColumn(int index) const {
    checkLine(index);
    const Matrix4x4& m = *this;
    return {m(0, index), m(1, index), m(2, index), m(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
    checkLine(index);
    const Matrix4x4& m = *this;
    return {m(index, 0), m(index, 1), m(index, 2), m(index, 3)};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    // Checking before the loop rejects a bad index before any element is written.
    checkLine(index);
    for (int r = 0; r < 4; ++r) (*this)(r, index) = column[r];
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    checkLine(index);
    for (int c = 0; c < 4; ++c) (*this)(index, c) = row[c];
}

float Matrix4x4::determinant() const { return glm::determinant(toGlm(*this)); }

Matrix4x4 Matrix4x4::inverse() const {
    glm::mat4 g = toGlm(*this);
    // Only a determinant of exactly zero counts as singular; a tiny one is still inverted and can
    // give very large elements.
    if (glm::determinant(g) == 0.0f) return zero;
    return fromGlm(glm::inverse(g));
}

Matrix4x4 Matrix4x4::transpose() const {
    // Written to a separate matrix, since swapping in place this way would overwrite elements
    // still to be read.
    Matrix4x4 t;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) t(c, r) = (*this)(r, c);
    return t;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    Vector3 res{m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
                m20 * p.x + m21 * p.y + m22 * p.z + m23};
    // With a bottom row of 0, 0, 0, 1 this w is 1, and the result equals that of MultiplyPoint3x4.
    float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    w = 1.0f / w;
    return res * w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    // Leaving out the fourth column is the same as multiplying with w = 0.
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
}

Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& q, const Vector3& s) {
    Matrix4x4 m = Rotate(q);
    // Scaling each rotation column by one component equals Rotate(q) * Scale(s), so the scale acts
    // along the axes before they are rotated.
    m.m00 *= s.x;
    m.m10 *= s.x;
    m.m20 *= s.x;
    m.m01 *= s.y;
    m.m11 *= s.y;
    m.m21 *= s.y;
    m.m02 *= s.z;
    m.m12 *= s.z;
    m.m22 *= s.z;
    // Set after the scaling and so not scaled itself: with t = (5, 0, 0), no rotation and s = (2,
    // 2, 2), the point (1, 0, 0) goes to (7, 0, 0).
    m.m03 = t.x;
    m.m13 = t.y;
    m.m23 = t.z;
    return m;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& t) {
    Matrix4x4 m = identity;
    m.m03 = t.x;
    m.m13 = t.y;
    m.m23 = t.z;
    return m;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    // The same terms as Quaternion * Vector3, so both rotate identically.
    float x = q.x * 2.0f;
    float y = q.y * 2.0f;
    float z = q.z * 2.0f;
    float xx = q.x * x;
    float yy = q.y * y;
    float zz = q.z * z;
    float xy = q.x * y;
    float xz = q.x * z;
    float yz = q.y * z;
    float wx = q.w * x;
    float wy = q.w * y;
    float wz = q.w * z;
    Matrix4x4 m;
    // These terms assume a unit quaternion, as nothing here normalises q. A half turn about Y, (0,
    // 1, 0, 0), has yy = 2, so m00 and m22 become -1 and m11 stays 1.
    m.m00 = 1.0f - (yy + zz);
    m.m10 = xy + wz;
    m.m20 = xz - wy;
    m.m01 = xy - wz;
    m.m11 = 1.0f - (xx + zz);
    m.m21 = yz + wx;
    m.m02 = xz + wy;
    m.m12 = yz - wx;
    m.m22 = 1.0f - (xx + yy);
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& s) {
    Matrix4x4 m;
    m.m00 = s.x;
    m.m11 = s.y;
    m.m22 = s.z;
    // A default matrix is all zero, so the corner must be set for points to keep w = 1.
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // Unchecked element access: the indices here are always in range.
    auto at = [](const Matrix4x4& m, int row, int col) { return m.*kFields[col * 4 + row]; };
    // The result is built apart from the operands, so a = a * b reads unmodified values
    // throughout.
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            r.*kFields[col * 4 + row] =
                at(a, row, 0) * at(b, 0, col) + at(a, row, 1) * at(b, 1, col) +
                at(a, row, 2) * at(b, 2, col) + at(a, row, 3) * at(b, 3, col);
    return r;
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    // No divide by w takes place: v.w scales the translation column, so 0 ignores it and 1 applies
    // it in full.
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c)
        if (a.GetColumn(c) != b.GetColumn(c)) return false;
    return true;
}

}  // namespace engine
