/*
 * Implements the out-of-line operations of the two-, three- and four-component vectors: checked
 * indexing, length, interpolation, stepping towards a target, angles, projection and damped
 * following. The three types repeat the same formulas with more components, so a change to one
 * usually has a twin in the others. MoveTowards, ClampMagnitude and SmoothDamp compare squared
 * lengths first and take a root only when they have to rescale. Nothing is remembered between
 * calls here; SmoothDamp keeps its motion in the velocity passed by reference, which the caller
 * must hand back on the next call.
 */
#include "platform/math/Vector.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
// The root is worked out in double and narrowed at the end, but the argument is already a float,
// so a sum of squares that overflowed before the call still gives infinity.
float sqrtf64(float f) { return static_cast<float>(std::sqrt(static_cast<double>(f))); }
// Takes a cosine, and callers clamp it to -1..1 first, because the arc cosine has no value outside
// that range.
float acosDegrees(float dot) { return Mathf::Acos(dot) * Mathf::Rad2Deg; }
}  // namespace

// ---- Vector2 ----

float& Vector2::operator[](int index) {
    // Members are picked by name instead of by an offset from x, so a bad index reaches the throw
    // and does not touch neighbouring memory.
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Invalid Vector2 index!");
    }
}

// Reuses the checked accessor by casting const away. Nothing is written through the reference and
// the float is returned by value, so the object stays unchanged.
float Vector2::operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

float Vector2::magnitude() const { return sqrtf64(sqrMagnitude()); }

Vector2 Vector2::normalized() const {
    float mag = magnitude();
    // Dividing by a tiny length would blow rounding noise up into a direction. (3, 4) has length 5
    // and gives (0.6, 0.8), while (0.000001, 0) gives zero. A NaN length fails the comparison too
    // and also ends as zero.
    if (mag > kEpsilon) return *this / mag;
    return zero;
}

// A vector too short to normalise is overwritten with zero, so keep a copy if the old value still
// matters.
void Vector2::Normalize() { *this = normalized(); }

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }

// t is held to 0..1 first, so t = 1.5 gives the same result as t = 1.
Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Outside 0..1 the line is extended: from (0, 0) to (10, 0), t = 1.5 gives (15, 0). At t = 1 the
// result can miss b by a rounding error, because it is rebuilt as a + (b - a).
Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Goes straight towards target and lands exactly on it once it is within reach. A negative step
// moves away: from (0, 0) towards (10, 0), a step of -2 gives (-2, 0).
Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target,
                             float maxDistanceDelta) {
    Vector2 to = target - current;
    float sqDist = to.sqrMagnitude();
    // Zero distance has to be caught here because the code below divides by it. The sign test is
    // needed since squaring hides the sign: a step of -5 at distance 3 would compare 9 <= 25 and
    // jump to the target.
    if (sqDist == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    float dist = sqrtf64(sqDist);
    return {current.x + to.x / dist * maxDistanceDelta, current.y + to.y / dist * maxDistanceDelta};
}

// A vector within the limit comes back unchanged and costs no root. (6, 8) with maxLength 5
// compares 100 > 25, has length 10 and becomes (3, 4).
Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
    float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) {
        float mag = sqrtf64(sqrMag);
        return {vector.x / mag * maxLength, vector.y / mag * maxLength};
    }
    return vector;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    float denominator = sqrtf64(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the quotient of parallel vectors slightly past 1, where the arc cosine
    // would fail. From (1, 0) to (1, 1) the quotient is 1 / 1.414 = 0.707, which is 45 degrees.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return acosDegrees(dot);
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    float unsignedAngle = Angle(from, to);
    // This is the z component of the 3D cross product and tells the side of the turn. From (1, 0)
    // to (0, 1) it is 1 * 1 - 0 * 0 = 1, giving +90; swapped, it is -1 and gives -90.
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return unsignedAngle * sign;
}

// The mirror formula holds for a unit-length inNormal, and nothing here normalises it. (1, -1) off
// the normal (0, 1) has factor -2 * -1 = 2 and gives (1, 1).
Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
}

// Each component is chosen on its own, so the result can differ from both inputs: (1, 5) and (3,
// 2) give (1, 2).
Vector2 Vector2::Min(const Vector2& a, const Vector2& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}

