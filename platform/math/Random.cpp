#include "platform/math/Random.h"

#include <cmath>
#include <stdexcept>

namespace engine {

void RandomGenerator::SetSeed(uint32_t seed) {
    // Unsigned arithmetic wraps, so the recurrence is the same everywhere. y = x * k + 1 is
    // never 0 when x is 0, so the state is never all zero.
    constexpr uint32_t k = 1812433253u;
    state_.x = seed;
    state_.y = state_.x * k + 1u;
    state_.z = state_.y * k + 1u;
    state_.w = state_.z * k + 1u;
}

void RandomGenerator::setState(const State& state) {
    if (state.x == 0 && state.y == 0 && state.z == 0 && state.w == 0)
        throw std::invalid_argument("RandomGenerator: the all-zero state is not valid");
    state_ = state;
}

uint32_t RandomGenerator::NextUInt() {
    uint32_t t = state_.x ^ (state_.x << 11);
    state_.x = state_.y;
    state_.y = state_.z;
    state_.z = state_.w;
    state_.w = state_.w ^ (state_.w >> 19) ^ (t ^ (t >> 8));
    return state_.w;
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) return minInclusive;
    int low = minInclusive < maxExclusive ? minInclusive : maxExclusive;
    int high = minInclusive < maxExclusive ? maxExclusive : minInclusive;
    // The span fits in 32 unsigned bits even for the whole int range.
    auto span = static_cast<uint32_t>(static_cast<int64_t>(high) - static_cast<int64_t>(low));
    // Reject the few raw values that would favour the low end.
    uint32_t threshold = (0u - span) % span;
    uint32_t r = NextUInt();
    while (r < threshold) r = NextUInt();
    return static_cast<int>(static_cast<int64_t>(low) + static_cast<int64_t>(r % span));
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    float t = value();
    // Written so that t == 0 and t == 1 give the ends exactly and nothing overflows.
    float result = (1.0f - t) * minInclusive + t * maxInclusive;
    float low = minInclusive < maxInclusive ? minInclusive : maxInclusive;
    float high = minInclusive < maxInclusive ? maxInclusive : minInclusive;
    if (result < low) return low;
    if (result > high) return high;
    return result;
}

float RandomGenerator::value() { return static_cast<float>(NextUInt() >> 9) / 8388607.0f; }

Vector3 RandomGenerator::insideUnitSphere() {
    while (true) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 RandomGenerator::insideUnitCircle() {
    while (true) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 RandomGenerator::onUnitSphere() {
    while (true) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        float sqrMag = p.sqrMagnitude();
        // Points near the centre have too little precision in their direction.
        if (sqrMag <= 1.0f && sqrMag > 1e-4f) return p / p.magnitude();
    }
}

Quaternion RandomGenerator::rotation() {
    // Shoemake's uniform rotation from three uniform numbers.
    constexpr double twoPi = 6.28318530717958647692;
    double u1 = value();
    double u2 = value();
    double u3 = value();
    double a = std::sqrt(1.0 - u1);
    double b = std::sqrt(u1);
    return Quaternion(
        static_cast<float>(a * std::sin(twoPi * u2)), static_cast<float>(a * std::cos(twoPi * u2)),
        static_cast<float>(b * std::sin(twoPi * u3)), static_cast<float>(b * std::cos(twoPi * u3)));
}

}  // namespace engine
