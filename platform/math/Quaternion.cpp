/*
 * Converts between quaternions and other descriptions of a rotation: Euler angles, an angle with
 * an axis, a viewing direction and a pair of vectors. LookRotation builds three perpendicular axes
 * and hands them to fromBasis, or falls back on FromToRotation when up gives no sideways axis.
 * RotateTowards measures the gap with Angle and turns it into a fraction for SlerpUnclamped. The
 * functions keep no state between calls, and degenerate input such as a zero vector mostly yields
 * the identity.
 */
#include "platform/math/Quaternion.h"

#include <cmath>
#include <stdexcept>

#include "platform/base/Log.h"

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Rotation matrix (row, column) of orthonormal basis columns -> quaternion (Shoemake's method).
Quaternion fromBasis(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis) {
    const float m[3][3] = {
        {xAxis.x, yAxis.x, zAxis.x}, {xAxis.y, yAxis.y, zAxis.y}, {xAxis.z, yAxis.z, zAxis.z}};
    float q[4];  // x, y, z, w
    float trace = m[0][0] + m[1][1] + m[2][2];
    // For a rotation the trace is 4w² - 1, so a positive one means |w| is above 0.5 and the
    // division by root is well conditioned. The identity has trace 3, giving root 2 and w = 1.
    if (trace > 0.0f) {
        float root = Mathf::Sqrt(trace + 1.0f);
        q[3] = 0.5f * root;
        root = 0.5f / root;
        q[0] = (m[2][1] - m[1][2]) * root;
        q[1] = (m[0][2] - m[2][0]) * root;
        q[2] = (m[1][0] - m[0][1]) * root;
    } else {
        // Here w may be near zero, so the largest diagonal element selects the largest of x, y and
        // z to divide by instead. A half turn about Y has the diagonal (-1, 1, -1), so i = 1, root
        // = 2 and y = 1.
        constexpr int next[3] = {1, 2, 0};
        int i = 0;
        if (m[1][1] > m[0][0]) i = 1;
        if (m[2][2] > m[i][i]) i = 2;
        int j = next[i];
        int k = next[j];
        float root = Mathf::Sqrt(m[i][i] - m[j][j] - m[k][k] + 1.0f);
        q[i] = 0.5f * root;
        root = 0.5f / root;
        q[3] = (m[k][j] - m[j][k]) * root;
        q[j] = (m[j][i] + m[i][j]) * root;
        q[k] = (m[k][i] + m[i][k]) * root;
    }
    // Removes the rounding error left in the axes and the square root.
    return Quaternion(q[0], q[1], q[2], q[3]).normalized();
}

// Euler angle in radians -> the engine's positive range, leaving a small band around 0 alone.
double makePositive(double radians) {
    constexpr double band = 0.0001;
    // One added turn is enough because the inputs come from atan2, within -pi..pi. So -90 degrees
    // becomes 270, while -0.00005 rad stays as it is and does not read as 359.997 degrees.
    if (radians < -band) return radians + 2.0 * kPi;
    if (radians > 2.0 * kPi - band) return radians - 2.0 * kPi;
    return radians;
}

}  // namespace

float& Quaternion::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw std::out_of_range("Invalid Quaternion index!");
    }
}

// The cast lets both overloads share one switch and one range check; the element is only read
// through it.
float Quaternion::operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

Quaternion Quaternion::Euler(float x, float y, float z) {
    return Euler(HalfTurn::Of(x), HalfTurn::Of(y), HalfTurn::Of(z));
}