Vector2 Vector2::Max(const Vector2& a, const Vector2& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

// Follows target like a critically damped spring and writes the new velocity back into
// currentVelocity. target is a copy because the body moves it when the speed limit applies.
Vector2 Vector2::SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // The floor keeps omega finite: a smoothTime of 0 gives 2 / 0.0001 = 20000 and not a division
    // by zero.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A rational approximation of e to the power -x that stays within 0..1 for x >= 0, so a long
    // frame cannot make the motion blow up. With smoothTime 1 and deltaTime 0.5, x is 1 and exp is
    // 1 / 2.715 = 0.368.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    float changeX = current.x - target.x;
    float changeY = current.y - target.y;
    // The real goal is kept for the overshoot test, since target is about to be replaced.
    Vector2 originalTo = target;

    float maxChange = maxSpeed * smoothTime;
    float maxChangeSq = maxChange * maxChange;
    float sqrMag = changeX * changeX + changeY * changeY;
    if (sqrMag > maxChangeSq) {
        float mag = sqrtf64(sqrMag);
        changeX = changeX / mag * maxChange;
        changeY = changeY / mag * maxChange;
    }
    // The goal is drawn in to where the shortened change ends, so current - target equals the
    // change again. Without this the output would be built from a target and a change that do not
    // belong together.
    target.x = current.x - changeX;
    target.y = current.y - changeY;

    // Both the velocity and the position need these values, and they must be taken before
    // currentVelocity is overwritten below.
    float tempX = (currentVelocity.x + omega * changeX) * deltaTime;
    float tempY = (currentVelocity.y + omega * changeY) * deltaTime;
    currentVelocity.x = (currentVelocity.x - omega * tempX) * exp;
    currentVelocity.y = (currentVelocity.y - omega * tempY) * exp;

    float outputX = target.x + (changeX + tempX) * exp;
    float outputY = target.y + (changeY + tempY) * exp;

    // Never overshoot the target.
    float origMinusCurrentX = originalTo.x - current.x;
    float origMinusCurrentY = originalTo.y - current.y;
    float outMinusOrigX = outputX - originalTo.x;
    float outMinusOrigY = outputY - originalTo.y;
    // The dot product of start-to-goal and goal-to-result is positive when the result lies past
    // the goal. Start 0, goal 10 and output 10.5 give 10 * 0.5 = 5, so the output snaps to 10.
    if (origMinusCurrentX * outMinusOrigX + origMinusCurrentY * outMinusOrigY > 0.0f) {
        outputX = originalTo.x;
        outputY = originalTo.y;
        // The output equals the goal by now, so the quotients are zero and the motion stops. A
        // zero deltaTime is kept out because 0 / 0 would store NaN.
        if (deltaTime != 0.0f) {
            currentVelocity.x = (outputX - originalTo.x) / deltaTime;
            currentVelocity.y = (outputY - originalTo.y) / deltaTime;
        } else {
            currentVelocity = zero;
        }
    }
    return {outputX, outputY};
}

// ---- Vector3 ----

float& Vector3::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Invalid Vector3 index!");
    }
}

float Vector3::operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

float Vector3::magnitude() const { return sqrtf64(sqrMagnitude()); }

Vector3 Vector3::normalized() const {
    float mag = magnitude();
    if (mag > kEpsilon) return *this / mag;
    return zero;
}

void Vector3::Normalize() { *this = normalized(); }

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target,
                             float maxDistanceDelta) {
    Vector3 to = target - current;
    float sqDist = to.sqrMagnitude();
    if (sqDist == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    float dist = sqrtf64(sqDist);
    // Dividing by dist first gives a unit direction, which is then scaled by the step. From the
    // origin to (0, 3, 4) with a step of 2.5, the distance is 5 and the result is (0, 1.5, 2).
    return {current.x + to.x / dist * maxDistanceDelta, current.y + to.y / dist * maxDistanceDelta,
            current.z + to.z / dist * maxDistanceDelta};
}

// maxLength is expected to be zero or more, since the test sees only its square. A limit of 0
// shrinks (0, 3, 4) to zero.
Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) {
        float mag = sqrtf64(sqrMag);
        return {vector.x / mag * maxLength, vector.y / mag * maxLength, vector.z / mag * maxLength};
    }
    return vector;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denominator = sqrtf64(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return acosDegrees(dot);
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float unsignedAngle = Angle(from, to);
    float crossX = from.y * to.z - from.z * to.y;
    float crossY = from.z * to.x - from.x * to.z;
    float crossZ = from.x * to.y - from.y * to.x;
    // Only the sign of the cross product along axis is used, so axis need not have unit length.
    // From forward to right about up, crossY is 1 * 1 - 0 * 0 = 1, so the angle stays +90.
    float sign = Mathf::Sign(axis.x * crossX + axis.y * crossY + axis.z * crossZ);
    return unsignedAngle * sign;
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero;
    float dot = Dot(vector, onNormal);
    // Dividing by the squared length lets onNormal have a length other than 1. (3, 4, 0) onto (2,
    // 0, 0) has dot 6 and sqrMag 4, so x is 2 * 6 / 4 = 3.
    return {onNormal.x * dot / sqrMag, onNormal.y * dot / sqrMag, onNormal.z * dot / sqrMag};
}

