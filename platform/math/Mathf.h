#pragma once
// Scalar maths with the engine's formulas. Angles are in degrees unless a name says otherwise;
// the trigonometric functions take and return radians. Transcendental functions are computed in
// double and rounded to float, so results do not depend on the C library's float variants.
#include <cmath>
#include <initializer_list>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159274f;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // The smallest positive float (a denormal, 1.401298e-45).
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Abs(float f) { return f < 0.0f ? -f : (f == 0.0f ? 0.0f : f); }
    static int Abs(int value);
    // 1 for zero and positive values, -1 for negative ones (and NaN).
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    // An empty list gives 0.
    static float Min(std::initializer_list<float> values);
    static float Max(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static int Max(std::initializer_list<int> values);

    static float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to 0..1; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    // Lerp along the shorter way round the circle (degrees).
    static float LerpAngle(float a, float b, float t);
    // Steps by at most maxDelta; a negative maxDelta moves away.
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // The shortest signed difference target - current, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // t wrapped into [0, length].
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    // |b - a| < max(1e-6 * max(|a|, |b|), Epsilon * 8).
    static bool Approximately(float a, float b);
    static float SmoothStep(float from, float to, float t);

    // Critically damped spring towards target. currentVelocity (units per second) is read and
    // written. deltaTime is in seconds; with deltaTime 0 the value stays put and, where the
    // overshoot clamp fires, the velocity becomes 0 instead of 0/0.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity,
                                 float smoothTime, float maxSpeed, float deltaTime);

    static float Sqrt(float f) { return static_cast<float>(std::sqrt(static_cast<double>(f))); }
    static float Pow(float f, float p);
    static float Exp(float power);
    static float Log(float f);
    static float Log(float f, float base);
    static float Log10(float f);
    static float Sin(float radians);
    static float Cos(float radians);
    // Sin and Cos of one angle in one call, the same bits as the two calls: small angles from
    // a short series where its float is certain, the rest from the C library's sincos.
    static void SinCos(float radians, float& sin, float& cos);
    // The C library's sincos of x, each rounded to float.
    static void LibrarySinCos(double x, float& sin, float& cos);
    static float Tan(float radians);
    static float Asin(float f);
    static float Acos(float f);
    static float Atan(float f);
    static float Atan2(float y, float x);

    static float Floor(float f);
    static float Ceil(float f);
    // Halves go to the even neighbour: Round(2.5) == 2, Round(3.5) == 4, Round(-2.5) == -2.
    static float Round(float f);
    // The int conversions saturate at the int range; NaN gives 0.
    static int FloorToInt(float f);
    static int CeilToInt(float f);
    static int RoundToInt(float f);

    // Bit test (v & (v - 1)) == 0, as the engine does it: 0 counts as a power of two.
    static bool IsPowerOfTwo(int value);
    // The smallest power of two >= value; 0 for value <= 0, 2^30 for values above it.
    static int NextPowerOfTwo(int value);
    // The nearer of the powers of two around value, the larger one on a tie; 0 for value <= 0.
    static int ClosestPowerOfTwo(int value);
};

namespace detail {

// Sin and cos of |x| <= pi/4 from their Taylor series to x^15 and x^16: within 2^-50 of the
// true values there, as is the C library's double. Where everything within 2^-44 of the sum
// rounds to one float, that float is also the library's result rounded; otherwise (rarely)
// false, and the library is asked.
inline bool seriesSinCos(double x, float& sin, float& cos) {
    const double z = x * x;
    const double s =
        x + x * z *
                (-1.0 / 6.0 +
                 z * (1.0 / 120.0 +
                      z * (-1.0 / 5040.0 +
                           z * (1.0 / 362880.0 +
                                z * (-1.0 / 39916800.0 +
                                     z * (1.0 / 6227020800.0 + z * (-1.0 / 1307674368000.0)))))));
    const double c =
        1.0 +
        z * (-0.5 +
             z * (1.0 / 24.0 +
                  z * (-1.0 / 720.0 +
                       z * (1.0 / 40320.0 +
                            z * (-1.0 / 3628800.0 +
                                 z * (1.0 / 479001600.0 + z * (-1.0 / 87178291200.0 +
                                                               z * (1.0 / 20922789888000.0))))))));
    // Rounding keeps order: when both ends of the interval give one float, so does all of it.
    const double sinMargin = std::fabs(s) * 0x1p-44, cosMargin = c * 0x1p-44;
    const float sinLow = static_cast<float>(s - sinMargin),
                cosLow = static_cast<float>(c - cosMargin);
    if (sinLow != static_cast<float>(s + sinMargin) || cosLow != static_cast<float>(c + cosMargin))
        return false;
    sin = sinLow;
    cos = cosLow;
    return true;
}

}  // namespace detail

// Inline: the animator turns about a million angles into half turns in a fight.
inline void Mathf::SinCos(float radians, float& sin, float& cos) {
    const double x = static_cast<double>(radians);
    if (x == 0.0) {  // keeps the sign of a zero, as the library does
        sin = radians;
        cos = 1.0f;
        return;
    }
    if (std::fabs(x) <= 0.78539816339744828 && detail::seriesSinCos(x, sin, cos)) return;
    LibrarySinCos(x, sin, cos);
}

}  // namespace engine
