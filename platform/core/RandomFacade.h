#pragma once
// Static facade over the current engine's random generator (seeded by --seed, so a
// seeded run replays exactly). Integer ranges exclude the maximum; float ranges
// include both ends.
#include <type_traits>

#include "platform/core/Engine.h"
#include "platform/math/Random.h"

namespace engine::Random {

inline RandomGenerator& generator() { return Engine::current().random(); }
inline int Range(int minInclusive, int maxExclusive) {
    return generator().Range(minInclusive, maxExclusive);
}
inline float Range(float minInclusive, float maxInclusive) {
    return generator().Range(minInclusive, maxInclusive);
}
template <typename A, typename B>
requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B> &&
         (std::is_floating_point_v<A> || std::is_floating_point_v<B>)) float Range(A minInclusive,
                                                                                   B maxInclusive) {
    return generator().Range(static_cast<float>(minInclusive), static_cast<float>(maxInclusive));
}
inline float value() { return generator().value(); }
inline Vector3 insideUnitSphere() { return generator().insideUnitSphere(); }
inline Vector2 insideUnitCircle() { return generator().insideUnitCircle(); }
inline Vector3 onUnitSphere() { return generator().onUnitSphere(); }
inline Quaternion rotation() { return generator().rotation(); }
inline void InitState(int seed) { generator().SetSeed(static_cast<uint32_t>(seed)); }

}  // namespace engine::Random
