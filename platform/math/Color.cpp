/*
 * Turns float colours into bytes and blends colours of either kind. Each Lerp limits t to 0..1 and
 * passes it to its unclamped twin, which holds the formula. Conversion to bytes rounds, whereas a
 * blend of two byte colours cuts the fraction off, so the two paths can differ by one step.
 */
#include "platform/math/Color.h"

#include <stdexcept>

namespace engine {

namespace {
// Truncates like the engine's byte cast; out-of-range values and NaN are clamped so the
// conversion stays defined.
uint8_t truncateToByte(float value) {
    // The negated test also catches NaN, which fails every comparison, and gives 0 for it.
    if (!(value > 0.0f)) return 0;
    if (value >= 255.0f) return 255;
    return static_cast<uint8_t>(value);
}
uint8_t toByte(float channel) {
    return truncateToByte(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
}
}  // namespace

float& Color::operator[](int index) {
    switch (index) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
        default:
            throw std::out_of_range("Invalid Color index!");
    }
}

float Color::operator[](int index) const { return const_cast<Color&>(*this)[index]; }

Color Color::Lerp(const Color& x, const Color& y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
}

Color32::Color32(const Color& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}

Color32 Color32::Lerp(const Color32& x, const Color32& y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(const Color32& x, const Color32& y, float t) {
    // The difference is taken in int so that it can be negative. From 0 to 255 at t = 0.5 the sum
    // is 127.5, cut to 127.
    auto channel = [t](uint8_t from, uint8_t to) {
        return truncateToByte(static_cast<float>(from) +
                              static_cast<float>(int(to) - int(from)) * t);
    };
    return {channel(x.r, y.r), channel(x.g, y.g), channel(x.b, y.b), channel(x.a, y.a)};
}

}  // namespace engine
