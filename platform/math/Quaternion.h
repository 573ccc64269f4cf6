#pragma once
// Rotations with the engine's conventions: left-handed, Y up, angles in degrees. A positive angle
// about an axis turns clockwise when looking down the axis from its tip (Euler(0, 90, 0) turns
// forward to right). Euler angles apply Z first, then X, then Y: Euler(x, y, z) = qY * qX * qZ.
#include "platform/math/Vector.h"

namespace engine {

struct Quaternion {
    // Two rotations are equal when their dot product exceeds 1 - kEpsilon.
    static constexpr float kEpsilon = 0.000001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    // Throws std::out_of_range outside 0..3.
    float& operator[](int index);
    float operator[](int index) const;

    // Each angle in [0, 360), except that angles within 0.0001 rad of 0 or 360 read as a hair
    // either side of 0 (so a near-identity rotation reads ~0, never ~360).
    Vector3 eulerAngles() const;
    // Unit length; identity when the length is (nearly) zero.
    Quaternion normalized() const;
    void Normalize() { *this = normalized(); }
    // Angle in degrees, 0..360, and the unit axis; identity gives 0 about +X.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // The sine and cosine of half an angle in degrees, as Euler takes them: callers that turn
    // many angles, most of them unchanged, keep these per angle.
    struct HalfTurn {
        float sin = 0.0f, cos = 1.0f;
        static HalfTurn Of(float degrees);
    };
    static Quaternion Euler(const HalfTurn& x, const HalfTurn& y, const HalfTurn& z);
    // Identity for a (nearly) zero axis; the axis need not be unit length.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // The rotation whose +Z points along forward and whose +Y is as close to up as it can be.
    // Forward zero gives identity and logs "Look rotation viewing vector is zero". Forward
    // parallel to up gives the shortest turn from +Z to forward (the rotated world up is then
    // the new up: looking straight up, the rotation's up is world back).
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up);
    // The shortest turn taking from's direction to to's. For opposite directions it turns 180
    // degrees about an axis perpendicular to from (built from the world axis least aligned with
    // it). Identity when either vector is (nearly) zero.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Degrees, 0..180; 0 for rotations equal by the dot rule.
    static float Angle(const Quaternion& a, const Quaternion& b);
    // The conjugate: the inverse of a unit rotation.
    static constexpr Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    static Quaternion Normalize(const Quaternion& q) { return q.normalized(); }

    // Spherical interpolation along the shorter arc; t is clamped to 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation along the shorter arc; t is clamped to 0..1.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegreesDelta, never past to.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                    float maxDegreesDelta);
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// Inline, with Euler from half turns below: the animator turns a few angles for every bone it
// moves, every frame.
inline Quaternion::HalfTurn Quaternion::HalfTurn::Of(float degrees) {
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    HalfTurn turn;
    Mathf::SinCos(half, turn.sin, turn.cos);
    return turn;
}

// Hamilton product: (a * b) applies b first, then a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates the point.
constexpr Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
    float x = rotation.x * 2.0f;
    float y = rotation.y * 2.0f;
    float z = rotation.z * 2.0f;
    float xx = rotation.x * x;
    float yy = rotation.y * y;
    float zz = rotation.z * z;
    float xy = rotation.x * y;
    float xz = rotation.x * z;
    float yz = rotation.y * z;
    float wx = rotation.w * x;
    float wy = rotation.w * y;
    float wz = rotation.w * z;
    return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

inline Quaternion& operator*=(Quaternion& a, const Quaternion& b) { return a = a * b; }

// Inline, as the animator blends with them for every bone it moves, every frame.
inline Quaternion Quaternion::normalized() const {
    float mag = Mathf::Sqrt(Dot(*this, *this));
    if (mag < Mathf::Epsilon) return identity;
    return {x / mag, y / mag, z / mag, w / mag};
}

inline Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

inline Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float dot = Dot(a, b);
    Quaternion target = b;
    if (dot < 0.0f) {  // take the shorter arc
        dot = -dot;
        target = {-b.x, -b.y, -b.z, -b.w};
    }
    if (dot < 0.95f) {
        float angle = Mathf::Acos(dot);
        const float sinAngle = Mathf::Sin(angle);
        float invSin = 1.0f / sinAngle;
        // At either end one share is the sine of the whole angle and the other that of 0 (the
        // angle is finite here), as the general case computes them.
        float sinT = t == 1.0f ? sinAngle : t == 0.0f ? 0.0f : Mathf::Sin(angle * t);
        float sinOneMinusT = t == 1.0f   ? 0.0f
                             : t == 0.0f ? sinAngle
                                         : Mathf::Sin(angle * (1.0f - t));
        return {(a.x * sinOneMinusT + target.x * sinT) * invSin,
                (a.y * sinOneMinusT + target.y * sinT) * invSin,
                (a.z * sinOneMinusT + target.z * sinT) * invSin,
                (a.w * sinOneMinusT + target.w * sinT) * invSin};
    }
    // Close together: the normalised lerp is accurate and avoids dividing by a tiny sine.
    return LerpUnclamped(a, target, t);
}

inline Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

inline Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion r;
    if (Dot(a, b) < 0.0f) {
        r = {a.x + t * (-b.x - a.x), a.y + t * (-b.y - a.y), a.z + t * (-b.z - a.z),
             a.w + t * (-b.w - a.w)};
    } else {
        r = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z),
             a.w + t * (b.w - a.w)};
    }
    return r.normalized();
}

inline Quaternion Quaternion::Euler(const HalfTurn& x, const HalfTurn& y, const HalfTurn& z) {
    Quaternion qx(x.sin, 0.0f, 0.0f, x.cos);
    Quaternion qy(0.0f, y.sin, 0.0f, y.cos);
    Quaternion qz(0.0f, 0.0f, z.sin, z.cos);
    return (qy * qx) * qz;
}

// Approximate: q and -q describe the same rotation but do not compare equal.
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    return Quaternion::Dot(a, b) > 1.0f - Quaternion::kEpsilon;
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

}  // namespace engine
