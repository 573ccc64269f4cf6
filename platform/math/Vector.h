/*
 * Defines three plain float vector types whose small operations are inline, most of them usable in
 * constant expressions, and declares the longer ones. The order matters: forward declarations, the
 * structs, then the converting constructors and constants that need complete types, and last the
 * free operators. Compound assignments are built on the binary operators and != on ==, so each
 * rule is written once. Because the sizes convert into each other without a cast, the operators
 * are spelled out per type and the unwanted products are deleted.
 */
#pragma once
// Vectors with the engine's conventions: left-handed, Y up, +Z forward, +X right.
// == is approximate (squared distance below 1e-5 squared); indexing is checked.
// Conversions between sizes are implicit, as the engine's: a smaller vector grows with zeros,
// a larger one drops its trailing components.
#include "platform/math/Mathf.h"

namespace engine {

// The converting constructors of Vector2 take these by reference, for which a declaration is
// enough. Their bodies read members and so have to wait until the structs are complete.
struct Vector3;
struct Vector4;

struct Vector2 {
    // Serves two ends: normalized() divides only by lengths above it, and == treats points closer
    // than it as equal. Changing it changes both.
    static constexpr float kEpsilon = 0.00001f;
    // Angle compares this with the product of two lengths, so it is much smaller than kEpsilon:
    // two vectors of length 1e-4 give 1e-8 and still have an angle.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2(const Vector3& v);
    constexpr Vector2(const Vector4& v);

    // Throws std::out_of_range outside 0..1.
    float& operator[](int index);
    // Returns a copy, so elements of a const vector can be read but not assigned.
    float operator[](int index) const;

    float magnitude() const;
    // Needs no root, so compare it with a squared limit where only the order of lengths matters. A
    // component beyond about 1.8e19 overflows to infinity when squared.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Zero when the magnitude is 1e-5 or less.
    Vector2 normalized() const;
    // Changes the vector in place, while normalized() leaves it alone and returns the result.
    void Normalize();
    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    // Only declared const here, because a static constexpr member cannot have the type of the
    // class that is still being defined. The constexpr definitions follow below the structs.
    static const Vector2 zero, one, up, down, left, right, positiveInfinity, negativeInfinity;

    // For unit vectors this is the cosine of the angle between them; it is zero at right angles
    // and negative beyond 90 degrees.
    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target,
                               float maxDistanceDelta);
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
    // Unsigned, in degrees; 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Positive counter-clockwise (from +X towards +Y).
    static float SignedAngle(const Vector2& from, const Vector2& to);
    // Expects inNormal to have unit length.
    static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
    // Rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    // Gives the same as operator* between two Vector2, under the name the larger vectors also
    // offer.
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) {
        return {a.x * b.x, a.y * b.y};
    }
    static Vector2 Min(const Vector2& a, const Vector2& b);
    static Vector2 Max(const Vector2& a, const Vector2& b);
    // See Mathf::SmoothDamp; the change is clamped by its length (maxSpeed * smoothTime).
    static Vector2 SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
};

struct Vector3 {
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // z is left to its default member initialiser and becomes 0.
    constexpr Vector3(float x_, float y_) : x(x_), y(y_) {}
    // A 2D vector lands in the plane z = 0, so (1, 2) becomes (1, 2, 0). Going to 2D and back
    // therefore loses z.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y) {}
    constexpr Vector3(const Vector4& v);

    // Throws std::out_of_range outside 0..2.
    float& operator[](int index);
    float operator[](int index) const;

    float magnitude() const;
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Zero when the magnitude is 1e-5 or less.
    Vector3 normalized() const;
    void Normalize();
    void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    static const Vector3 zero, one, up, down, left, right, forward, back, positiveInfinity,
        negativeInfinity;

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // Cross(right, up) == forward.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        // The order of the arguments sets the sign, and swapping them negates the result. For
        // right and up only z is left: 1 * 1 - 0 * 0 = 1. Parallel inputs give zero, so check the
        // length before normalising.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Magnitude(const Vector3& v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }
    // Overloads the member Normalize(): this form takes its argument by const reference and
    // returns the result, while the member overwrites its own object.
    static Vector3 Normalize(const Vector3& v) { return v.normalized(); }
    static float Distance(const Vector3& a, const Vector3& b);
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target,
                               float maxDistanceDelta);
    static Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
    // Unsigned, in degrees; 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle signed by which side of the plane through axis the turn goes; looking down the axis
    // (from its tip), a positive angle turns clockwise: SignedAngle(forward, right, up) == 90.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // Zero for a (nearly) zero normal.
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    // The vector itself for a (nearly) zero normal.
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
    // (1, 2, 3) scaled by (2, 2, 0) gives (2, 4, 0). It has to be called by name, as operator*
    // between two Vector3 is deleted below.
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Inline: bounds are grown corner by corner in the physics step and the camera scripts.
    static Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    // Together with Min this grows a box around points: start both corners at the first point,
    // then fold in each further one.
    static Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // See Mathf::SmoothDamp; the change is clamped by its length (maxSpeed * smoothTime).
    static Vector3 SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
};