Vector3 Quaternion::eulerAngles() const {
    // Factor R = Ry * Rx * Rz from the rotation matrix, in double for accuracy near the poles.
    double len = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (len == 0.0) return Vector3::zero;
    double qx = x / len, qy = y / len, qz = z / len, qw = w / len;
    double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double r01 = 2.0 * (qx * qy - qw * qz);
    double r02 = 2.0 * (qx * qz + qw * qy);
    double r10 = 2.0 * (qx * qy + qw * qz);
    double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double r12 = 2.0 * (qy * qz - qw * qx);
    double r22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    // In this factoring r12 is -sin X, and r10 and r11 are cos X times the sine and cosine of Z,
    // so the root is |cos X|. X therefore comes out within -90..90 degrees, and Euler(100, 0, 0)
    // reads back as the equivalent (80, 180, 180).
    double cosX = std::sqrt(r10 * r10 + r11 * r11);
    double ex = std::atan2(-r12, cosX);
    double ey;
    double ez;
    if (cosX > 1e-4) {
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        // Looking straight up or down: only Y +- Z is defined; put it all in Y.
        ez = 0.0;
        // At X = +90 these elements hold the sine and cosine of Y - Z, and at -90 those of Y + Z
        // with the sine negated. Euler(90, 30, 10) thus reads back as (90, 20, 0).
        ey = ex > 0.0 ? std::atan2(r01, r00) : std::atan2(-r01, r00);
    }
    constexpr double toDegrees = 180.0 / kPi;
    return {static_cast<float>(makePositive(ex) * toDegrees),
            static_cast<float>(makePositive(ey) * toDegrees),
            static_cast<float>(makePositive(ez) * toDegrees)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = normalized();
    // Rounding can push w slightly past 1, where acos would return NaN.
    double qw = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = static_cast<float>(2.0 * std::acos(qw) * 180.0 / kPi);
    double s = std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z);
    // The vector part has the length of the sine of half the angle; near zero it holds no usable
    // direction, so a fixed axis is returned.
    if (s < 1e-6) {
        axis = Vector3::right;
        return;
    }
    axis = {static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    float mag = axis.magnitude();
    // The negated test also catches a NaN length, which a plain <= would let through.
    if (!(mag > 0.000001f)) return identity;
    float half = angle * Mathf::Deg2Rad * 0.5f;
    // Dividing by the length here normalises the axis in the same step: 180 degrees about (0, 2,
    // 0) gives s = 0.5 and y = 1.
    float s = Mathf::Sin(half) / mag;
    return {axis.x * s, axis.y * s, axis.z * s, Mathf::Cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    float mag = forward.magnitude();
    if (!(mag > Vector3::kEpsilon)) {
        Log::Info("Look rotation viewing vector is zero");
        return identity;
    }
    Vector3 zAxis = forward / mag;
    // The operand order fixes the handedness: up +Y and forward +Z must give +X, or the basis
    // would be a mirror image and no rotation.
    Vector3 xAxis = Vector3::Cross(up, zAxis);
    float xMag = xAxis.magnitude();
    // Reached when up is parallel to forward, or is itself zero or tiny.
    if (!(xMag > Vector3::kEpsilon)) return FromToRotation(Vector3::forward, zAxis);
    xAxis = xAxis / xMag;
    // Already unit length, as both operands are unit and perpendicular.
    Vector3 yAxis = Vector3::Cross(zAxis, xAxis);
    return fromBasis(xAxis, yAxis, zAxis);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    // Work in double: the half-way construction loses digits when the vectors nearly oppose.
    double fromLen =
        std::sqrt(double(from.x) * from.x + double(from.y) * from.y + double(from.z) * from.z);
    double toLen = std::sqrt(double(to.x) * to.x + double(to.y) * to.y + double(to.z) * to.z);
    if (!(fromLen > Vector3::kEpsilon) || !(toLen > Vector3::kEpsilon)) return identity;
    double a[3] = {from.x / fromLen, from.y / fromLen, from.z / fromLen};
    double b[3] = {to.x / toLen, to.y / toLen, to.z / toLen};

    // The cross product and 1 + dot are the sine and cosine of half the angle, both times the same
    // factor, which normalising removes. From +X to +Y they are (0, 0, 1) and 1, so z and w are
    // both about 0.707.
    auto halfway = [](const double* u, const double* v) {
        double c[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                       u[0] * v[1] - u[1] * v[0]};
        double qw = 1.0 + u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
        double n = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2] + qw * qw);
        return Quaternion(static_cast<float>(c[0] / n), static_cast<float>(c[1] / n),
                          static_cast<float>(c[2] / n), static_cast<float>(qw / n));
    };

    double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    // Close to opposite, both parts shrink towards zero and the direction of the axis is lost.
    if (dot > -1.0 + 1e-6) return halfway(a, b);

    // (Nearly) opposite: half a turn about an axis perpendicular to from, built from the world
    // axis least aligned with it, then the small remaining turn from -from to to.
    double ax = std::fabs(a[0]), ay = std::fabs(a[1]), az = std::fabs(a[2]);
    // The least aligned axis keeps the cross product well away from zero. For from = +Z the tie
    // between X and Y goes to Y, and the half turn is about +X.
    double basis[3] = {0.0, 0.0, 0.0};
    if (ax < ay)
        basis[ax < az ? 0 : 2] = 1.0;
    else
        basis[ay < az ? 1 : 2] = 1.0;
    double p[3] = {basis[1] * a[2] - basis[2] * a[1], basis[2] * a[0] - basis[0] * a[2],
                   basis[0] * a[1] - basis[1] * a[0]};
    double pLen = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    Quaternion halfTurn(static_cast<float>(p[0] / pLen), static_cast<float>(p[1] / pLen),
                        static_cast<float>(p[2] / pLen), 0.0f);
    double negA[3] = {-a[0], -a[1], -a[2]};
    // The right operand acts first: the half turn takes from to -from, then the small turn takes
    // that to to.
    return halfway(negA, b) * halfTurn;
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value makes q and -q count as the same rotation, and the cap keeps rounding
    // from taking acos out of its domain.
    float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    if (dot > 1.0f - kEpsilon) return 0.0f;
    // The dot product is the cosine of half the angle between the rotations, hence the doubling.
    return Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Avoids a division by zero, and also snaps to the target once the gap is below roughly 0.16
    // degrees.
    if (angle == 0.0f) return to;
    // A gap of 90 degrees with a limit of 30 gives t = 1/3. Only the upper end is capped, so a
    // negative limit turns away from to.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