// Removes the part that Project would return, so the two results add up to vector again apart from
// rounding. The fallbacks for a tiny normal, zero there and vector here, keep that true.
Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    float sqrMag = Dot(planeNormal, planeNormal);
    if (sqrMag < Mathf::Epsilon) return vector;
    float dot = Dot(vector, planeNormal);
    return {vector.x - planeNormal.x * dot / sqrMag, vector.y - planeNormal.y * dot / sqrMag,
            vector.z - planeNormal.z * dot / sqrMag};
}

// Needs a unit normal as in 2D; a normal of length 2 would make the mirrored part four times too
// large.
Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y,
            factor * inNormal.z + inDirection.z};
}

// Takes the same steps as the Vector2 version with z added, and the order of the steps matters in
// the same way.
Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    float changeX = current.x - target.x;
    float changeY = current.y - target.y;
    float changeZ = current.z - target.z;
    Vector3 originalTo = target;

    float maxChange = maxSpeed * smoothTime;
    float maxChangeSq = maxChange * maxChange;
    float sqrMag = changeX * changeX + changeY * changeY + changeZ * changeZ;
    // Scaling by the whole length keeps the direction of travel, which a limit per axis would
    // bend. With maxSpeed 2 and smoothTime 0.5, maxChange is 1, so a change of length 4 is cut to
    // a quarter in each component.
    if (sqrMag > maxChangeSq) {
        float mag = sqrtf64(sqrMag);
        changeX = changeX / mag * maxChange;
        changeY = changeY / mag * maxChange;
        changeZ = changeZ / mag * maxChange;
    }
    target.x = current.x - changeX;
    target.y = current.y - changeY;
    target.z = current.z - changeZ;

    float tempX = (currentVelocity.x + omega * changeX) * deltaTime;
    float tempY = (currentVelocity.y + omega * changeY) * deltaTime;
    float tempZ = (currentVelocity.z + omega * changeZ) * deltaTime;
    currentVelocity.x = (currentVelocity.x - omega * tempX) * exp;
    currentVelocity.y = (currentVelocity.y - omega * tempY) * exp;
    currentVelocity.z = (currentVelocity.z - omega * tempZ) * exp;

    float outputX = target.x + (changeX + tempX) * exp;
    float outputY = target.y + (changeY + tempY) * exp;
    float outputZ = target.z + (changeZ + tempZ) * exp;

    // Never overshoot the target.
    float origMinusCurrentX = originalTo.x - current.x;
    float origMinusCurrentY = originalTo.y - current.y;
    float origMinusCurrentZ = originalTo.z - current.z;
    float outMinusOrigX = outputX - originalTo.x;
    float outMinusOrigY = outputY - originalTo.y;
    float outMinusOrigZ = outputZ - originalTo.z;
    // One test on the full dot product covers all three axes, so the result snaps as a whole and
    // not axis by axis.
    if (origMinusCurrentX * outMinusOrigX + origMinusCurrentY * outMinusOrigY +
            origMinusCurrentZ * outMinusOrigZ >
        0.0f) {
        outputX = originalTo.x;
        outputY = originalTo.y;
        outputZ = originalTo.z;
        if (deltaTime != 0.0f) {
            currentVelocity.x = (outputX - originalTo.x) / deltaTime;
            currentVelocity.y = (outputY - originalTo.y) / deltaTime;
            currentVelocity.z = (outputZ - originalTo.z) / deltaTime;
        } else {
            currentVelocity = zero;
        }
    }
    return {outputX, outputY, outputZ};
}

// ---- Vector4 ----

float& Vector4::operator[](int index) {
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
            throw std::out_of_range("Invalid Vector4 index!");
    }
}

float Vector4::operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

// w counts like the other components: (3, 4, 0, 12) has length 13.
float Vector4::magnitude() const { return sqrtf64(sqrMagnitude()); }

Vector4 Vector4::normalized() const {
    float mag = magnitude();
    if (mag > kEpsilon) return *this / mag;
    return zero;
}

void Vector4::Normalize() { *this = normalized(); }

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.w + (b.w - a.w) * t};
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target,
                             float maxDistanceDelta) {
    Vector4 to = target - current;
    float sqDist = to.sqrMagnitude();
    if (sqDist == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    float dist = sqrtf64(sqDist);
    // The operators work from left to right, so to is made a unit vector before it is scaled by
    // the step.
    return current + to / dist * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    float sqrMag = Dot(b, b);
    if (sqrMag < Mathf::Epsilon) return zero;
    // The ratio is worked out once and applied to all four components, and b may have a length
    // other than 1.
    return b * (Dot(a, b) / sqrMag);
}

Vector4 Vector4::Min(const Vector4& a, const Vector4& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}

Vector4 Vector4::Max(const Vector4& a, const Vector4& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

}  // namespace engine