// w is a plain fourth coordinate here: it counts in length, Dot and ==, and nothing divides by it.
struct Vector4 {
    // There is no second, smaller threshold as in the other structs, because this type has no
    // Angle to use it.
    static constexpr float kEpsilon = 0.00001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // w stays 0 with this constructor and with the conversions from smaller vectors; pass four
    // values where w must be 1.
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y) {}
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}

    // Throws std::out_of_range outside 0..3.
    float& operator[](int index);
    float operator[](int index) const;

    float magnitude() const;
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // Zero when the magnitude is 1e-5 or less.
    Vector4 normalized() const;
    void Normalize();

    static const Vector4 zero, one, positiveInfinity, negativeInfinity;

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b);
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t);
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target,
                               float maxDistanceDelta);
    static Vector4 Project(const Vector4& a, const Vector4& b);
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Min(const Vector4& a, const Vector4& b);
    static Vector4 Max(const Vector4& a, const Vector4& b);
};

// Defined here because they read members of structs that were still incomplete inside Vector2 and
// Vector3. Being constexpr, they must also be defined before a constant expression uses them.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}
constexpr Vector2::Vector2(const Vector4& v) : x(v.x), y(v.y) {}
constexpr Vector3::Vector3(const Vector4& v) : x(v.x), y(v.y), z(v.z) {}

// inline gives all including files one shared object, and constexpr sets the value at compile
// time, so other static initialisers can use it whatever the order of start-up.
inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
// A usual start value for a running minimum, since any finite component is smaller;
// negativeInfinity plays the same part for a maximum.
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity,
                                                   Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity,
                                                   Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector4 Vector4::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

// Vector2: component-wise arithmetic, as the engine allows for 2D vectors.
constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
// Nothing guards against zero: a zero component in b gives infinity or NaN by the usual float
// rules.
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
// Both orders are written out so that 2 * v and v * 2 each find an exact match.
constexpr Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }
// The first parameter is a non-const reference, so a temporary cannot stand on the left. The sum
// is complete before it is stored, which makes v += v work as expected, and the returned reference
// lets calls be chained.
inline Vector2& operator+=(Vector2& a, const Vector2& b) { return a = a + b; }
inline Vector2& operator-=(Vector2& a, const Vector2& b) { return a = a - b; }
inline Vector2& operator*=(Vector2& a, float d) { return a = a * d; }
inline Vector2& operator/=(Vector2& a, float d) { return a = a / d; }
// (0, 0) and (0.000005, 0) are equal here, as 2.5e-11 is below 1e-10. Such equality does not carry
// over a chain of near points, so it does not suit hashing or sorting. A NaN difference gives
// false, and infinity minus infinity is NaN, so test infinite components one by one.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    return dx * dx + dy * dy < Vector2::kEpsilon * Vector2::kEpsilon;
}
// Being the plain negation of ==, it is true whenever a NaN is involved.
constexpr bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(const Vector3& a, float d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator*(float d, const Vector3& a) { return {a.x * d, a.y * d, a.z * d}; }
// Each component is divided directly, not multiplied by 1 / d, so it is rounded once and dividing
// by 1 changes nothing.
constexpr Vector3 operator/(const Vector3& a, float d) { return {a.x / d, a.y / d, a.z / d}; }
inline Vector3& operator+=(Vector3& a, const Vector3& b) { return a = a + b; }
inline Vector3& operator-=(Vector3& a, const Vector3& b) { return a = a - b; }
inline Vector3& operator*=(Vector3& a, float d) { return a = a * d; }
inline Vector3& operator/=(Vector3& a, float d) { return a = a / d; }
// z has its own term here. Two points that differ only in z, such as (1, 1, 0) and (1, 1, 1), have
// a squared distance of 1 and are unequal.
constexpr bool operator==(const Vector3& a, const Vector3& b) {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    float dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz < Vector3::kEpsilon * Vector3::kEpsilon;
}
constexpr bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }
// No component-wise product for 3D vectors (use Scale); without these the implicit conversions
// would quietly pick the Vector2 operators and drop z.
Vector3 operator*(const Vector3&, const Vector3&) = delete;
Vector3 operator/(const Vector3&, const Vector3&) = delete;

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(const Vector4& a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
constexpr Vector4 operator*(float d, const Vector4& a) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
constexpr Vector4 operator/(const Vector4& a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
}
inline Vector4& operator+=(Vector4& a, const Vector4& b) { return a = a + b; }
inline Vector4& operator-=(Vector4& a, const Vector4& b) { return a = a - b; }
inline Vector4& operator*=(Vector4& a, float d) { return a = a * d; }
inline Vector4& operator/=(Vector4& a, float d) { return a = a / d; }
// Vectors that differ only in w are unequal, so (0, 0, 0, 0) and (0, 0, 0, 1) do not match.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    float dz = a.z - b.z;
    float dw = a.w - b.w;
    return dx * dx + dy * dy + dz * dz + dw * dw < Vector4::kEpsilon * Vector4::kEpsilon;
}
constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }
// As exact matches these win the overload choice and stop the compile at the call, before a
// conversion to a smaller vector can be considered.
Vector4 operator*(const Vector4&, const Vector4&) = delete;
Vector4 operator/(const Vector4&, const Vector4&) = delete;

}  // namespace engine
