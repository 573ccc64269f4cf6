/*
 * Keeps colours as four channels and does its arithmetic on each of them, alpha included. Color
 * results are not limited, so a sum or a scaling may leave 0..1 and stays there until conversion
 * to Color32 clamps it. Color and Color32 convert to each other implicitly, while the conversions
 * to and from Vector4 must be written out.
 */
#pragma once
// RGBA colours: floats in 0..1 (Color) and bytes (Color32).
#include <cstdint>

#include "platform/math/Vector.h"

namespace engine {

struct Color {
    // A default Color is transparent black, the same as clear; the constructor with three channels
    // gives an opaque one.
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    explicit constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    // Throws std::out_of_range outside 0..3.
    float& operator[](int index);
    float operator[](int index) const;

    // Only declared here: Color is still incomplete inside its own body, so the constexpr values
    // have to follow the class.
    static const Color white, black, red, green, blue, yellow, cyan, magenta, gray, grey, clear;

    // t is clamped to 0..1.
    static Color Lerp(const Color& a, const Color& b, float t);
    // A t outside 0..1 extrapolates, so channels can leave 0..1.
    static Color LerpUnclamped(const Color& a, const Color& b, float t);
};

// The engine's yellow is not pure: (1, 235/255, 4/255).
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

// Alpha is summed too: two opaque colours give alpha 2.
constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
// Alpha is subtracted too: the difference of two opaque colours has alpha 0.
constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
// Component-wise (tinting).
constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Scales alpha along with the rest, so dimming an opaque colour by 0.5 also makes it half
// transparent.
constexpr Color operator*(const Color& x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
constexpr Color operator*(float d, const Color& x) { return x * d; }
constexpr Color operator/(const Color& x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
// Approximate, as for Vector4.
constexpr bool operator==(const Color& x, const Color& y) {
    return static_cast<Vector4>(x) == static_cast<Vector4>(y);
}
constexpr bool operator!=(const Color& x, const Color& y) { return !(x == y); }

// A byte colour converted to Color and back is unchanged, because the rounding absorbs the small
// error of dividing by 255.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel clamped to 0..1, times 255, rounded half to even.
    Color32(const Color& c);
    // Each channel / 255.
    operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    static Color32 Lerp(const Color32& a, const Color32& b, float t);
    // A t outside 0..1 extrapolates, but each channel is held to 0..255.
    static Color32 LerpUnclamped(const Color32& a, const Color32& b, float t);
};

// Exact, unlike the comparison of two Color values.
constexpr bool operator==(const Color32& x, const Color32& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
constexpr bool operator!=(const Color32& x, const Color32& y) { return !(x == y); }

}  // namespace engine
