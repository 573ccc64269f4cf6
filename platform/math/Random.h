#pragma once
// A seedable random generator that gives the same numbers on every compiler and standard
// library: Marsaglia's xorshift128 (shifts 11, 8, 19), seeded by the recurrence
// s[i+1] = s[i] * 1812433253 + 1 from s[0] = seed, with no standard distributions involved.
#include <cstdint>
#include <type_traits>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

namespace engine {

// Arithmetic arguments at least one of which is floating point.
template <typename A, typename B>
concept MixedRangeArguments = std::is_arithmetic_v<A> && std::is_arithmetic_v<B> &&
    (std::is_floating_point_v<A> || std::is_floating_point_v<B>);

class RandomGenerator {
  public:
    // The four xorshift words; never all zero.
    struct State {
        uint32_t x = 0;
        uint32_t y = 0;
        uint32_t z = 0;
        uint32_t w = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    explicit RandomGenerator(uint32_t seed) { SetSeed(seed); }
    void SetSeed(uint32_t seed);

    // Everything needed to replay the sequence from here.
    State state() const { return state_; }
    // Throws std::invalid_argument for the all-zero state, which would only ever yield 0.
    void setState(const State& state);

    // The next raw 32 bits.
    uint32_t NextUInt();

    // In [min, max) without bias; min when they are equal; in [max, min) when max < min.
    int Range(int minInclusive, int maxExclusive);
    // In [min, max], both ends reachable (in [max, min] when reversed).
    float Range(float minInclusive, float maxInclusive);
    // A call with any floating-point argument uses the float range, as Range(0, 1.5f) should.
    template <typename A, typename B>
    float Range(A minInclusive, B maxInclusive) requires MixedRangeArguments<A, B> {
        return Range(static_cast<float>(minInclusive), static_cast<float>(maxInclusive));
    }

    // In [0, 1], both ends reachable (23 random bits).
    float value();
    // Uniform in the closed unit ball / disc, on the unit sphere, and over all rotations.
    Vector3 insideUnitSphere();
    Vector2 insideUnitCircle();
    Vector3 onUnitSphere();
    Quaternion rotation();

  private:
    State state_;
};

}  // namespace engine
